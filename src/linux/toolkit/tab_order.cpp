/*
 * Chains controls into Qt's tab order, each after the one before it.
 */
#include "linux/toolkit/tab_order.h"

#include <QWidget>

namespace quillmere::linux_edition::toolkit {

void SetTabOrder(std::initializer_list<QWidget*> controls) { SetTabOrder(std::vector<QWidget*>(controls)); }

void SetTabOrder(const std::vector<QWidget*>& controls) {
    QWidget* previous = nullptr;
    for (QWidget* control : controls) {
        // With zero or one control no pair is linked and nothing changes.
        if (previous) QWidget::setTabOrder(previous, control);
        previous = control;
    }
}

}  // namespace quillmere::linux_edition::toolkit
