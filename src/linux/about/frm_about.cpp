/*
 * Builds the About dialog from the core's design and passes its events to AboutCommands. The
 * constructor names and frames the window and creates every designed control. It then wires the
 * label click and the System Info button to the commands and OK to accept, and runs Form_Load
 * last. keyPressEvent sends Esc to the design's cancel button, and GetKeyValue converts between
 * QString and the commands' local 8-bit strings.
 */
#include "linux/about/frm_about.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include "core/forms/about_design.h"
#include "resources/pictures.h"
#include "linux/toolkit/designed_controls.h"
#include "linux/toolkit/fonts.h"
#include "linux/toolkit/label_click.h"
#include "linux/toolkit/window_frame.h"

namespace quillmere::linux_edition {

// view_ is declared before commands_, so it is built first and commands_ can be given it during
// construction.
frmAbout::frmAbout(QWidget* owner, Registry& registry, ProgramStarter& starter, const FileTest& files,
                   Module1::Calls& calls)
        : QDialog(owner), view_(this), commands_(view_, registry, starter, files, calls) {
    const FormDesign& design = AboutDesign();
    setObjectName(QString::fromUtf8(design.Name.Text().data(), static_cast<qsizetype>(design.Name.Text().size())));
    setFont(toolkit::WindowFont());
    toolkit::SetFixedDialogFrame(this, design.ClientWidth, design.ClientHeight);
    toolkit::SetNoTitleBarIcon(this);
    toolkit::CreateDesignedControls(this, design, {&resources::PictureOfDesign, &resources::CursorOfDesign});

    toolkit::OnLabelClick(toolkit::DesignedChild<QLabel>(this, AboutNames::Label1),
                          [this] { commands_.Label1_Click(); });
    connect(toolkit::DesignedChild<QPushButton>(this, AboutNames::cmdOK), &QPushButton::clicked, this,
            &QDialog::accept);
    connect(toolkit::DesignedChild<QPushButton>(this, AboutNames::cmdSysInfo), &QPushButton::clicked, this,
            [this] { commands_.cmdSysInfo_Click(); });
    // The cancel button takes Esc, in keyPressEvent.
    if (design.CancelButton != ControlName{})
        cancelButton_ = toolkit::DesignedChild<QPushButton>(this, design.CancelButton);

    commands_.Form_Load();
}

void frmAbout::keyPressEvent(QKeyEvent* event) {
    // Esc clicks the cancel button wherever the focus is.
    if (cancelButton_ != nullptr && event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        cancelButton_->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

void frmAbout::StartSysInfo() { commands_.StartSysInfo(); }

bool frmAbout::GetKeyValue(HKEY KeyRoot, const QString& KeyName, const QString& SubKeyRef, QString& KeyVal) {
    // KeyVal's current text goes in, and whatever the commands leave in value is written back into
    // KeyVal.
    std::string value = KeyVal.toLocal8Bit().toStdString();
    const bool read = commands_.GetKeyValue(KeyRoot, KeyName.toLocal8Bit().toStdString(),
                                            SubKeyRef.toLocal8Bit().toStdString(), value);
    KeyVal = QString::fromLocal8Bit(value.data(), static_cast<qsizetype>(value.size()));
    return read;
}

}  // namespace quillmere::linux_edition
