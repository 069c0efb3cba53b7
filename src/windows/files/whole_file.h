#pragma once

// A file replaced whole or not at all, over the W functions: the bytes go to
// a new hidden file in the same folder, reach the disk (FlushFileBuffers),
// and then take the name (MoveFileExW, replacing the old file), so that a
// reader finds the old file or the new one, never a part of either. Shared
// by the exporter's documents and the remembered printer scales.
//
//   ReplaceWhole(L"\u00dcbergang.pdf", pdf, error)  -> true
//   ReplaceWhole(L"missing\\p.pdf", pdf, error)      -> false,
//       error ERROR_PATH_NOT_FOUND, and nothing is left behind

#include <windows.h>

#include <string>
#include <string_view>

namespace quillmere::windows_edition {

// Every byte through WriteFile, which may take fewer than asked; false, with
// GetLastError set, when one fails.
bool WriteFully(HANDLE file, std::string_view content);

// False, with GetLastError's code, when any byte or the replacing failed;
// the file is then as it was.
bool ReplaceWhole(const std::wstring& file, std::string_view content, DWORD& error);

}  // namespace quillmere::windows_edition
