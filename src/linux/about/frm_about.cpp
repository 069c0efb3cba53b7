#include "linux/about/frm_about.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include <string_view>
#include <vector>

#include "core/forms/about_design.h"
#include "linux/about/line_control.h"
#include "resources/pictures.h"
#include "linux/toolkit/command_button.h"
#include "linux/toolkit/control_cursor.h"
#include "linux/toolkit/fonts.h"
#include "linux/toolkit/label.h"
#include "linux/toolkit/label_click.h"
#include "linux/toolkit/picture_box.h"
#include "linux/toolkit/tab_order.h"
#include "linux/toolkit/twips.h"
#include "linux/toolkit/window_frame.h"

namespace quillmere {

namespace {

QString FromUtf8(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

const ControlDesign& Design(std::string_view name, int index = -1) {
    const ControlDesign* control = index < 0 ? FindControl(AboutDesign(), name) : FindControl(AboutDesign(), name, index);
    Q_ASSERT(control != nullptr);
    return *control;
}

QColor ColourOf(Rgb rgb) { return QColor(rgb.Red, rgb.Green, rgb.Blue); }

QFont FontOf(const FontDesign& design) {
    QFont font = toolkit::SansSerifFont(design.Points, design.Bold);
    if (design.Underline) font.setUnderline(true);
    return font;
}

// A label takes the dialog's own face unless its design names another.
QPalette::ColorRole BackgroundOf(ColourRole role) {
    switch (role) {
        case ColourRole::ButtonFace: return QPalette::Button;
        case ColourRole::WindowBack: return QPalette::Base;
        case ColourRole::Default:
        case ColourRole::Fixed: break;
    }
    return QPalette::Window;
}

void SetColour(QWidget* control, QPalette::ColorRole role, const QColor& colour) {
    QPalette palette = control->palette();
    palette.setColor(role, colour);
    control->setPalette(palette);
}

QLabel* CreateLabel(QWidget* parent, const ControlDesign& design) {
    QLabel* label = toolkit::CreateLabel(parent, FromUtf8(design.Name), FromUtf8(design.Caption),
                                         {FontOf(design.Font), design.SingleLineBorder,
                                          BackgroundOf(design.Background), design.WordWrap});
    if (design.Background == ColourRole::Fixed) SetColour(label, QPalette::Window, ColourOf(design.BackgroundRgb));
    if (design.Foreground == ColourRole::Fixed)
        SetColour(label, QPalette::WindowText, ColourOf(design.ForegroundRgb));
    switch (design.Size) {
        case Sizing::ToText:
            toolkit::MoveToTwips(label, design.Left, design.Top);
            toolkit::SizeToText(label);
            break;
        case Sizing::ToTextCentred: {
            label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
            toolkit::PlaceAtTwips(label, design.Left, design.Top, design.Width, design.Height);
            const QPoint designCentre = label->geometry().center();
            toolkit::SizeToText(label);
            label->move(designCentre.x() - label->width() / 2, label->y());
            break;
        }
        case Sizing::Fixed:
        case Sizing::ToPicture:
            toolkit::PlaceAtTwips(label, design.Left, design.Top, design.Width, design.Height);
            break;
    }
    if (design.MousePointer == Pointer::PointingHand)
        toolkit::SetControlCursor(label, resources::PointingHandCursor());
    return label;
}

toolkit::PictureForRatio PictureOf(Picture picture) {
    switch (picture) {
        case Picture::SideView: return &resources::SideViewDiagram;
        case Picture::FlatPattern: return &resources::FlatPatternDiagram;
        case Picture::RocketIcon: return &resources::RocketIconImage;
        case Picture::None: break;
    }
    return [](qreal) { return QImage(); };
}

toolkit::PictureBox* CreatePictureBox(QWidget* parent, const ControlDesign& design) {
    auto* box = new toolkit::PictureBox(parent, FromUtf8(design.Name), PictureOf(design.Shows));
    toolkit::MoveToTwips(box, design.Left, design.Top);
    return box;
}

LineControl* CreateLine(QWidget* parent, const ControlDesign& design) {
    return new LineControl(parent, FromUtf8(design.Name), design.Index, design.Left, design.Width, design.Top,
                           ColourOf(design.ForegroundRgb), design.LineWidthPixels);
}

QPushButton* CreateButton(QWidget* parent, const ControlDesign& design) {
    QPushButton* button =
        toolkit::CreateCommandButton(parent, FromUtf8(design.Name), FromUtf8(design.Caption), design.Enabled);
    toolkit::PlaceAtTwips(button, design.Left, design.Top, design.Width, design.Height);
    // A button that has the focus takes Enter.
    button->setAutoDefault(true);
    return button;
}

}  // namespace

frmAbout::frmAbout(QWidget* owner, Registry& registry, ProgramStarter& starter, const FileTest& files,
                   Module1::Calls& calls)
    : QDialog(owner), view_(this), commands_(view_, registry, starter, files, calls) {
    const FormDesign& design = AboutDesign();
    setObjectName(FromUtf8(design.Name));
    setFont(toolkit::WindowFont());
    toolkit::SetFixedDialogFrame(this, design.ClientWidth, design.ClientHeight);
    toolkit::SetNoTitleBarIcon(this);
    CreateControls();

    toolkit::OnLabelClick(Label1, [this] { commands_.Label1_Click(); });
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(cmdSysInfo, &QPushButton::clicked, this, [this] { commands_.cmdSysInfo_Click(); });

    // The default button takes Enter, except while another button has the
    // focus; the cancel button takes Esc, in keyPressEvent.
    if (auto* button = findChild<QPushButton*>(FromUtf8(design.DefaultButton), Qt::FindDirectChildrenOnly))
        button->setDefault(true);
    cancelButton_ = findChild<QPushButton*>(FromUtf8(design.CancelButton), Qt::FindDirectChildrenOnly);

    // Labels take no focus, so Tab passes over them; lines have no place in
    // the order.
    std::vector<QWidget*> tabOrder;
    for (const ControlDesign& control : design.Controls) {
        if (control.Kind == ControlKind::Line) continue;
        tabOrder.push_back(findChild<QWidget*>(FromUtf8(control.Name), Qt::FindDirectChildrenOnly));
    }
    toolkit::SetTabOrder(tabOrder);
    if (auto* first = findChild<QWidget*>(FromUtf8(design.FirstFocus), Qt::FindDirectChildrenOnly))
        first->setFocus();

    commands_.Form_Load();
}

void frmAbout::CreateControls() {
    picIcon = CreatePictureBox(this, Design("picIcon"));
    lblTitle = CreateLabel(this, Design("lblTitle"));
    lblVersion = CreateLabel(this, Design("lblVersion"));
    lblDescription = CreateLabel(this, Design("lblDescription"));
    Label1 = CreateLabel(this, Design("Label1"));
    Line1[1] = CreateLine(this, Design("Line1", 1));
    Line1[0] = CreateLine(this, Design("Line1", 0));
    cmdOK = CreateButton(this, Design("cmdOK"));
    cmdSysInfo = CreateButton(this, Design("cmdSysInfo"));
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
    std::string value = KeyVal.toLocal8Bit().toStdString();
    const bool read = commands_.GetKeyValue(KeyRoot, KeyName.toLocal8Bit().toStdString(),
                                            SubKeyRef.toLocal8Bit().toStdString(), value);
    KeyVal = QString::fromLocal8Bit(value.data(), static_cast<qsizetype>(value.size()));
    return read;
}

}  // namespace quillmere
