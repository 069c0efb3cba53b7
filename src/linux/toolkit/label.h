#pragma once

// Labels: left-aligned plain text that the user can neither edit, select nor
// focus, filled with a system colour, optionally framed by a single line.

#include <QFont>
#include <QPalette>
#include <QString>

class QLabel;
class QWidget;

namespace quillmere::linux_edition::toolkit {

struct LabelLook {
    QFont font;
    bool singleLineBorder = false;
    QPalette::ColorRole background = QPalette::Button;  // the button face
    bool wordWrap = false;
};

// A label child of parent named name. Place it with PlaceAtTwips, or give it
// the size of its caption with SizeToText.
QLabel* CreateLabel(QWidget* parent, const QString& name, const QString& caption, const LabelLook& look);

// Shows the caption on one line at the size it needs in the label's font,
// keeping the top-left corner.
void SizeToText(QLabel* label);

}  // namespace quillmere::linux_edition::toolkit
