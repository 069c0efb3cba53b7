#include "linux/toolkit/designed_controls.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

#include "linux/toolkit/command_button.h"
#include "linux/toolkit/fonts.h"
#include "linux/toolkit/label.h"
#include "linux/toolkit/text_box.h"
#include "linux/toolkit/twips.h"

namespace quillmere::toolkit {
namespace {

QString FromUtf8(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

QPalette::ColorRole RoleOf(ColourRole role) {
    return role == ColourRole::WindowBack ? QPalette::Base : QPalette::Button;
}

void Colour(QWidget* control, QPalette::ColorRole role, const Rgb& rgb) {
    QPalette palette = control->palette();
    palette.setColor(role, QColor(rgb.Red, rgb.Green, rgb.Blue));
    control->setPalette(palette);
}

// Where the symbol face is missing, the letter it would show stands in.
QString CaptionOf(const ControlDesign& design) {
    return FromUtf8(design.Font.SymbolCharset ? design.SymbolStandIn : design.Caption);
}

QLabel* MakeLabel(QWidget* form, const ControlDesign& design) {
    QLabel* label = CreateLabel(form, FromUtf8(design.Name), CaptionOf(design),
                                LabelLook{FontOfDesign(design.Font), design.SingleLineBorder,
                                          RoleOf(design.Background), design.WordWrap});
    if (design.Foreground == ColourRole::Fixed) Colour(label, QPalette::WindowText, design.ForegroundRgb);
    if (design.Size == Sizing::ToTextCentred) label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    return label;
}

QWidget* MakeControl(QWidget* form, const ControlDesign& design, const PictureOfDesign& pictures) {
    switch (design.Kind) {
        case ControlKind::Label: return MakeLabel(form, design);
        case ControlKind::TextBox: return CreateTextBox(form, FromUtf8(design.Name), FontOfDesign(design.Font));
        case ControlKind::CommandButton:
            return CreateCommandButton(form, FromUtf8(design.Name), FromUtf8(design.Caption), design.Enabled);
        case ControlKind::PictureBox: return new PictureBox(form, FromUtf8(design.Name), pictures(design.Shows));
        case ControlKind::Line: return nullptr;
    }
    return nullptr;
}

void Place(QWidget* control, const ControlDesign& design) {
    switch (design.Size) {
        case Sizing::Fixed: PlaceAtTwips(control, design.Left, design.Top, design.Width, design.Height); break;
        case Sizing::ToPicture: MoveToTwips(control, design.Left, design.Top); break;
        case Sizing::ToText:
            MoveToTwips(control, design.Left, design.Top);
            SizeToText(static_cast<QLabel*>(control));
            break;
        case Sizing::ToTextCentred: {
            // Sized to its text, centred where the design centres it.
            PlaceAtTwips(control, design.Left, design.Top, design.Width, design.Height);
            const QPoint designCentre = control->geometry().center();
            SizeToText(static_cast<QLabel*>(control));
            control->move(designCentre.x() - control->width() / 2, control->y());
            break;
        }
    }
}

}  // namespace

QFont FontOfDesign(const FontDesign& design) {
    QFont font = SansSerifFont(design.Points, design.Bold);
    font.setUnderline(design.Underline);
    return font;
}

std::vector<QWidget*> CreateDesignedControls(QWidget* form, const FormDesign& design,
                                             const PictureOfDesign& pictures) {
    std::vector<QWidget*> controls;
    QWidget* previousStop = nullptr;
    QWidget* firstFocus = nullptr;
    for (const ControlDesign& control : design.Controls) {
        QWidget* widget = MakeControl(form, control, pictures);
        if (widget == nullptr) continue;
        if (!control.AccessibleName.empty()) widget->setAccessibleName(FromUtf8(control.AccessibleName));
        Place(widget, control);
        if (control.TabStop) {
            if (previousStop) QWidget::setTabOrder(previousStop, widget);
            previousStop = widget;
        }
        if (control.Name == design.FirstFocus) firstFocus = widget;
        controls.push_back(widget);
    }
    if (firstFocus) firstFocus->setFocus();
    return controls;
}

}  // namespace quillmere::toolkit
