/*
 * Runs the About dialog as a modal frame with its own message loop. The constructor loads the
 * rocket picture and the pointing-hand cursor. ShowModal builds the controls, the view and
 * AboutCommands from AboutDesign, disables the owner and pumps messages until closed_ is set.
 * Procedure finds the object through GWLP_USERDATA, which is stored on WM_NCCREATE, and Handle
 * sends commands to OnCommand, which calls the core's click handlers or Close. Close only hides
 * the window and enables the owner again; ShowModal destroys the window after its loop, and the
 * destructor frees the bitmap and the cursor.
 */
#include "windows/main/about_window.h"

#include <algorithm>

#include "core/forms/about_design.h"
#include "resource_ids.h"
#include "windows/toolkit/colour_ref.h"
#include "windows/toolkit/fixed_frame.h"

namespace quillmere::windows_edition {
namespace {

// The program's icon on the button face, as the picture box shows it.
HBITMAP RocketPicture(HINSTANCE instance) {
    // A 32 by 32 icon is drawn onto a screen-compatible bitmap filled with the button-face colour,
    // so the icon's transparent parts show that colour. When the icon fails to load, the result is
    // a plain face-coloured square; the destructor deletes the bitmap.
    HICON icon = static_cast<HICON>(
        LoadImageW(instance, MAKEINTRESOURCEW(QUILLMERE_ICON_ROCKET), IMAGE_ICON, 32, 32, LR_DEFAULTCOLOR));
    HDC screen = GetDC(nullptr);
    HBITMAP picture = CreateCompatibleBitmap(screen, 32, 32);
    HDC dc = CreateCompatibleDC(screen);
    HGDIOBJ kept = SelectObject(dc, picture);
    const RECT all{0, 0, 32, 32};
    FillRect(dc, &all, GetSysColorBrush(COLOR_BTNFACE));
    if (icon) DrawIconEx(dc, 0, 0, icon, 32, 32, 0, nullptr, DI_NORMAL);
    // The first bitmap is selected back before DeleteDC, so the picture is not left selected into
    // a deleted context.
    SelectObject(dc, kept);
    DeleteDC(dc);
    ReleaseDC(nullptr, screen);
    if (icon) DestroyIcon(icon);
    return picture;
}

}  // namespace

AboutWindow::AboutWindow(HINSTANCE instance, HWND owner) : instance_(instance), owner_(owner) {
    rocket_ = RocketPicture(instance);
    pointingHand_ = static_cast<HCURSOR>(
        LoadImageW(instance, MAKEINTRESOURCEW(QUILLMERE_CURSOR_POINTING_HAND), IMAGE_CURSOR, 0, 0, LR_DEFAULTSIZE));
}

AboutWindow::~AboutWindow() {
    if (window_) DestroyWindow(window_);
    if (rocket_) DeleteObject(rocket_);
    if (pointingHand_) DestroyCursor(pointingHand_);
}

void AboutWindow::ShowModal() {
    const FormDesign& design = AboutDesign();
    // Passing this lets Procedure store the pointer on WM_NCCREATE, so messages sent during
    // creation already reach Handle.
    window_ = CreateFixedFrame(instance_, FrameClass{kAboutClass, &Procedure}, design, L"", owner_, owner_, this);
    if (!window_) return;
    controls_.Create(window_, design,
                     [this](Picture picture) { return picture == Picture::RocketIcon ? rocket_ : nullptr; });
    view_ = std::make_unique<HwndFormView>(window_, design.Name, controls_);
    commands_ = std::make_unique<AboutCommands>(*view_, registry_, starter_, files_, calls_);
    commands_->Form_Load();

    // Disabling the owner before showing makes the dialog modal; Close enables it again.
    EnableWindow(owner_, FALSE);
    ShowWindow(window_, SW_SHOWNORMAL);
    SetFocus(controls_.Find(design.FirstFocus));
    MSG message;
    while (!closed_) {
        // got is -1 on an error and 0 on WM_QUIT.
        const BOOL got = GetMessageW(&message, nullptr, 0, 0);
        if (got <= 0) {
            // The program is ending: the outer loop sees the quit too.
            if (got == 0) PostQuitMessage(static_cast<int>(message.wParam));
            // On -1 the dialog closes without posting a quit.
            Close();
            break;
        }
        // IsDialogMessageW gives Tab, Enter and Esc their dialog meaning: Enter asks DM_GETDEFID
        // for the default button, and Esc becomes IDCANCEL.
        if (IsDialogMessageW(window_, &message)) continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    // The window is destroyed only here, after the loop; clearing window_ keeps the destructor
    // from destroying it a second time.
    if (window_) {
        DestroyWindow(window_);
        window_ = nullptr;
    }
}

void AboutWindow::Close() {
    // closed_ makes any later call do nothing, such as WM_CLOSE after OK or the quit path.
    if (closed_) return;
    closed_ = true;
    // The owner first, so that it takes the activation back.
    EnableWindow(owner_, TRUE);
    SetActiveWindow(owner_);
    ShowWindow(window_, SW_HIDE);
}

LRESULT CALLBACK AboutWindow::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        auto* create = reinterpret_cast<CREATESTRUCTW*>(lParam);
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
        // window_ is set here because CreateFixedFrame has not returned yet when the first
        // messages arrive.
        static_cast<AboutWindow*>(create->lpCreateParams)->window_ = window;
    }
    auto* about = reinterpret_cast<AboutWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    // Messages that come before WM_NCCREATE find no pointer and go to DefWindowProcW.
    return about ? about->Handle(message, wParam, lParam) : DefWindowProcW(window, message, wParam, lParam);
}

void AboutWindow::PaintLines(HDC dc) const {
    const int dpi = ScreenDotsPerInch();
    for (const ControlDesign& line : AboutDesign().Controls) {
        if (line.Kind != ControlKind::Line) continue;
        // Line positions are in twips and are turned into dots at the screen's density; a width
        // below one pixel is drawn one pixel wide.
        HPEN pen = CreatePen(PS_SOLID, std::max(1, line.LineWidthPixels), ColorRefOf(line.ForegroundRgb));
        HGDIOBJ kept = SelectObject(dc, pen);
        MoveToEx(dc, TwipsToDots(line.Left, dpi), TwipsToDots(line.Top, dpi), nullptr);
        LineTo(dc, TwipsToDots(line.Width, dpi), TwipsToDots(line.Top, dpi));
        SelectObject(dc, kept);
        DeleteObject(pen);
    }
}

LRESULT AboutWindow::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_COMMAND:
            OnCommand(LOWORD(wParam), HIWORD(wParam));
            return 0;
        case DM_GETDEFID: {
            // Enter clicks the design's default button.
            const ControlDesign* fallback = FindControl(AboutDesign(), AboutDesign().DefaultButton);
            for (const DesignedControl& control : controls_.All())
                if (control.Design == fallback) return MAKELRESULT(control.Id, DC_HASDEFID);
            return 0;
        }
        case WM_CTLCOLORSTATIC:
        case WM_CTLCOLOREDIT:
            // A brush from the controls sets that control's colours; with none, DefWindowProcW
            // gives the system's colours.
            if (HBRUSH brush = controls_.ColourControl(reinterpret_cast<HWND>(lParam), reinterpret_cast<HDC>(wParam)))
                return reinterpret_cast<LRESULT>(brush);
            break;
        case WM_SETCURSOR:
            // The cursor becomes the pointing hand only over Label1. Returning TRUE stops the
            // default handling from putting the arrow back.
            if (pointingHand_ && reinterpret_cast<HWND>(wParam) == controls_.Find(AboutNames::Label1)) {
                SetCursor(pointingHand_);
                return TRUE;
            }
            break;
        case WM_PAINT: {
            PAINTSTRUCT paint;
            HDC dc = BeginPaint(window_, &paint);
            PaintLines(dc);
            EndPaint(window_, &paint);
            return 0;
        }
        case WM_ACTIVATE:
            // As a dialog does: the control that had the focus when another
            // window took the activation (System Info's message, the browser
            // the link started) has it again when the dialog is back.
            if (LOWORD(wParam) == WA_INACTIVE) {
                // Only a focus inside this dialog is remembered, so a focus in another window is
                // never taken back.
                if (HWND focus = GetFocus(); focus && IsChild(window_, focus)) focusWhenInactive_ = focus;
            } else if (focusWhenInactive_ && IsChild(window_, focusWhenInactive_)) {
                SetFocus(focusWhenInactive_);
                // Returning 0 keeps DefWindowProcW from moving the focus to a control of its own
                // choice.
                return 0;
            }
            break;
        case WM_CLOSE:
            // WM_CLOSE hides the window rather than destroying it, so ShowModal's loop ends and
            // destroys the window itself.
            Close();
            return 0;
        default:
            break;
    }
    return DefWindowProcW(window_, message, wParam, lParam);
}

void AboutWindow::OnCommand(int id, int notification) {
    // Esc: the design's cancel button, which is OK.
    if (id == IDCANCEL) {
        Close();
        return;
    }
    // Ids that do not belong to a designed control are ignored.
    const DesignedControl* control = controls_.FindById(id);
    if (!control) return;
    const ControlName name = control->Design->Name;
    // Each control acts only on its own notification, so any other notice from the same id does
    // nothing.
    if (notification == BN_CLICKED && name == AboutNames::cmdOK) {
        Close();
    } else if (notification == BN_CLICKED && name == AboutNames::cmdSysInfo) {
        commands_->cmdSysInfo_Click();
    } else if (notification == STN_CLICKED && name == AboutNames::Label1) {
        commands_->Label1_Click();
    }
}

}  // namespace quillmere::windows_edition
