#pragma once

// A window's controls made from its design table: each a child widget named
// by its design name, placed in twips, with the table's font, colours,
// border, pointer and state, created and tab-ordered in the table's order.

#include <QWidget>

#include <functional>
#include <vector>

#include "core/forms/control_layout.h"
#include "linux/toolkit/picture_box.h"

class QCursor;
class QFont;

namespace quillmere::linux_edition::toolkit {

// The program's pictures and pointers that a design names.
struct DesignResources {
    std::function<PictureForRatio(Picture)> PictureOf;
    std::function<QCursor(Pointer)> CursorOf;
};

// The table's font in the face that stands in for it.
QFont FontOfDesign(const FontDesign& design);

// Creates every control of the design on form, in table order, sets the tab
// order of its tab stops, makes its default button the default (every
// button then takes Enter while it has the focus) and gives the focus to
// the design's first control. Returns the controls made, in that order.
std::vector<QWidget*> CreateDesignedControls(QWidget* form, const FormDesign& design, const DesignResources& resources);

// The control that CreateDesignedControls made on form under that name;
// UnknownControl when form has none.
QWidget* DesignedChild(QWidget* form, ControlName name);

// As DesignedChild, of the kind that the caller wires up (a QPushButton, a
// QLabel); UnknownControl also when the control is of another kind.
template <class Widget>
Widget* DesignedChild(QWidget* form, ControlName name) {
    auto* control = qobject_cast<Widget*>(DesignedChild(form, name));
    if (control == nullptr) throw UnknownControl(form->objectName().toStdString(), name);
    return control;
}

}  // namespace quillmere::linux_edition::toolkit
