#pragma once

// Showing a dialog modally with an owner window.

class QDialog;
class QWidget;

namespace quillmere::linux_edition::toolkit {

// Shows the dialog centred on its owner and returns when it has closed
// (QDialog's result code). Meanwhile the owner stays visible and repaints but
// takes no input.
int ShowModal(QDialog* dialog, QWidget* owner);

}  // namespace quillmere::linux_edition::toolkit
