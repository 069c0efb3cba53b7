/*
 * Tests the page dialog's fixed texts and choices: which paper a language tag defaults to, the
 * names papers are shown by, the page controls and pictures with their readable names, and the
 * line that shows the remembered printer scale.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <string>
#include <string_view>

#include "core/page/page_texts.h"
#include "row_name.h"

namespace quillmere {
namespace {

struct LanguageRow {
    const char* name;
    std::string_view language;
    const char* paper;
    friend void PrintTo(const LanguageRow& row, std::ostream* os) { *os << row.name; }
};

// Letter goes to tags whose region is one of these rows' (US, CA, MX, PH, PR), found after any
// script and matched whatever its case or separator. Anything else gives A4, including a tag with
// no region or a numeric one.
const LanguageRow kLanguageRows[] = {
    {"United States", "en-US", "letter"},
    {"Canada in French", "fr-CA", "letter"},
    {"Mexico", "es-MX", "letter"},
    {"Philippines", "fil-PH", "letter"},
    {"region in lower case with an underscore", "en_us", "letter"},
    {"script before the region", "zh-Hant-PR", "letter"},
    {"Britain", "en-GB", "a4"},
    {"Germany", "de-DE", "a4"},
    {"a language alone", "en", "a4"},
    {"nothing", "", "a4"},
    {"a region of three digits is no Letter region", "es-419", "a4"},
};

class PaperForLanguageTable : public ::testing::TestWithParam<LanguageRow> {};

TEST_P(PaperForLanguageTable, ChoosesLetterWhereTheLocaleUsesIt) {
    EXPECT_EQ(PaperForLanguage(GetParam().language).Name, GetParam().paper);
}

INSTANTIATE_TEST_SUITE_P(Rows, PaperForLanguageTable, ::testing::ValuesIn(kLanguageRows),
                         testing::RowName<LanguageRow>);

TEST(PaperShownName, NamesPapersAsTheQuestionsDo) {
    EXPECT_EQ(PaperShownName(Paper::Letter()), "Letter");
    EXPECT_EQ(PaperShownName(Paper::A4()), "A4");
    EXPECT_EQ(PaperShownName(*PaperFromName("tabloid")), "Tabloid");
    EXPECT_EQ(PaperShownName(*PaperFromName("a3")), "A3");
}

TEST(PageControls, EachHasAnIdOnceAndEveryFieldANameToRead) {
    std::set<std::string_view> ids;
    for (const PageControl& control : PageControls()) {
        // insert's second is false for an id already seen, so a duplicate fails and names that id.
        EXPECT_TRUE(ids.insert(control.Id.Text()).second) << control.Id.Text();
        // Only headings may lack an accessible name, and only outputs may lack a caption.
        if (control.Is != PageControl::Kind::Heading) {
            EXPECT_FALSE(control.AccessibleName.empty()) << control.Id.Text();
        }
        if (control.Is != PageControl::Kind::Output) {
            EXPECT_FALSE(control.Caption.empty()) << control.Id.Text();
        }
    }
    // These ids must be present; other ids may be too.
    for (const std::string_view id : {"paper", "margin", "savePdf", "saveSvg", "saveDxf", "calibrate", "measuredAcross",
                                      "measuredDown", "rememberScale", "scaleShown", "forgetScale"}) {
        EXPECT_TRUE(ids.contains(id)) << id;
    }
}

TEST(PictureNames, NameEveryPictureTheWindowsShow) {
    std::set<std::string_view> named;
    for (const PictureName& picture : PictureNames()) {
        EXPECT_FALSE(picture.Name.empty()) << picture.Control.Text();
        named.insert(picture.Control.Text());
    }
    // The sets must match exactly, so a picture missing or an extra one fails.
    EXPECT_EQ(named, (std::set<std::string_view>{"Picture1", "Picture2", "picIcon"}));
}

TEST(ScaleShownText, SaysTheFactorsOrThatThereAreNone) {
    // The factors appear as given, with no padding to a fixed number of decimals.
    EXPECT_EQ(ScaleShownText(PrinterScale{1.0101, 0.99415}),
              "Printer scale: 1.0101 across the paper, 0.99415 along it");
    EXPECT_EQ(ScaleShownText(std::nullopt), "Printer scale: none remembered, printed as drawn");
}

}  // namespace
}  // namespace quillmere
