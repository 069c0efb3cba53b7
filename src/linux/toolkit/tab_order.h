#pragma once

// The tab order of a window: Tab visits the controls in the order given,
// skipping those that take no focus or are disabled, and wraps round;
// Shift+Tab goes the other way.

#include <initializer_list>
#include <vector>

class QWidget;

namespace quillmere::linux_edition::toolkit {

void SetTabOrder(std::initializer_list<QWidget*> controls);
void SetTabOrder(const std::vector<QWidget*>& controls);

}  // namespace quillmere::linux_edition::toolkit
