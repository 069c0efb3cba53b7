/*
 * Turns a left press and release on a label into a click callback, through an event filter
 * parented to the label so that it is destroyed along with it.
 */
#include "linux/toolkit/label_click.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>

namespace quillmere::linux_edition::toolkit {

namespace {

class LabelClickFilter final : public QObject {
public:
    LabelClickFilter(QLabel* label, std::function<void()> onClick)
            : QObject(label), label_(label), onClick_(std::move(onClick)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != label_) return false;
        if (event->type() == QEvent::MouseButtonPress) {
            // A press of any other button clears a pending left press.
            pressed_ = static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton;
        } else if (event->type() == QEvent::MouseButtonRelease) {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            const bool click =
                pressed_ && mouse->button() == Qt::LeftButton && label_->rect().contains(mouse->position().toPoint());
            pressed_ = false;
            if (click) onClick_();
        }
        // Never consumes an event, so the label still handles every press and release as usual.
        return false;
    }

private:
    QLabel* label_;
    std::function<void()> onClick_;
    bool pressed_ = false;
};

}  // namespace

void OnLabelClick(QLabel* label, std::function<void()> onClick) {
    label->installEventFilter(new LabelClickFilter(label, std::move(onClick)));
}

}  // namespace quillmere::linux_edition::toolkit
