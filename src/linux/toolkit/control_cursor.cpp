/*
 * Sets a control's own mouse pointer, shown whenever the pointer is over it.
 */
#include "linux/toolkit/control_cursor.h"

#include <QWidget>

namespace quillmere::linux_edition::toolkit {

void SetControlCursor(QWidget* control, const QCursor& cursor) { control->setCursor(cursor); }

}  // namespace quillmere::linux_edition::toolkit
