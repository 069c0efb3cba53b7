#pragma once

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>
#include <functional>

// Hands the first modal window other than `besides` that shows within the
// time limit to a handler, which reads and closes it. Stops by itself, so a
// window that never comes cannot hang a test.
class ModalWatcher : public QObject {
public:
    explicit ModalWatcher(std::function<void(QWidget*)> handler, const QWidget* besides = nullptr, int limitMs = 5000)
            : handler_(std::move(handler)), besides_(besides), limitMs_(limitMs) {
        clock_.start();
        connect(&timer_, &QTimer::timeout, this, &ModalWatcher::Poll);
        timer_.start(20);
    }

    bool Handled() const { return handled_; }
    void Stop() { timer_.stop(); }

private:
    void Poll() {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal != nullptr && modal != besides_ && modal->isVisible()) {
            timer_.stop();
            handled_ = true;
            handler_(modal);
        } else if (clock_.elapsed() > limitMs_) {
            timer_.stop();
        }
    }

    std::function<void(QWidget*)> handler_;
    const QWidget* besides_;
    int limitMs_;
    QElapsedTimer clock_;
    QTimer timer_;
    bool handled_ = false;
};
