/*
 * Checks the texts the setup script is built from: the running-program message for any title, and
 * the quoting of strings for NSIS. Quoting doubles each dollar, escapes quotes, tabs and line ends
 * with a dollar and backslash, and passes other bytes through unchanged. The define file puts a
 * fixed first line before the quoted message. Each row's text is computed when the suite is
 * instantiated and only compared in the test.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "core/setup/setup_texts.h"
#include "quillmere/build_info.h"
#include "row_name.h"

using namespace quillmere;

namespace {

struct TextRow {
    const char* name;
    std::string shown;
    std::string expected;
};

// Prints only the row's name, so a failing row is reported by its description rather than by
// gtest's dump of the struct's bytes.
void PrintTo(const TextRow& row, std::ostream* os) { *os << row.name; }

// Each row is built here, before any test runs. The last row shows the title quoted inside the
// define, so "Cash$" appears as "Cash$$".
std::vector<TextRow> TextRows() {
    return {
        {"running program of the application", RunningProgramText(build_info::kTitle),
         "Quillmere is running. Close it, then press Retry."},
        {"running program of another title", RunningProgramText("Sheet Metal"),
         "Sheet Metal is running. Close it, then press Retry."},
        {"quoted plain text", NsisQuoted("Close it."), "\"Close it.\""},
        {"quoted empty text", NsisQuoted(""), "\"\""},
        {"quoted dollar, which NSIS reads as a variable", NsisQuoted("$INSTDIR costs $5"), "\"$$INSTDIR costs $$5\""},
        {"quoted quotes", NsisQuoted("say \"Retry\""), "\"say $\\\"Retry$\\\"\""},
        {"quoted tab and line ends", NsisQuoted("a\tb\r\nc"), "\"a$\\tb$\\r$\\nc\""},
        {"quoted UTF-8 as it is", NsisQuoted("Ordner \xe7\x81\xab \xc3\x9c"), "\"Ordner \xe7\x81\xab \xc3\x9c\""},
        {"script defines of the application", SetupScriptDefines(build_info::kTitle),
         "\xEF\xBB\xBF; The setup program's own texts, written by the build from the program's texts.\n"
         "!define RUNNING_TEXT \"Quillmere is running. Close it, then press Retry.\"\n"},
        {"script defines of a title with a dollar", SetupScriptDefines("Cash$"),
         "\xEF\xBB\xBF; The setup program's own texts, written by the build from the program's texts.\n"
         "!define RUNNING_TEXT \"Cash$$ is running. Close it, then press Retry.\"\n"},
    };
}

class SetupTexts : public ::testing::TestWithParam<TextRow> {};

// Comparing the two strings whole catches a missing or extra escape anywhere, including in the
// surrounding quotes.
TEST_P(SetupTexts, AreAsShown) { EXPECT_EQ(GetParam().shown, GetParam().expected); }

INSTANTIATE_TEST_SUITE_P(Rows, SetupTexts, ::testing::ValuesIn(TextRows()), quillmere::testing::RowName<TextRow>);

}  // namespace
