/*
 * Shows a dialog application-modal, reparented to and centred on its owner.
 */
#include "linux/toolkit/modal_dialog.h"

#include <QDialog>

#include "linux/toolkit/window_frame.h"

namespace quillmere::linux_edition::toolkit {

int ShowModal(QDialog* dialog, QWidget* owner) {
    // Passing the current flags keeps the dialog a window; setParent with a parent alone would
    // reset them.
    if (dialog->parentWidget() != owner) dialog->setParent(owner, dialog->windowFlags());
    dialog->setWindowModality(Qt::ApplicationModal);
    dialog->ensurePolished();
    if (owner) CentreOnOwner(dialog, owner);
    return dialog->exec();
}

}  // namespace quillmere::linux_edition::toolkit
