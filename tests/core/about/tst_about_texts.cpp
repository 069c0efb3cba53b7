/*
 * Checks each About text against the exact characters it must show, one table row per text.
 * PrintTo and RowName name each row after its name field.
 */
#include <ostream>
#include <string>
#include <vector>

#include "row_name.h"
#include "core/about/about_texts.h"
#include "quillmere/build_info.h"

using namespace quillmere;

namespace {

// shown is computed once, when the table is built; expected is the literal it must equal character
// for character.
struct TextRow {
    const char* name;
    std::string shown;
    std::string expected;
};

void PrintTo(const TextRow& row, std::ostream* os) { *os << row.name; }

std::vector<TextRow> TextRows() {
    return {
        {"caption of the application", AboutCaption(build_info::kTitle), "About Quillmere"},
        {"caption of another title", AboutCaption("Sheet Metal"), "About Sheet Metal"},
        {"caption of an empty title", AboutCaption(""), "About "},
        {"version of this build", VersionLine(build_info::kMajor, build_info::kMinor, build_info::kRevision),
         "Version 1.0.1"},
        {"version of numbers of several digits", VersionLine(12, 0, 345), "Version 12.0.345"},
        {"version of zeros", VersionLine(0, 0, 0), "Version 0.0.0"},
        {"description", AboutDescription(),
         "Written by Morvane\r\n\r\nInspired by \"Rolling Your Own Transitions\" in Tern Hollow Flight Notes, "
         "issue 47, May 12, 2004, the newsletter of Tern Hollow Rocketry."},
        {"author line", kAuthorLine, "Written by Morvane"},
        {"web site host", kWebSiteHost, "www.ternhollow-rocketry.example"},
        {"web site url", WebSiteUrl(), "http://www.ternhollow-rocketry.example"},
        {"system information unavailable", kSysInfoUnavailable, "System Information Is Unavailable At This Time"},
    };
}

class AboutTexts : public ::testing::TestWithParam<TextRow> {};

TEST_P(AboutTexts, ShowCharacterForCharacter) { EXPECT_EQ(GetParam().shown, GetParam().expected); }

INSTANTIATE_TEST_SUITE_P(Table, AboutTexts, ::testing::ValuesIn(TextRows()), quillmere::testing::RowName<TextRow>);

}  // namespace
