// The page's text read back whatever the font named its hyphen and space.

#include <gtest/gtest.h>

#include "row_name.h"
#include "sheet_check/page_text.h"

namespace quillmere::testing {
namespace {

// One case: name labels the test through RowName, Read is the text as read from the page, and
// Meant is what TextAsTyped must return for it.
struct TextRow {
    const char* name;
    std::string_view Read;
    std::string_view Meant;
};

// Soft hyphens, no-break spaces and U+2010 must become ASCII, while other non-ASCII letters such
// as U+2011 and a cut-off UTF-8 lead byte must come through unchanged.
const TextRow kRows[] = {
    {"plain text stays", "quillmere-pattern --remember-scale", "quillmere-pattern --remember-scale"},
    {"soft hyphens as a font names its hyphen", "quillmere\u00adpattern \u00ad\u00adremember\u00adscale",
     "quillmere-pattern --remember-scale"},
    {"no-break spaces as a font names its space", "\"C:\\Q\\quillmere\u00adpattern.exe\"\u00a0--scale-x\u00a0X",
     "\"C:\\Q\\quillmere-pattern.exe\" --scale-x X"},
    {"the Unicode hyphen", "r\u20101 and r\u20102", "r-1 and r-2"},
    {"other letters beside it stay", "\u03c6 14.0\u00ad\u00b0 \u2011", "\u03c6 14.0-\u00b0 \u2011"},
    {"a hyphen at the end", "quillmere\u00ad", "quillmere-"},
    {"a lone lead byte stays", "a\xc2", "a\xc2"},
    {"nothing", "", ""},
};

class PageText : public ::testing::TestWithParam<TextRow> {};

// The same check runs for every row.
TEST_P(PageText, ReadsEveryHyphenAndSpaceAsTyped) { EXPECT_EQ(TextAsTyped(GetParam().Read), GetParam().Meant); }

// Each row becomes its own test, named from the row's name.
INSTANTIATE_TEST_SUITE_P(Rows, PageText, ::testing::ValuesIn(kRows), RowName<TextRow>);

}  // namespace
}  // namespace quillmere::testing
