/*
 * Creates the fixed top-level frames of designs. The window class is registered only when
 * GetClassInfoExW finds no class of that name. The design's client size in twips is turned into
 * dots at the screen's density, then grown by AdjustWindowRectEx to the outer frame, which is
 * centred on a window or on the work area. The frame is created without WS_VISIBLE, so the caller
 * shows it.
 */
#include "windows/toolkit/fixed_frame.h"

#include <string>

#include "windows/toolkit/designed_controls.h"

namespace quillmere::windows_edition {
namespace {

// There is no WS_THICKFRAME and no minimise or maximise box, so the border cannot be dragged to
// resize. WS_CLIPCHILDREN keeps the frame's own painting off its controls.
constexpr DWORD kFrameStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
// WS_EX_CONTROLPARENT lets IsDialogMessage navigation enter child windows that hold controls of
// their own.
constexpr DWORD kFrameExtendedStyle = WS_EX_DLGMODALFRAME | WS_EX_CONTROLPARENT;

// A later frame of the same class finds it registered and returns true, keeping the first call's
// procedure and icon.
bool RegisterFrameClass(HINSTANCE instance, const FrameClass& frameClass) {
    WNDCLASSEXW existing{};
    existing.cbSize = sizeof existing;
    if (GetClassInfoExW(instance, frameClass.Name, &existing)) return true;
    WNDCLASSEXW newClass{};
    newClass.cbSize = sizeof newClass;
    newClass.lpfnWndProc = frameClass.Procedure;
    newClass.hInstance = instance;
    newClass.hIcon = frameClass.Icon;
    newClass.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
    newClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    newClass.lpszClassName = frameClass.Name;
    return RegisterClassExW(&newClass) != 0;
}

RECT AreaToCentreOn(HWND window) {
    RECT area{};
    if (window)
        GetWindowRect(window, &area);
    else
        SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0);
    return area;
}

}  // namespace

HWND CreateFixedFrame(HINSTANCE instance, const FrameClass& frameClass, const FormDesign& design,
                      std::wstring_view title, HWND owner, HWND centredOn, void* creationData) {
    if (!RegisterFrameClass(instance, frameClass)) return nullptr;
    const int dpi = ScreenDotsPerInch();
    // At 96 dpi, a design 4800 twips wide gives a client area 320 dots wide; AdjustWindowRectEx
    // then adds the caption and borders.
    RECT frame{0, 0, TwipsToDots(design.ClientWidth, dpi), TwipsToDots(design.ClientHeight, dpi)};
    AdjustWindowRectEx(&frame, kFrameStyle, FALSE, kFrameExtendedStyle);
    const int width = frame.right - frame.left;
    const int height = frame.bottom - frame.top;
    const RECT area = AreaToCentreOn(centredOn);
    // For an area 1000 dots wide and a frame 400 wide, left is area.left + 300.
    const int left = area.left + (area.right - area.left - width) / 2;
    const int top = area.top + (area.bottom - area.top - height) / 2;
    const std::wstring caption(title);
    HWND window = CreateWindowExW(kFrameExtendedStyle, frameClass.Name, caption.c_str(), kFrameStyle, left, top, width,
                                  height, owner, nullptr, instance, creationData);
    if (!window) return nullptr;
    // The frame is fixed: no size, minimise, maximise or restore.
    if (HMENU menu = GetSystemMenu(window, FALSE)) {
        for (UINT command : {SC_SIZE, SC_MINIMIZE, SC_MAXIMIZE, SC_RESTORE}) DeleteMenu(menu, command, MF_BYCOMMAND);
    }
    return window;
}

HWND CreateHiddenOwner(HINSTANCE instance) {
    // STATIC needs no registration of its own, and with zero size and no WS_VISIBLE the window
    // never appears.
    return CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr, instance, nullptr);
}

}  // namespace quillmere::windows_edition
