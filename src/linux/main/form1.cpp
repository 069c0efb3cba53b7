#include "linux/main/form1.h"

#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>

#include <utility>

#include "linux/about/frm_about.h"
#include "core/geometry/calculation.h"
#include "linux/cups/pattern_or_tiles.h"
#include "resources/pictures.h"
#include "linux/toolkit/application_info.h"
#include "linux/toolkit/command_button.h"
#include "linux/toolkit/end_program.h"
#include "linux/toolkit/fonts.h"
#include "linux/toolkit/label.h"
#include "linux/toolkit/message_box.h"
#include "linux/toolkit/modal_dialog.h"
#include "linux/toolkit/picture_box.h"
#include "linux/toolkit/tab_order.h"
#include "linux/toolkit/text_box.h"
#include "linux/toolkit/twips.h"
#include "linux/toolkit/window_frame.h"

namespace quillmere {
namespace {

using toolkit::LabelLook;
using toolkit::SansSerifFont;

QString FromUtf8(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// A symbol label at its design position, sized to its caption.
QLabel* SymbolLabel(QWidget* parent, const QString& name, const QString& caption, double points, int left, int top) {
    QLabel* label = toolkit::CreateLabel(parent, name, caption, LabelLook{SansSerifFont(points)});
    toolkit::MoveToTwips(label, left, top);
    toolkit::SizeToText(label);
    return label;
}

// A result field: 12 pt, a single-line border, the given background.
QLabel* ResultLabel(QWidget* parent, const QString& name, const QString& accessibleName,
                    QPalette::ColorRole background, int left, int top) {
    QLabel* label = toolkit::CreateLabel(parent, name, QString(),
                                         LabelLook{SansSerifFont(12), /*singleLineBorder=*/true, background});
    label->setAccessibleName(accessibleName);
    toolkit::PlaceAtTwips(label, left, top, 1215, 375);
    return label;
}

QLineEdit* InputBox(QWidget* parent, const QString& name, const QString& accessibleName, int top) {
    QLineEdit* box = toolkit::CreateTextBox(parent, name, SansSerifFont(12));
    box->setAccessibleName(accessibleName);
    toolkit::PlaceAtTwips(box, 1200, top, 1095, 375);
    return box;
}

QPushButton* Button(QWidget* parent, const QString& name, const QString& caption, int left, int top, int width,
                    bool enabled = true) {
    QPushButton* button = toolkit::CreateCommandButton(parent, name, caption, enabled);
    toolkit::PlaceAtTwips(button, left, top, width, 375);
    return button;
}

toolkit::PictureBox* Picture(QWidget* parent, const QString& name, toolkit::PictureForRatio picture, int left,
                             int top) {
    auto* box = new toolkit::PictureBox(parent, name, std::move(picture));
    toolkit::MoveToTwips(box, left, top);
    return box;
}

}  // namespace

Form1::Form1() {
    setObjectName(QStringLiteral("Form1"));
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
    toolkit::SetFixedDialogFrame(this, 9345, 6450);
    CreateControls();
    connect(Command1, &QPushButton::clicked, this, &Form1::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Form1::Command2_Click);
    connect(cmdPrint, &QPushButton::clicked, this, &Form1::cmdPrint_Click);
    connect(Command3, &QPushButton::clicked, this, &Form1::Command3_Click);
}

void Form1::CreateControls() {
    Picture1 = Picture(this, QStringLiteral("Picture1"), &resources::SideViewDiagram, 840, 240);
    Label2 = SymbolLabel(this, QStringLiteral("Label2"), QStringLiteral("D1"), 13.5, 600, 2760);
    Label3 = SymbolLabel(this, QStringLiteral("Label3"), QStringLiteral("D2"), 13.5, 600, 3360);
    Label4 = SymbolLabel(this, QStringLiteral("Label4"), QStringLiteral("L"), 13.5, 840, 3960);
    txtD1 = InputBox(this, QStringLiteral("txtD1"), QStringLiteral("D1"), 2760);
    txtD2 = InputBox(this, QStringLiteral("txtD2"), QStringLiteral("D2"), 3360);
    txtL = InputBox(this, QStringLiteral("txtL"), QStringLiteral("L"), 3960);
    Command1 = Button(this, QStringLiteral("Command1"), QStringLiteral("&Calculate"), 2880, 3360, 2055);
    Label5 = SymbolLabel(this, QStringLiteral("Label5"), QStringLiteral("\u03C6"), 14.25, 3000, 2760);
    Label6 = SymbolLabel(this, QStringLiteral("Label6"), QStringLiteral("\u03B8"), 14.25, 5640, 4560);
    Label7 = SymbolLabel(this, QStringLiteral("Label7"), QStringLiteral("r1"), 13.5, 5640, 5160);
    // The phi result keeps the face of the window, unlike the other three.
    lblSi = ResultLabel(this, QStringLiteral("lblSi"), QStringLiteral("\u03C6"), QPalette::Button, 3480, 2760);
    Label12 = SymbolLabel(this, QStringLiteral("Label12"), QStringLiteral("r2"), 13.5, 5640, 5760);
    lblTheta = ResultLabel(this, QStringLiteral("lblTheta"), QStringLiteral("\u03B8"), QPalette::Base, 6120, 4560);
    lblr1 = ResultLabel(this, QStringLiteral("lblr1"), QStringLiteral("r1"), QPalette::Base, 6120, 5160);
    lblr2 = ResultLabel(this, QStringLiteral("lblr2"), QStringLiteral("r2"), QPalette::Base, 6120, 5760);
    Picture2 = Picture(this, QStringLiteral("Picture2"), &resources::FlatPatternDiagram, 5640, 240);
    Command2 = Button(this, QStringLiteral("Command2"), QStringLiteral("&Quit"), 7920, 5160, 855);
    cmdPrint = Button(this, QStringLiteral("cmdPrint"), QStringLiteral("&Print"), 2880, 3960, 2055, /*enabled=*/false);
    Label8 = toolkit::CreateLabel(this, QStringLiteral("Label8"), FromUtf8(kNote),
                                  LabelLook{SansSerifFont(9.75, /*bold=*/true), false, QPalette::Button,
                                            /*wordWrap=*/true});
    toolkit::PlaceAtTwips(Label8, 480, 4800, 4695, 1455);
    Command3 = Button(this, QStringLiteral("Command3"), QStringLiteral("&About"), 7920, 4560, 855);

    // Labels take no focus, so Tab passes over them.
    toolkit::SetTabOrder({Picture1, txtD1, txtD2, txtL, Command1, Picture2, Command2, cmdPrint, Command3});
    Picture1->setFocus();
}

void Form1::ResetResults() {
    lblr1->clear();
    lblSi->clear();
    lblr2->clear();
    lblTheta->clear();
    Label8->setText(FromUtf8(kNote));
    cmdPrint->setEnabled(false);
}

void Form1::Command1_Click() {
    ResetResults();
    const QString d2Typed = txtD2->text();
    const Calculation plan =
        PlanCalculation(txtD1->text().toStdString(), d2Typed.toStdString(), txtL->text().toStdString());
    if (plan.swapDiameters) {
        txtD1->setText(d2Typed);
        txtD2->setText(FromUtf8(plan.d2TextAfterSwap));
    }
    if (plan.failure != CalculationFailure::None) {
        toolkit::ShowMessageBox(this, FromUtf8(plan.message), toolkit::kMessageBoxExclamation, FromUtf8(kErrorTitle));
        return;
    }
    const TransitionResult& result = **plan.outcome;
    lblSi->setText(FromUtf8(result.PhiText));
    theta_ = result.Theta;
    lblTheta->setText(FromUtf8(result.ThetaText));
    lblr1->setText(FromUtf8(result.R1Text));
    lblr2->setText(FromUtf8(result.R2Text));
    Label8->setText(FromUtf8(NoteWithSize(result)));
    cmdPrint->setEnabled(true);
}

void Form1::Command2_Click() { toolkit::EndProgram(); }

// Each About is a new loading of the dialog, modal over this window, which
// takes no input until the dialog has closed.
void Form1::Command3_Click() {
    frmAbout about(this);
    toolkit::ShowModal(&about, this);
}

// Prints the last result from what the window shows: the radii as displayed,
// theta as stored. The window stays as it is, also when nothing was printed.
// A job that the printer took says nothing, unless it waits in a paused queue.
void Form1::cmdPrint_Click() {
    // A pattern larger than the paper is printed on several sheets only when
    // the user says yes; no prints nothing.
    const auto askToTile = [this](const std::string& question) {
        return QMessageBox::question(this, toolkit::ReadApplicationInfo().title, FromUtf8(question),
                                     QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes) == QMessageBox::Yes;
    };
    const std::optional<PrintOutcome> printed =
        PrintPatternOrTiles(theta_, lblr1->text().toStdString(), lblr2->text().toStdString(), askToTile);
    if (!printed) return;
    const PrintOutcome& outcome = *printed;
    switch (outcome.State) {
        case PrintOutcome::Result::Printed: break;
        case PrintOutcome::Result::Waiting:
            toolkit::ShowMessageBox(this,
                                    QStringLiteral("The pattern was sent to the printer %1 as job %2. The printer is "
                                                   "paused: the pattern prints when the printer is resumed.")
                                        .arg(FromUtf8(outcome.Queue))
                                        .arg(outcome.JobId),
                                    toolkit::kMessageBoxInformation);
            break;
        case PrintOutcome::Result::NotPrinted:
            toolkit::ShowMessageBox(this,
                                    QStringLiteral("The pattern was not printed: %1.").arg(FromUtf8(outcome.Reason)),
                                    toolkit::kMessageBoxExclamation, FromUtf8(kErrorTitle));
            break;
    }
}

}  // namespace quillmere
