/*
 * Implements a bitmap control that can take the focus. CreatePictureBox keeps each box's bitmap
 * handle in GWLP_USERDATA, and the window procedure reads it back on every paint. A click gives
 * the box the focus, and every other message falls to DefWindowProcW. RegisterPictureBoxClass must
 * run before the first CreatePictureBox, because CreateWindowExW needs the class to exist.
 */
#include "windows/toolkit/picture_box.h"

namespace quillmere::windows_edition {
namespace {

LRESULT CALLBACK PictureBoxProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_LBUTTONDOWN:
            // A click takes the focus just as Tab does, and returning 0 keeps DefWindowProcW from
            // handling the press.
            SetFocus(window);
            return 0;
        case WM_PAINT: {
            PAINTSTRUCT paint;
            HDC dc = BeginPaint(window, &paint);
            // A box made with a null bitmap paints nothing here, so only the class's background
            // brush shows.
            const auto bitmap = reinterpret_cast<HBITMAP>(GetWindowLongPtrW(window, GWLP_USERDATA));
            if (bitmap) {
                BITMAP size{};
                GetObjectW(bitmap, sizeof size, &size);
                HDC source = CreateCompatibleDC(dc);
                // The bitmap is copied one to one at the client origin through a compatible memory
                // dc. The dc's own object is selected back before DeleteDC, so the caller's bitmap
                // is free to be selected again for the next paint.
                HGDIOBJ kept = SelectObject(source, bitmap);
                BitBlt(dc, 0, 0, size.bmWidth, size.bmHeight, source, 0, 0, SRCCOPY);
                SelectObject(source, kept);
                DeleteDC(source);
            }
            EndPaint(window, &paint);
            return 0;
        }
        default:
            return DefWindowProcW(window, message, wParam, lParam);
    }
}

}  // namespace

void RegisterPictureBoxClass(HINSTANCE instance) {
    WNDCLASSEXW existing{};
    existing.cbSize = sizeof existing;
    if (GetClassInfoExW(instance, kPictureBoxClass, &existing)) return;
    WNDCLASSEXW pictureClass{};
    pictureClass.cbSize = sizeof pictureClass;
    pictureClass.lpfnWndProc = &PictureBoxProc;
    pictureClass.hInstance = instance;
    pictureClass.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
    pictureClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    pictureClass.lpszClassName = kPictureBoxClass;
    RegisterClassExW(&pictureClass);
}

HWND CreatePictureBox(HWND parent, int id, int left, int top, HBITMAP bitmap, HINSTANCE instance) {
    BITMAP size{};
    // With a null bitmap the size stays 0 by 0, so the box is only its sunken border.
    if (bitmap) GetObjectW(bitmap, sizeof size, &size);
    RECT outer{0, 0, size.bmWidth, size.bmHeight};
    const DWORD style = WS_CHILD | WS_VISIBLE | WS_TABSTOP;
    const DWORD extended = WS_EX_CLIENTEDGE;
    // A 32 by 32 bitmap gives a window 32 dots plus twice the client-edge width in each direction.
    AdjustWindowRectEx(&outer, style, FALSE, extended);
    HWND box = CreateWindowExW(extended, kPictureBoxClass, L"", style, left, top, outer.right - outer.left,
                               outer.bottom - outer.top, parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                               instance, nullptr);
    // Only the handle is kept, so the bitmap must outlive the box.
    SetWindowLongPtrW(box, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(bitmap));
    return box;
}

}  // namespace quillmere::windows_edition
