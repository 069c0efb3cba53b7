#pragma once

// Driving a window's controls as a person would, for the window tests: a
// control found by its designer name (a missing one stops the test at
// once), and a box typed into after a click and a select-all.

#include <QLineEdit>
#include <QString>
#include <QTest>
#include <QWidget>

#include <string>

#include "core/forms/control_names.h"

namespace quillmere::testing {

template <typename T>
T* ControlOf(const QWidget& window, const char* name) {
    T* control = window.findChild<T*>(QString::fromLatin1(name));
    if (!control) qFatal("%s has no control %s", qPrintable(window.objectName()), name);
    return control;
}

template <typename T>
T* ControlOf(const QWidget& window, ControlName name) {
    return ControlOf<T>(window, std::string(name.Text()).c_str());
}

// Click into the box, select what is there, type over it.
inline void TypeInto(QLineEdit* box, const QString& text) {
    QTest::mouseClick(box, Qt::LeftButton);
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_Delete);
    QTest::keyClicks(box, text);
}

}  // namespace quillmere::testing
