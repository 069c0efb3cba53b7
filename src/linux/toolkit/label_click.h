#pragma once

// The click of a label: the left mouse button pressed on the label and
// released over it.

#include <functional>

class QLabel;

namespace quillmere::linux_edition::toolkit {

void OnLabelClick(QLabel* label, std::function<void()> onClick);

}  // namespace quillmere::linux_edition::toolkit
