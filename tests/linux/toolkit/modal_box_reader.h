#pragma once

// Reads and closes the next modal box that a click opens. Arm it before the
// click: a timer polls QApplication::activeModalWidget() from inside the
// box's own event loop, records what the box shows, and closes it. The timer
// stops by itself after a few seconds, so that a box that never comes cannot
// hang the test.

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

namespace quillmere::testing {

class ModalBoxReader : public QObject {
public:
    struct Seen {
        bool shown = false;
        QString text;
        QString title;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        int buttonCount = 0;
        QWidget* parent = nullptr;
    };

    ModalBoxReader() {
        timer_.setInterval(10);
        connect(&timer_, &QTimer::timeout, this, &ModalBoxReader::Poll);
    }

    void Arm() {
        seen_ = Seen{};
        ticksLeft_ = 500;
        timer_.start();
    }

    const Seen& seen() const { return seen_; }

private:
    void Poll() {
        if (--ticksLeft_ <= 0) {
            timer_.stop();
            return;
        }
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        timer_.stop();
        seen_.shown = true;
        seen_.text = box->text();
        seen_.title = box->windowTitle();
        seen_.icon = box->icon();
        seen_.buttonCount = static_cast<int>(box->buttons().size());
        seen_.parent = box->parentWidget();
        // Close it as a person would, with its one button.
        if (QAbstractButton* ok = box->button(QMessageBox::Ok))
            ok->click();
        else
            box->done(0);
    }

    QTimer timer_;
    int ticksLeft_ = 0;
    Seen seen_;
};

}  // namespace quillmere::testing
