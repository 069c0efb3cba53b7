#include "linux/about/frm_about.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include "linux/about/about_texts.h"
#include "linux/about/key_value.h"
#include "linux/about/line_control.h"
#include "linux/about/sys_info_launch.h"
#include "resources/pictures.h"
#include "linux/shell/module1.h"
#include "linux/toolkit/application_info.h"
#include "linux/toolkit/command_button.h"
#include "linux/toolkit/control_cursor.h"
#include "linux/toolkit/fonts.h"
#include "linux/toolkit/label.h"
#include "linux/toolkit/label_click.h"
#include "linux/toolkit/message_box.h"
#include "linux/toolkit/picture_box.h"
#include "linux/toolkit/tab_order.h"
#include "linux/toolkit/twips.h"
#include "linux/toolkit/window_frame.h"

namespace quillmere {

namespace {

void SetTextColour(QLabel* label, const QColor& colour) {
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
}

toolkit::LabelLook DialogLabel(const QFont& font, bool wordWrap = false) {
    return {font, false, QPalette::Window, wordWrap};
}

}  // namespace

frmAbout::frmAbout(QWidget* owner, Registry& registry, ProgramStarter& starter, const FileTest& files)
    : QDialog(owner), registry_(registry), starter_(starter), files_(files) {
    setObjectName(QStringLiteral("frmAbout"));
    setFont(toolkit::WindowFont());
    toolkit::SetFixedDialogFrame(this, 5730, 3555);
    toolkit::SetNoTitleBarIcon(this);

    picIcon = new toolkit::PictureBox(this, QStringLiteral("picIcon"), &resources::RocketIconImage);
    toolkit::MoveToTwips(picIcon, 240, 240);

    lblTitle = toolkit::CreateLabel(this, QStringLiteral("lblTitle"), {},
                                    DialogLabel(toolkit::SansSerifFont(9.75, true)));
    SetTextColour(lblTitle, Qt::black);
    toolkit::PlaceAtTwips(lblTitle, 1050, 240, 3885, 360);

    lblVersion = toolkit::CreateLabel(this, QStringLiteral("lblVersion"), {}, DialogLabel(toolkit::WindowFont()));
    toolkit::PlaceAtTwips(lblVersion, 1050, 720, 3885, 225);

    lblDescription = toolkit::CreateLabel(this, QStringLiteral("lblDescription"), {},
                                          DialogLabel(toolkit::WindowFont(), true));
    SetTextColour(lblDescription, Qt::black);
    toolkit::PlaceAtTwips(lblDescription, 1050, 1125, 3885, 1050);

    QFont linkFont = toolkit::SansSerifFont(8.25, true);
    linkFont.setUnderline(true);
    Label1 = toolkit::CreateLabel(this, QStringLiteral("Label1"), QString::fromLatin1(kWebSiteHost),
                                  DialogLabel(linkFont));
    SetTextColour(Label1, QColor(0, 0, 255));
    Label1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // Sized to its text, centred where the design centres it.
    toolkit::PlaceAtTwips(Label1, 1680, 2400, 2175, 195);
    const QPoint designCentre = Label1->geometry().center();
    toolkit::SizeToText(Label1);
    Label1->move(designCentre.x() - Label1->width() / 2, Label1->y());
    toolkit::SetControlCursor(Label1, resources::PointingHandCursor());
    toolkit::OnLabelClick(Label1, [this] { Label1_Click(); });

    // An etched separator: a grey line with a white one just below it.
    Line1[1] = new LineControl(this, QStringLiteral("Line1"), 1, 120, 5684, 2745, QColor(128, 128, 128), 1);
    Line1[0] = new LineControl(this, QStringLiteral("Line1"), 0, 120, 5669, 2760, QColor(255, 255, 255), 2);

    cmdOK = toolkit::CreateCommandButton(this, QStringLiteral("cmdOK"), QStringLiteral("OK"));
    toolkit::PlaceAtTwips(cmdOK, 1080, 3000, 1260, 345);
    // The default button takes Enter, except while another button has the
    // focus; Esc is handled in keyPressEvent.
    cmdOK->setAutoDefault(true);
    cmdOK->setDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });

    cmdSysInfo = toolkit::CreateCommandButton(this, QStringLiteral("cmdSysInfo"), QStringLiteral("&System Info..."));
    toolkit::PlaceAtTwips(cmdSysInfo, 3600, 3000, 1245, 345);
    cmdSysInfo->setAutoDefault(true);
    connect(cmdSysInfo, &QPushButton::clicked, this, [this] { cmdSysInfo_Click(); });

    toolkit::SetTabOrder({cmdOK, picIcon, cmdSysInfo, lblDescription, lblTitle, lblVersion, Label1});
    cmdOK->setFocus();

    Form_Load();
}

void frmAbout::Form_Load() {
    const toolkit::ApplicationInfo app = toolkit::ReadApplicationInfo();
    setWindowTitle(AboutCaption(app.title));
    lblVersion->setText(VersionLine(app.majorVersion, app.minorVersion, app.revision));
    lblTitle->setText(app.title);
    lblDescription->setText(AboutDescription());
}

void frmAbout::keyPressEvent(QKeyEvent* event) {
    // cmdOK is the cancel button too: Esc clicks it wherever the focus is.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        cmdOK->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

void frmAbout::cmdOK_Click() { accept(); }

void frmAbout::cmdSysInfo_Click() { StartSysInfo(); }

void frmAbout::Label1_Click() {
    const Module1::HWND owner = Module1::FindWindowA("OPUSAPP", "0");
    Module1::ShellExecuteA(owner, "open", WebSiteUrl().toLocal8Bit().constData(), "", "C:\\",
                           Module1::SW_SHOWNORMAL);
}

void frmAbout::StartSysInfo() {
    if (!LaunchSysInfo(registry_, starter_, files_))
        toolkit::ShowMessageBox(this, QString::fromLatin1(kSysInfoUnavailable), toolkit::kMessageBoxOkOnly,
                                toolkit::ReadApplicationInfo().title);
}

bool frmAbout::GetKeyValue(HKEY KeyRoot, const QString& KeyName, const QString& SubKeyRef, QString& KeyVal) {
    return quillmere::GetKeyValue(registry_, KeyRoot, KeyName, SubKeyRef, KeyVal);
}

}  // namespace quillmere
