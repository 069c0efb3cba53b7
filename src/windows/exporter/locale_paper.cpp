#include "windows/exporter/locale_paper.h"

#include <windows.h>

namespace quillmere::windows_edition {

int LocalePaperNumber() {
    DWORD number = 0;
    // With LOCALE_RETURN_NUMBER the buffer holds the number, its size in wide characters.
    if (GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_IPAPERSIZE | LOCALE_RETURN_NUMBER,
                        reinterpret_cast<LPWSTR>(&number), sizeof number / sizeof(wchar_t)) == 0)
        return 0;
    return static_cast<int>(number);
}

Paper LocalePaper() { return PaperForWindowsNumber(LocalePaperNumber()); }

}  // namespace quillmere::windows_edition
