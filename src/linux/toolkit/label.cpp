/*
 * Builds the labels that designed windows use and resizes them to their caption.
 */
#include "linux/toolkit/label.h"

#include <QLabel>

namespace quillmere::linux_edition::toolkit {

QLabel* CreateLabel(QWidget* parent, const QString& name, const QString& caption, const LabelLook& look) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    // Plain text: an "&" or a "<" in a caption is shown as it is.
    label->setTextFormat(Qt::PlainText);
    label->setText(caption);
    label->setFont(look.font);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setWordWrap(look.wordWrap);
    label->setTextInteractionFlags(Qt::NoTextInteraction);
    label->setFocusPolicy(Qt::NoFocus);
    label->setBackgroundRole(look.background);
    // Without autofill the background role is not painted and the parent's colour shows through.
    label->setAutoFillBackground(true);
    if (look.singleLineBorder) {
        label->setFrameStyle(QFrame::Box | QFrame::Plain);
        label->setLineWidth(1);
    }
    return label;
}

void SizeToText(QLabel* label) {
    // Wrap is turned off first so that sizeHint gives a single-line size.
    label->setWordWrap(false);
    label->resize(label->sizeHint());
}

}  // namespace quillmere::linux_edition::toolkit
