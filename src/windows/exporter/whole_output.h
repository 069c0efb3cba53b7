#pragma once

// quillmere-pattern.exe's files written whole or not at all: the bytes go
// to a new file in the same folder, reach the disk, and then take the name
// (MoveFileExW, replacing the old file), so that a reader finds the old file
// or the new one, never a part of either. "-" is standard output, whose
// bytes go as they are: no carriage return is put before a line feed.
//
//   WriteWholeOutput("Übergang Ж.pdf", pdf, why)  -> true
//   WriteWholeOutput("missing\\p.pdf", pdf, why)  -> false, why is
//       "cannot write missing\p.pdf: " and the system's words

#include <string>
#include <string_view>

namespace quillmere::windows_edition {

// The target's name in UTF-8, as the command line gave it.
bool WriteWholeOutput(const std::string& target, std::string_view content, std::string& why);

}  // namespace quillmere::windows_edition
