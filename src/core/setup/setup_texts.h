#pragma once

// The texts of our own that the Windows setup program and its uninstaller
// show; the rest of their pages are the installer system's own. The build
// writes them into the setup's script as !define lines (packaging/windows),
// so that the words live here with every other text.

#include <string>
#include <string_view>

namespace quillmere {

// Asked while the program runs, above Retry and Cancel:
// "Quillmere is running. Close it, then press Retry."
std::string RunningProgramText(std::string_view applicationTitle);

// A string as NSIS reads it between double quotes: "$" as "$$", a quote as
// "$\"", and a tab or line end as "$\t", "$\r", "$\n".
std::string NsisQuoted(std::string_view text);

// The include that the setup's script reads: a comment, then a line
// `!define NAME "text"` for each text, UTF-8 with its byte order mark so
// that NSIS reads it as UTF-8.
std::string SetupScriptDefines(std::string_view applicationTitle);

}  // namespace quillmere
