// The Windows edition's entry: Form1 and its message loop.

#include <windows.h>
#include <commctrl.h>

#include "windows/main/form1_window.h"
#include "windows/printing/gdi_pattern_print.h"
#include "windows/printing/spooler.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR commandLine, int showCommand) {
    // The first print's question whether the spooler loads in time.
    if (commandLine && commandLine == quillmere::windows_edition::kLoadSpoolerArgument)
        return quillmere::windows_edition::LoadSpoolerAndEnd();
    // The manifest asks for Common Controls 6; this loads it, so that the
    // standard controls take the visual styles.
    const INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX), ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);
    quillmere::windows_edition::GdiPatternPrintService printing;
    quillmere::windows_edition::Form1Window form(instance, printing);
    if (!form.Show(showCommand)) return 1;
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        if (form.TranslateDialogKeys(message)) continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return static_cast<int>(message.wParam);
}
