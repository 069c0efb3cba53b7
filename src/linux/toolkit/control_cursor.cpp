#include "linux/toolkit/control_cursor.h"

#include <QWidget>

namespace quillmere::toolkit {

void SetControlCursor(QWidget* control, const QCursor& cursor) { control->setCursor(cursor); }

}  // namespace quillmere::toolkit
