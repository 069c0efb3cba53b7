/*
 * Builds Form1 from Form1Design as a fixed frame owned by a hidden window and routes its buttons
 * to Form1Commands. Show creates the window, then the controls with the two diagram bitmaps, then
 * the HwndFormView with a DeferredView in front of it, and last the commands over the deferred
 * view. Procedure finds the object through GWLP_USERDATA. WM_DESTROY ends the message loop, and
 * the destructor frees the window, the bitmaps and the hidden owner.
 */
#include "windows/main/form1_window.h"

#include "core/forms/form1_design.h"
#include "core/geometry/calculation.h"
#include "quillmere/build_info.h"
#include "resource_ids.h"
#include "windows/main/about_window.h"
#include "windows/toolkit/fixed_frame.h"
#include "windows/toolkit/wide_text.h"

namespace quillmere::windows_edition {
namespace {

HBITMAP LoadPicture(HINSTANCE instance, int id) {
    // The result is null when the bitmap cannot be loaded, and the destructor checks for that.
    return static_cast<HBITMAP>(LoadImageW(instance, MAKEINTRESOURCEW(id), IMAGE_BITMAP, 0, 0, LR_DEFAULTCOLOR));
}

}  // namespace

Form1Window::Form1Window(HINSTANCE instance, PatternPrintService& printing) : instance_(instance), printing_(printing) {
    // The diagrams drawn at twice the density on a screen of twice the
    // dots, as the Linux edition shows them: each box is its picture.
    const bool twice = ScreenDotsPerInch() >= 2 * 96;
    sideView_ = LoadPicture(instance, twice ? QUILLMERE_BITMAP_SIDE_VIEW_2X : QUILLMERE_BITMAP_SIDE_VIEW);
    flatPattern_ = LoadPicture(instance, twice ? QUILLMERE_BITMAP_FLAT_PATTERN_2X : QUILLMERE_BITMAP_FLAT_PATTERN);
}

Form1Window::~Form1Window() {
    if (window_) DestroyWindow(window_);
    if (sideView_) DeleteObject(sideView_);
    if (flatPattern_) DeleteObject(flatPattern_);
    // The owner goes last, once the form it owns is destroyed.
    if (owner_) DestroyWindow(owner_);
}

bool Form1Window::Show(int showCommand) {
    // Owned by a hidden window, as the design wants no taskbar button.
    owner_ = CreateHiddenOwner(instance_);
    const FormDesign& design = Form1Design();
    const FrameClass frameClass{kForm1Class, &Procedure, LoadIconW(instance_, MAKEINTRESOURCEW(QUILLMERE_ICON_ROCKET))};
    // this reaches WM_NCCREATE, where Procedure stores it; owner_ makes the form an owned window,
    // which gets no taskbar button.
    window_ = CreateFixedFrame(instance_, frameClass, design, Widen(build_info::kTitle), owner_, nullptr, this);
    if (!window_) return false;
    controls_.Create(window_, design, [this](Picture picture) {
        return picture == Picture::SideView ? sideView_ : picture == Picture::FlatPattern ? flatPattern_ : nullptr;
    });
    view_ = std::make_unique<HwndFormView>(window_, design.Name, controls_);
    // Commands write through the deferred view, and the ShowChanges call after each command puts
    // their changes on the controls.
    commandView_ = std::make_unique<DeferredView>(*view_);
    commands_ = std::make_unique<Form1Commands>(*commandView_, printing_);
    ShowWindow(window_, showCommand);
    UpdateWindow(window_);
    SetFocus(controls_.Find(design.FirstFocus));
    return true;
}

// This is false before the window exists and after WM_DESTROY has cleared window_; the main loop
// then dispatches the message itself.
bool Form1Window::TranslateDialogKeys(MSG& message) const { return window_ && IsDialogMessageW(window_, &message); }

LRESULT CALLBACK Form1Window::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        auto* create = reinterpret_cast<CREATESTRUCTW*>(lParam);
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
        static_cast<Form1Window*>(create->lpCreateParams)->window_ = window;
    }
    auto* form = reinterpret_cast<Form1Window*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    return form ? form->Handle(message, wParam, lParam) : DefWindowProcW(window, message, wParam, lParam);
}

LRESULT Form1Window::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_COMMAND:
            OnCommand(LOWORD(wParam), HIWORD(wParam));
            return 0;
        case WM_CTLCOLORSTATIC:
        case WM_CTLCOLOREDIT:
            if (HBRUSH brush = controls_.ColourControl(reinterpret_cast<HWND>(lParam), reinterpret_cast<HDC>(wParam)))
                return reinterpret_cast<LRESULT>(brush);
            break;
        case WM_ACTIVATE:
            // The focus comes back to where it was when the window was left,
            // after a message box too.
            if (LOWORD(wParam) == WA_INACTIVE) {
                // Unlike the About dialog, this remembers any focus; the IsChild check on return
                // keeps a focus outside the form from being restored.
                focusWhenInactive_ = GetFocus();
            } else if (focusWhenInactive_ && IsChild(window_, focusWhenInactive_)) {
                SetFocus(focusWhenInactive_);
                return 0;
            }
            break;
        case WM_DESTROY:
            // Clearing window_ keeps the destructor from destroying a window that is already gone;
            // the quit ends WinMain's loop.
            window_ = nullptr;
            PostQuitMessage(0);
            return 0;
        default:
            break;
    }
    return DefWindowProcW(window_, message, wParam, lParam);
}

void Form1Window::OnCommand(int id, int notification) {
    // Only clicks on command buttons act.
    if (notification != BN_CLICKED) return;
    const DesignedControl* control = controls_.FindById(id);
    if (!control || control->Design->Kind != ControlKind::CommandButton) return;
    const ControlName name = control->Design->Name;
    if (name == Form1Names::Command1) {
        commands_->Command1_Click();
        commandView_->ShowChanges();
    } else if (name == Form1Names::cmdPrint) {
        commands_->cmdPrint_Click();
        commandView_->ShowChanges();
    } else if (name == Form1Names::Command3) {
        // ShowModal returns when the dialog closes; the AboutWindow and its resources are freed at
        // the end of this block.
        AboutWindow about(instance_, window_);
        about.ShowModal();
    } else if (name == Form1Names::Command2) {
        // Quit destroys the window, and WM_DESTROY then posts the quit.
        DestroyWindow(window_);
    }
}

}  // namespace quillmere::windows_edition
