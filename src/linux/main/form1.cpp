#include "linux/main/form1.h"

#include <QIcon>
#include <QPixmap>
#include <QPushButton>

#include "core/forms/form1_design.h"
#include "linux/about/frm_about.h"
#include "linux/cups/pattern_or_tiles.h"
#include "linux/toolkit/application_info.h"
#include "linux/toolkit/designed_controls.h"
#include "linux/toolkit/end_program.h"
#include "linux/toolkit/fonts.h"
#include "linux/toolkit/modal_dialog.h"
#include "linux/toolkit/window_frame.h"
#include "resources/pictures.h"

namespace quillmere::linux_edition {

std::optional<PrintOutcome> CupsPatternPrintService::Print(const ShownPattern& pattern, std::optional<int> pieces,
                                                           const TilingQuestion& askToTile) {
    return PrintPatternOrTiles(pattern, pieces, askToTile);
}

Form1::Form1() {
    const FormDesign& design = Form1Design();
    setObjectName(QString::fromUtf8(design.Name.Text().data(), static_cast<qsizetype>(design.Name.Text().size())));
    setWindowTitle(toolkit::ReadApplicationInfo().title);
    // The 32 x 32 picture itself: the larger renderings would each cost a
    // decode at start, for a title bar that shows the small one. A denser
    // screen gets the rendering at its density beside it.
    QIcon icon(QPixmap::fromImage(resources::RocketIconImage()));
    if (devicePixelRatioF() > 1) icon.addPixmap(QPixmap::fromImage(resources::RocketIconImage(devicePixelRatioF())));
    setWindowIcon(icon);
    setFont(toolkit::WindowFont());
    setBackgroundRole(QPalette::Button);
    setAutoFillBackground(true);
    toolkit::SetFixedDialogFrame(this, design.ClientWidth, design.ClientHeight);
    toolkit::CreateDesignedControls(this, design, {&resources::PictureOfDesign, &resources::CursorOfDesign});
    const auto button = [this](ControlName name) { return toolkit::DesignedChild<QPushButton>(this, name); };
    connect(button(Form1Names::Command1), &QPushButton::clicked, this, [this] { commands_.Command1_Click(); });
    connect(button(Form1Names::Command2), &QPushButton::clicked, this, &Form1::Command2_Click);
    connect(button(Form1Names::cmdPrint), &QPushButton::clicked, this, [this] { commands_.cmdPrint_Click(); });
    connect(button(Form1Names::Command3), &QPushButton::clicked, this, &Form1::Command3_Click);
}

void Form1::Command2_Click() { toolkit::EndProgram(); }

// Each About is a new loading of the dialog, modal over this window, which
// takes no input until the dialog has closed.
void Form1::Command3_Click() {
    frmAbout about(this);
    toolkit::ShowModal(&about, this);
}

}  // namespace quillmere::linux_edition
