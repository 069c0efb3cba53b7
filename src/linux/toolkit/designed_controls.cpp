/*
 * Builds a window's child widgets from its design table and finds them again by design name.
 * CreateDesignedControls walks the table in order: MakeControl picks the widget kind, Place sets
 * its geometry in twips by the design's sizing rule, and then the pointer, default-button state,
 * tab chain and first focus are applied. Each widget's object name is its design name, and
 * DesignedChild looks only among the form's direct children for that name. FontOfDesign is shared
 * with the label and text-box builders.
 */
#include "linux/toolkit/designed_controls.h"

#include <QCursor>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

#include "linux/toolkit/command_button.h"
#include "linux/toolkit/control_cursor.h"
#include "linux/toolkit/fonts.h"
#include "linux/toolkit/label.h"
#include "linux/toolkit/line_control.h"
#include "linux/toolkit/text_box.h"
#include "linux/toolkit/twips.h"

namespace quillmere::linux_edition::toolkit {
namespace {

// Takes the view's length explicitly, so the text need not end in a null character.
QString FromUtf8(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

QColor ColourOf(const Colour& colour) { return QColor(colour.Red, colour.Green, colour.Blue); }

// A label takes its window's own face unless its design names another.
QPalette::ColorRole BackgroundOf(ColourRole role) {
    switch (role) {
        case ColourRole::ButtonFace:
            return QPalette::Button;
        case ColourRole::WindowBack:
            return QPalette::Base;
        case ColourRole::Default:
        case ColourRole::Fixed:
            break;
    }
    // Default and Fixed both fall back to the window colour; for Fixed, MakeLabel then overwrites
    // that role with the design's own RGB.
    return QPalette::Window;
}

// The palette comes back as a copy, so it must be changed and then set back for the control to
// take the colour.
void SetColour(QWidget* control, QPalette::ColorRole role, const QColor& colour) {
    QPalette palette = control->palette();
    palette.setColor(role, colour);
    control->setPalette(palette);
}

// Where the symbol face is missing, the letter it would show stands in.
QString CaptionOf(const ControlDesign& design) {
    return FromUtf8(design.Font.SymbolCharset ? design.SymbolStandIn : design.Caption);
}

QLabel* MakeLabel(QWidget* form, const ControlDesign& design) {
    QLabel* label = CreateLabel(form, FromUtf8(design.Name.Text()), CaptionOf(design),
                                LabelLook{FontOfDesign(design.Font), design.SingleLineBorder,
                                          BackgroundOf(design.Background), design.WordWrap});
    if (design.Background == ColourRole::Fixed) SetColour(label, QPalette::Window, ColourOf(design.BackgroundRgb));
    if (design.Foreground == ColourRole::Fixed) SetColour(label, QPalette::WindowText, ColourOf(design.ForegroundRgb));
    // Centred labels keep the top edge; Place later sizes them to their text around the design's
    // centre.
    if (design.Size == Sizing::ToTextCentred) label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    return label;
}

QWidget* MakeControl(QWidget* form, const ControlDesign& design, const DesignResources& resources) {
    switch (design.Kind) {
        case ControlKind::Label:
            return MakeLabel(form, design);
        case ControlKind::TextBox:
            return CreateTextBox(form, FromUtf8(design.Name.Text()), FontOfDesign(design.Font));
        case ControlKind::CommandButton:
            return CreateCommandButton(form, FromUtf8(design.Name.Text()), FromUtf8(design.Caption), design.Enabled);
        case ControlKind::PictureBox:
            return new PictureBox(form, FromUtf8(design.Name.Text()), resources.PictureOf(design.Shows));
        case ControlKind::Line:
            // A line's second point is at (Width, Top).
            return new LineControl(form, FromUtf8(design.Name.Text()), design.Index, design.Left, design.Width,
                                   design.Top, ColourOf(design.ForegroundRgb), design.LineWidthPixels);
    }
    // A kind not listed in the switch yields no control.
    return nullptr;
}

void Place(QWidget* control, const ControlDesign& design) {
    if (design.Kind == ControlKind::Line) return;  // placed by its points
    switch (design.Size) {
        case Sizing::Fixed:
            PlaceAtTwips(control, design.Left, design.Top, design.Width, design.Height);
            break;
        // A picture box gives itself a fixed size from its bitmap when it is built, so only its
        // corner moves here.
        case Sizing::ToPicture:
            MoveToTwips(control, design.Left, design.Top);
            break;
        case Sizing::ToText:
            MoveToTwips(control, design.Left, design.Top);
            SizeToText(static_cast<QLabel*>(control));
            break;
        case Sizing::ToTextCentred: {
            // Sized to its text, centred where the design centres it.
            PlaceAtTwips(control, design.Left, design.Top, design.Width, design.Height);
            // The centre is read from the design rectangle before resizing: Left 1200 and Width
            // 1500 twips at 96 dpi give x 80 and width 100, so the centre is 129 (QRect rounds
            // down), and a 40-pixel text then lands at x 109.
            const QPoint designCentre = control->geometry().center();
            SizeToText(static_cast<QLabel*>(control));
            // Only x moves; the top stays at the design's Top.
            control->move(designCentre.x() - control->width() / 2, control->y());
            break;
        }
    }
}

}  // namespace

// The design's face name is not used; size and weight go through SansSerifFont, and only underline
// is added here.
QFont FontOfDesign(const FontDesign& design) {
    QFont font = SansSerifFont(design.Points, design.Bold);
    if (design.Underline) font.setUnderline(true);
    return font;
}

std::vector<QWidget*> CreateDesignedControls(QWidget* form, const FormDesign& design,
                                             const DesignResources& resources) {
    std::vector<QWidget*> controls;
    QWidget* previousStop = nullptr;
    QWidget* firstFocus = nullptr;
    for (const ControlDesign& control : design.Controls) {
        QWidget* widget = MakeControl(form, control, resources);
        // An empty accessible name leaves Qt's own default in place.
        if (!control.AccessibleName.empty()) widget->setAccessibleName(FromUtf8(control.AccessibleName));
        Place(widget, control);
        if (control.MousePointer != Pointer::Default)
            SetControlCursor(widget, resources.CursorOf(control.MousePointer));
        // Only when the design names a default button: every button then becomes auto-default, and
        // just the one whose name matches becomes the default; otherwise buttons keep their Qt
        // settings.
        if (auto* button = qobject_cast<QPushButton*>(widget); button && design.DefaultButton != ControlName{}) {
            button->setAutoDefault(true);
            button->setDefault(control.Name == design.DefaultButton);
        }
        if (control.TabStop) {
            // Controls that are not tab stops stay out of the chain; each stop follows the
            // previous stop in table order.
            if (previousStop) QWidget::setTabOrder(previousStop, widget);
            previousStop = widget;
        }
        // If several controls share that name, as a control array does, the last one in the table
        // wins.
        if (control.Name == design.FirstFocus) firstFocus = widget;
        controls.push_back(widget);
    }
    // Focus is set once, after the loop; with no matching name the focus is left as Qt gives it.
    if (firstFocus) firstFocus->setFocus();
    return controls;
}

QWidget* DesignedChild(QWidget* form, ControlName name) {
    const QString objectName = FromUtf8(name.Text());
    QWidget* control =
        objectName.isEmpty() ? nullptr : form->findChild<QWidget*>(objectName, Qt::FindDirectChildrenOnly);
    if (control == nullptr) throw UnknownControl(form->objectName().toStdString(), name);
    return control;
}

}  // namespace quillmere::linux_edition::toolkit
