#pragma once

#include <QColor>
#include <QWidget>

namespace quillmere::linux_edition::toolkit {

// A horizontal line control: solid, of a colour and a width in pixels,
// between two points given in twips. A control array's members share one
// name and tell themselves apart by the property "Index".
class LineControl : public QWidget {
public:
    LineControl(QWidget* parent, const QString& name, int index, int x1Twips, int x2Twips, int yTwips,
                const QColor& colour, int widthPixels);

    int Index() const { return property("Index").toInt(); }
    QColor Colour() const { return colour_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor colour_;
};

}  // namespace quillmere::linux_edition::toolkit
