#pragma once

// A window's controls made from its design table: each a child widget named
// by its design name, placed in twips, with the table's font, colours,
// border and state, created and tab-ordered in the table's order.

#include <functional>
#include <vector>

#include "core/forms/control_layout.h"
#include "linux/toolkit/picture_box.h"

class QFont;
class QWidget;

namespace quillmere::toolkit {

// The picture that a design names, for each screen density.
using PictureOfDesign = std::function<PictureForRatio(Picture)>;

// The table's font; the window's own font for a control that names the
// default one.
QFont FontOfDesign(const FontDesign& design);

// Creates the labels, text boxes, buttons and picture boxes of the design
// on form, in table order (lines are the window's own), sets the tab order
// of its tab stops and gives the focus to the design's first control.
// Returns the controls made, in that order.
std::vector<QWidget*> CreateDesignedControls(QWidget* form, const FormDesign& design,
                                             const PictureOfDesign& pictures);

}  // namespace quillmere::toolkit
