#pragma once

// A per-control mouse cursor: it shows while the pointer is over the control.

class QCursor;
class QWidget;

namespace quillmere::linux_edition::toolkit {

void SetControlCursor(QWidget* control, const QCursor& cursor);

}  // namespace quillmere::linux_edition::toolkit
