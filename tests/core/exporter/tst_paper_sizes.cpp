// The paper a Windows locale states by its number, as the core reads it
// for a file with no --paper.

#include <gtest/gtest.h>

#include <string>

#include "core/exporter/paper_sizes.h"
#include "row_name.h"

namespace {

using namespace quillmere;

struct NumberRow {
    std::string name;
    int number;
    const char* paper;
};

void PrintTo(const NumberRow& row, std::ostream* out) { *out << row.name; }

const NumberRow kNumberRows[] = {
    {"letter", 1, "letter"},   {"legal", 5, "legal"},
    {"a3", 8, "a3"},           {"a4", 9, "a4"},
    {"tabloid", 3, "tabloid"}, {"a5", 11, "a5"},
    {"a2", 66, "a2"},          {"a6", 70, "a6"},
    {"none given", 0, "a4"},   {"not a paper of the table", 2, "a4"},
    {"negative", -1, "a4"},
};

class PaperOfWindowsNumber : public ::testing::TestWithParam<NumberRow> {};

TEST_P(PaperOfWindowsNumber, IsTheTablesPaperOrElseA4) {
    const NumberRow& row = GetParam();
    EXPECT_EQ(PaperForWindowsNumber(row.number), *PaperFromName(row.paper));
}

INSTANTIATE_TEST_SUITE_P(Rows, PaperOfWindowsNumber, ::testing::ValuesIn(kNumberRows),
                         quillmere::testing::RowName<NumberRow>);

}  // namespace
