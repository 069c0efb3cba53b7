/*
 * Builds the setup program's own texts and the NSIS include that carries them. RunningProgramText
 * makes the sentence, NsisQuoted escapes it for a double-quoted NSIS string, and
 * SetupScriptDefines puts the escaped text into one !define line after a comment line.
 */
#include "core/setup/setup_texts.h"

namespace quillmere {

std::string RunningProgramText(std::string_view applicationTitle) {
    return std::string(applicationTitle) + " is running. Close it, then press Retry.";
}

// Each character is escaped on its own. For example, the text say "hi" comes out as "say
// $\"hi$\"", with the outer quotes added around the whole.
std::string NsisQuoted(std::string_view text) {
    std::string quoted = "\"";
    for (const char c : text) {
        switch (c) {
            case '$':
                quoted += "$$";
                break;
            case '"':
                quoted += "$\\\"";
                break;
            case '\t':
                quoted += "$\\t";
                break;
            case '\r':
                quoted += "$\\r";
                break;
            case '\n':
                quoted += "$\\n";
                break;
            default:
                quoted += c;
        }
    }
    return quoted + "\"";
}

std::string SetupScriptDefines(std::string_view applicationTitle) {
    return "\xEF\xBB\xBF; The setup program's own texts, written by the build from the program's texts.\n"
           "!define RUNNING_TEXT " +
           NsisQuoted(RunningProgramText(applicationTitle)) + "\n";
}

}  // namespace quillmere
