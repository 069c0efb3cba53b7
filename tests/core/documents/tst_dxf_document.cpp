// The pattern's DXF read back as its group codes and values: the header in
// each unit, the layers and linetypes, the entities of each kind on each
// layer, every piece's cut outline closed end to end at the exact radii, the
// pieces side by side, the texts in ASCII, and the bytes by hash.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <numbers>
#include <string>
#include <vector>

#include "byte_hash.h"
#include "core/documents/dxf_document.h"
#include "core/geometry/transition.h"
#include "row_name.h"

using namespace quillmere;

namespace {

// Used both as the distance at which CutLoops closes a loop and as the widest gap the cut test
// accepts.
constexpr double kEndToEnd = 1e-9;  // of the file's unit

// One group: the code line, read with atoi, and the value line after it.
struct GroupPair {
    int Code = 0;
    std::string Value;
};

// The file as code and value lines, each ended by a line feed alone.
std::vector<GroupPair> GroupPairs(const std::string& bytes) {
    std::vector<std::string> lines;
    std::size_t at = 0;
    while (at < bytes.size()) {
        const std::size_t end = bytes.find('\n', at);
        // A tail without a line feed is recorded as a failure and dropped.
        if (end == std::string::npos) {
            ADD_FAILURE() << "the last line has no line feed";
            break;
        }
        lines.push_back(bytes.substr(at, end - at));
        at = end + 1;
    }
    // Codes and values alternate, so an odd count means a missing line; the loop below drops an
    // unpaired last line.
    EXPECT_EQ(lines.size() % 2, 0u);
    std::vector<GroupPair> pairs;
    // atoi skips the leading spaces of a right-aligned code such as "  0".
    for (std::size_t k = 0; k + 1 < lines.size(); k += 2) pairs.push_back({std::atoi(lines[k].c_str()), lines[k + 1]});
    return pairs;
}

double Number(const std::string& text) {
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    // The whole text must be a number; on trailing text the expectation fails but the parsed
    // prefix is still returned.
    EXPECT_EQ(*end, '\0') << "not a number: " << text;
    return value;
}

// A record: from one code 0 to the next, with its values by code in order.
struct Record {
    // The value of the code 0 that opened the record, such as LINE or LAYER.
    std::string Kind;
    // A multimap keeps repeated codes, such as a linetype's two 49 values, in file order.
    std::multimap<int, std::string> Values;

    // The first value of the code, or an empty string when the record has none.
    std::string Text(int code) const {
        const auto found = Values.find(code);
        return found == Values.end() ? std::string() : found->second;
    }
    // An absent code gives an empty text, which Number accepts and reads as 0.
    double Real(int code) const { return Number(Text(code)); }
    // Every value of a repeated code in file order, e.g. a dash length and then a gap.
    std::vector<double> Reals(int code) const {
        std::vector<double> all;
        const auto [from, to] = Values.equal_range(code);
        for (auto it = from; it != to; ++it) all.push_back(Number(it->second));
        return all;
    }
};

struct Dxf {
    // The pairs after a code 9 variable name, up to the next code 9.
    std::map<std::string, std::vector<GroupPair>> Header;  // a variable's values
    std::vector<Record> Tables;                            // TABLE, its entries, ENDTAB
    std::vector<Record> Entities;
    std::vector<std::string> Sections;
    // Set only when an EOF group is the very last pair.
    bool EndsWithEof = false;
};

// Walks the pairs once, tracking the current section. SECTION and its code 2 name switch the
// section and ENDSEC leaves it. Header pairs go under their variable, and in TABLES or ENTITIES
// each code 0 starts a record that takes the pairs up to the next code 0.
Dxf Read(const std::string& bytes) {
    const std::vector<GroupPair> pairs = GroupPairs(bytes);
    Dxf dxf;
    std::string section;
    std::string variable;
    std::vector<Record>* records = nullptr;
    for (std::size_t k = 0; k < pairs.size(); ++k) {
        const GroupPair& pair = pairs[k];
        if (pair.Code == 0 && pair.Value == "SECTION") {
            // The name is the pair right after SECTION, consumed here; a SECTION that is the last
            // pair gives an empty name.
            section = k + 1 < pairs.size() ? pairs[++k].Value : "";
            dxf.Sections.push_back(section);
            // Any other section, such as BLOCKS, gets no record list, so its pairs are skipped.
            records = section == "TABLES" ? &dxf.Tables : section == "ENTITIES" ? &dxf.Entities : nullptr;
            continue;
        }
        if (pair.Code == 0 && pair.Value == "ENDSEC") {
            section.clear();
            records = nullptr;
            continue;
        }
        if (pair.Code == 0 && pair.Value == "EOF") {
            dxf.EndsWithEof = k + 1 == pairs.size();
            continue;
        }
        // Header pairs before any code 9 are kept under the empty variable name.
        if (section == "HEADER") {
            if (pair.Code == 9)
                variable = pair.Value;
            else
                dxf.Header[variable].push_back(pair);
        } else if (records) {
            // Pairs before a section's first code 0 have no record to join and are dropped.
            if (pair.Code == 0)
                records->push_back({pair.Value, {}});
            else if (!records->empty())
                records->back().Values.emplace(pair.Code, pair.Value);
        }
    }
    return dxf;
}

// Gives "(none)" for a missing variable or code, so a failing comparison shows that rather than a
// blank.
std::string HeaderValue(const Dxf& dxf, const std::string& variable, int code) {
    const auto found = dxf.Header.find(variable);
    if (found == dxf.Header.end()) return "(none)";
    for (const GroupPair& pair : found->second)
        if (pair.Code == code) return pair.Value;
    return "(none)";
}

// The entries of one table, by name.
std::map<std::string, Record> TableEntries(const Dxf& dxf, const std::string& table) {
    // Keyed by the entry's code 2 name; a repeated name keeps the last entry.
    std::map<std::string, Record> entries;
    // Tables are flat in the file: a TABLE record names its table by code 2, its entries follow as
    // records of that kind, and ENDTAB closes it.
    bool inside = false;
    for (const Record& record : dxf.Tables) {
        if (record.Kind == "TABLE")
            inside = record.Text(2) == table;
        else if (record.Kind == "ENDTAB")
            inside = false;
        else if (inside && record.Kind == table)
            entries[record.Text(2)] = record;
    }
    return entries;
}

// The entry count that the TABLE record declares under code 70, or -1 when the file has no such
// table.
int DeclaredEntries(const Dxf& dxf, const std::string& table) {
    for (const Record& record : dxf.Tables)
        if (record.Kind == "TABLE" && record.Text(2) == table) return std::atoi(record.Text(70).c_str());
    return -1;
}

// Counts entities of one kind on one layer, the layer being code 8.
int Count(const Dxf& dxf, const std::string& layer, const std::string& kind) {
    return int(std::count_if(dxf.Entities.begin(), dxf.Entities.end(),
                             [&](const Record& r) { return r.Kind == kind && r.Text(8) == layer; }));
}

struct Ends {
    Point A;
    Point B;
};

// A LINE's or ARC's two ends, an arc's from its centre, radius and angles.
Ends EndsOf(const Record& entity) {
    // A LINE runs from codes 10 and 20 to codes 11 and 21, and every other kind is read as an ARC
    // with radius 40 and angles 50 and 51 in degrees. For example, centre (1, 1), radius 2 and
    // angles 0 and 90 give ends (3, 1) and (1, 3).
    if (entity.Kind == "LINE") return {{entity.Real(10), entity.Real(20)}, {entity.Real(11), entity.Real(21)}};
    const Point centre{entity.Real(10), entity.Real(20)};
    const double radius = entity.Real(40);
    const auto at = [&](double degrees) {
        const double radians = degrees * std::numbers::pi / 180;
        return centre + Point{radius * std::cos(radians), radius * std::sin(radians)};
    };
    return {at(entity.Real(50)), at(entity.Real(51))};
}

double Apart(Point a, Point b) { return Line{a, b}.Length(); }

// The CUT entities in the file's order as closed loops, each entity's ends
// met by the next one's; the widest gap found.
struct Loops {
    std::vector<std::vector<Ends>> Each;
    double WidestGap = 0;
};

// Gathers the CUT entities' ends in file order and walks them as chains. Because a writer may
// store an entity's ends either way round, each next entity is entered by whichever of its ends is
// nearer the running point.
Loops CutLoops(const Dxf& dxf) {
    std::vector<Ends> cut;
    for (const Record& entity : dxf.Entities)
        if (entity.Text(8) == "CUT") cut.push_back(EndsOf(entity));
    Loops loops;
    std::size_t k = 0;
    while (k < cut.size()) {
        Ends first = cut[k];
        // The first entity's far end is the one its next meets.
        if (k + 1 < cut.size()) {
            const Ends& next = cut[k + 1];
            // If A is nearer the next entity than B is, the ends swap. First (0, 0) to (1, 0),
            // with the next entity starting at (0, 0), is then walked from (1, 0) to (0, 0).
            if (std::min(Apart(first.A, next.A), Apart(first.A, next.B)) <
                std::min(Apart(first.B, next.A), Apart(first.B, next.B)))
                std::swap(first.A, first.B);
        }
        std::vector<Ends> loop{first};
        Point at = first.B;
        for (++k; k < cut.size(); ++k) {
            const Ends& next = cut[k];
            // Entered at its A when that is no farther than its B, leaving the running point at
            // the other end.
            const bool forward = Apart(at, next.A) <= Apart(at, next.B);
            // Every join's gap is kept, so a step between ends that do not meet raises WidestGap
            // above kEndToEnd.
            loops.WidestGap = std::max(loops.WidestGap, forward ? Apart(at, next.A) : Apart(at, next.B));
            at = forward ? next.B : next.A;
            loop.push_back(next);
            // Being back at the first entity's start closes this loop; the next entity begins a
            // new one.
            if (Apart(at, first.A) <= kEndToEnd) {
                ++k;
                break;
            }
        }
        // The closing distance also counts; if the entities ran out first, it is the distance back
        // to the start, so an open outline fails the cut test.
        loops.WidestGap = std::max(loops.WidestGap, Apart(at, first.A));
        loops.Each.push_back(loop);
    }
    return loops;
}

struct Unit {
    const char* Name;
    double PerInch;
};
constexpr Unit kInch{"in", 1};
constexpr Unit kMillimetre{"mm", 25.4};
constexpr Unit kCentimetre{"cm", 2.54};

// Fields in the order the constants below give them positionally; by default one piece with the
// standard glue tab, no marks, in inches at scale 1.
struct Pattern {
    std::string name;
    double D1, D2, L;
    int Pieces = 1;
    double Tab = kGlueTabInches;
    bool Marks = false;
    Unit In = kInch;
    double Scale = 1;
};

struct Made {
    TransitionResult Result;
    PatternOutline Outline;
    PatternMarks Marks;
    CanvasOptions Options;
    std::string Bytes;
};

// Builds one DXF from the transition for the dimensions, its outline in the given pieces and tab,
// a values line, and canvas options in the pattern's unit and scale. ComputeTransition must give a
// result for the dimensions, as it is dereferenced.
Made Make(const Pattern& pattern) {
    Made made;
    made.Result = *ComputeTransition(pattern.D1, pattern.D2, pattern.L);
    made.Outline =
        MakePatternOutline(made.Result.Theta, made.Result.R1Shown, made.Result.R2Shown, pattern.Pieces, pattern.Tab);
    // The values line reads D1 1 in for every pattern; the texts test and the byte hashes are
    // taken with this exact string.
    made.Marks.Values =
        "D1 1 in   \u03c6 " + made.Result.PhiText + "\u00b0   \u03b8 " + made.Result.ThetaText + "\u00b0";
    made.Marks.Unit = pattern.In.Name;
    made.Marks.UnitsPerInch = pattern.In.PerInch;
    made.Options.Unit = pattern.In.Name;
    made.Options.UnitsPerInch = pattern.In.PerInch;
    made.Options.ScaleX = made.Options.ScaleY = pattern.Scale;
    made.Options.Marks = pattern.Marks ? &made.Marks : nullptr;
    made.Options.Title = "Transition pattern";
    made.Bytes = PatternDxf(made.Outline, made.Options);
    return made;
}

// ---------------------------------------------------------------------------

struct UnitRow {
    std::string name;
    Unit In;
    // The header's $INSUNITS and $MEASUREMENT codes the row expects for its unit.
    int InsUnits;
    int Measurement;
    friend void PrintTo(const UnitRow& row, std::ostream* os) { *os << row.name; }
};

class DxfHeader : public ::testing::TestWithParam<UnitRow> {};

TEST_P(DxfHeader, NamesTheReleaseTheUnitAndTheCanvas) {
    const UnitRow& row = GetParam();
    const Made made = Make({"", 1, 2, 2, 1, kGlueTabInches, false, row.In});
    const Dxf dxf = Read(made.Bytes);
    // Codes are written right-aligned in three characters, so the file opens with the HEADER
    // section's SECTION group.
    EXPECT_EQ(made.Bytes.substr(0, 18), "  0\nSECTION\n  2\nHE");
    EXPECT_TRUE(dxf.EndsWithEof);
    EXPECT_EQ(made.Bytes.substr(made.Bytes.size() - 8), "  0\nEOF\n");
    // Lines end in a line feed alone.
    EXPECT_EQ(made.Bytes.find('\r'), std::string::npos);
    // Rejects NUL and, where char is signed, every byte from 0x80 up.
    EXPECT_TRUE(std::all_of(made.Bytes.begin(), made.Bytes.end(), [](char c) { return c > 0; })) << "ASCII only";
    EXPECT_EQ(dxf.Sections, (std::vector<std::string>{"HEADER", "TABLES", "BLOCKS", "ENTITIES"}));

    EXPECT_EQ(HeaderValue(dxf, "$ACADVER", 1), "AC1009");
    EXPECT_EQ(HeaderValue(dxf, "$INSUNITS", 70), std::to_string(row.InsUnits));
    EXPECT_EQ(HeaderValue(dxf, "$MEASUREMENT", 70), std::to_string(row.Measurement));
    EXPECT_EQ(HeaderValue(dxf, "$EXTMIN", 10), "0");
    EXPECT_EQ(HeaderValue(dxf, "$EXTMIN", 20), "0");
    const Rect& bounds = made.Outline.Bounds;
    // The canvas is the outline's bounds plus 0.5 in, in the file's unit: bounds of 10 by 4 in
    // give 266.7 by 114.3 in millimetres.
    EXPECT_NEAR(Number(HeaderValue(dxf, "$EXTMAX", 10)), (bounds.Width() + 0.5) * row.In.PerInch, 1e-9);
    EXPECT_NEAR(Number(HeaderValue(dxf, "$EXTMAX", 20)), (bounds.Height() + 0.5) * row.In.PerInch, 1e-9);

    // The fold's dash and gap of the other files, in the file's unit.
    const std::map<std::string, Record> linetypes = TableEntries(dxf, "LTYPE");
    ASSERT_TRUE(linetypes.count("DASHED"));
    const Record& dashed = linetypes.at("DASHED");
    EXPECT_EQ(dashed.Text(72), "65");
    EXPECT_EQ(dashed.Text(73), "2");
    // A pattern length of 0.18 in is the 0.12 in dash plus the 0.06 in gap, with the gap written
    // negative: in millimetres, 4.572, 3.048 and -1.524.
    EXPECT_NEAR(dashed.Real(40), 0.18 * row.In.PerInch, 1e-12);
    const std::vector<double> pieces = dashed.Reals(49);
    ASSERT_EQ(pieces.size(), 2u);
    EXPECT_NEAR(pieces[0], 0.12 * row.In.PerInch, 1e-12);
    EXPECT_NEAR(pieces[1], -0.06 * row.In.PerInch, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(Units, DxfHeader,
                         ::testing::Values(UnitRow{"inches", kInch, 1, 0}, UnitRow{"millimetres", kMillimetre, 4, 1},
                                           UnitRow{"centimetres", kCentimetre, 5, 1}),
                         quillmere::testing::RowName<UnitRow>);

// Each table declares under code 70 as many entries as it holds. The layer table holds exactly
// four layers, each with its colour (62), linetype (6) and zero flags (70).
TEST(DxfTables, HoldTheLayersEachWithItsColourAndLinetype) {
    const Dxf dxf = Read(Make({"", 1, 2, 2}).Bytes);
    const std::map<std::string, Record> layers = TableEntries(dxf, "LAYER");
    EXPECT_EQ(DeclaredEntries(dxf, "LAYER"), int(layers.size()));
    EXPECT_EQ(DeclaredEntries(dxf, "LTYPE"), int(TableEntries(dxf, "LTYPE").size()));
    EXPECT_EQ(DeclaredEntries(dxf, "STYLE"), int(TableEntries(dxf, "STYLE").size()));
    const std::map<std::string, std::pair<std::string, std::string>> expected{{"0", {"7", "CONTINUOUS"}},
                                                                              {"CUT", {"7", "CONTINUOUS"}},
                                                                              {"FOLD", {"5", "DASHED"}},
                                                                              {"MARKS", {"3", "CONTINUOUS"}}};
    ASSERT_EQ(layers.size(), expected.size());
    for (const auto& [name, look] : expected) {
        ASSERT_TRUE(layers.count(name)) << name;
        EXPECT_EQ(layers.at(name).Text(62), look.first) << name;
        EXPECT_EQ(layers.at(name).Text(6), look.second) << name;
        EXPECT_EQ(layers.at(name).Text(70), "0") << name;
    }
    EXPECT_TRUE(TableEntries(dxf, "LTYPE").count("CONTINUOUS"));
    EXPECT_TRUE(TableEntries(dxf, "STYLE").count("STANDARD"));
}

// ---------------------------------------------------------------------------

struct EntityRow {
    std::string name;
    Pattern Of;
    // Expected counts of LINE and ARC on CUT, LINE on FOLD, and LINE and TEXT on MARKS.
    int CutLines, CutArcs, Folds, MarkLines, Texts;
    friend void PrintTo(const EntityRow& row, std::ostream* os) { *os << row.name; }
};

class DxfEntities : public ::testing::TestWithParam<EntityRow> {};

TEST_P(DxfEntities, ArePerLayerAsTheSvgDrawsThem) {
    const EntityRow& row = GetParam();
    const Dxf dxf = Read(Make(row.Of).Bytes);
    EXPECT_EQ(Count(dxf, "CUT", "LINE"), row.CutLines);
    EXPECT_EQ(Count(dxf, "CUT", "ARC"), row.CutArcs);
    EXPECT_EQ(Count(dxf, "FOLD", "LINE"), row.Folds);
    EXPECT_EQ(Count(dxf, "MARKS", "LINE"), row.MarkLines);
    EXPECT_EQ(Count(dxf, "MARKS", "TEXT"), row.Texts);
    // The sum shows that no entity lies on any other layer or is of any other kind.
    EXPECT_EQ(int(dxf.Entities.size()), row.CutLines + row.CutArcs + row.Folds + row.MarkLines + row.Texts);
}

TEST_P(DxfEntities, CutEachPieceAsOneClosedLoopAtTheExactRadii) {
    const EntityRow& row = GetParam();
    const Made made = Make(row.Of);
    const Dxf dxf = Read(made.Bytes);
    const Loops loops = CutLoops(dxf);
    // One closed loop per piece.
    EXPECT_EQ(int(loops.Each.size()), row.Of.Pieces);
    EXPECT_LE(loops.WidestGap, kEndToEnd);

    // Radii are written in the file's unit times the print scale: an R2Shown of 3 in at scale 1.02
    // in centimetres is 7.7724.
    const double factor = row.Of.Scale * row.Of.In.PerInch;
    std::vector<double> expected;
    for (int k = 0; k < row.Of.Pieces; ++k) {
        // A cone, with R1Shown 0, has no inner arc.
        if (made.Result.R1Shown > 0) expected.push_back(made.Result.R1Shown * factor);
        expected.push_back(made.Result.R2Shown * factor);
    }
    std::vector<double> radii;
    for (const Record& entity : dxf.Entities)
        if (entity.Kind == "ARC") radii.push_back(entity.Real(40));
    // Sorted, so the arcs may come in any order.
    std::sort(expected.begin(), expected.end());
    std::sort(radii.begin(), radii.end());
    ASSERT_EQ(radii.size(), expected.size());
    for (std::size_t k = 0; k < radii.size(); ++k) EXPECT_NEAR(radii[k], expected[k], 1e-9);
}

TEST_P(DxfEntities, LieOnTheCanvasWithTheTextsEightPointsHigh) {
    const EntityRow& row = GetParam();
    const Dxf dxf = Read(Make(row.Of).Bytes);
    const double width = Number(HeaderValue(dxf, "$EXTMAX", 10));
    const double height = Number(HeaderValue(dxf, "$EXTMAX", 20));
    // Lines must keep a 0.25 in margin inside the extents; arcs and texts are not placed by this
    // test.
    const double margin = 0.25 * row.Of.In.PerInch;
    for (const Record& entity : dxf.Entities) {
        if (entity.Kind == "TEXT") {
            // Eight points is 8/72 in, e.g. 2.8222 mm.
            EXPECT_NEAR(entity.Real(40), 8.0 / 72 * row.Of.In.PerInch, 1e-9);
            continue;
        }
        if (entity.Kind != "LINE") continue;
        for (const Point end : {EndsOf(entity).A, EndsOf(entity).B}) {
            EXPECT_GE(end.X, margin - 1e-9);
            EXPECT_LE(end.X, width - margin + 1e-9);
            EXPECT_GE(end.Y, margin - 1e-9);
            EXPECT_LE(end.Y, height - margin + 1e-9);
        }
    }
}

const Pattern kOnePiece{"one piece", 1, 2, 2};
const Pattern kThreePieces{"three pieces", 1, 2, 2, 3};
const Pattern kNoTab{"no tab", 1, 2, 2, 1, 0};
const Pattern kCone{"D1 0", 0, 2, 2};
const Pattern kMarks{"marks", 1, 2, 2, 1, kGlueTabInches, true};
const Pattern kMarkedPiecesInMm{"marks 3 pieces mm", 1, 12, 10, 3, kGlueTabInches, true, kMillimetre};
const Pattern kScaledInCm{"scale 1 02 cm", 1, 3, 0.5, 1, kGlueTabInches, false, kCentimetre, 1.02};
// Radii of some 4 m: the digits written still close the outline.
const Pattern kLargeInMm{"large mm", 40, 100, 100, 1, kGlueTabInches, false, kMillimetre};

INSTANTIATE_TEST_SUITE_P(Patterns, DxfEntities,
                         ::testing::Values(
                             // Out along the start edge, the outer arc, back along the tab's edge,
                             // the inner arc home.
                             EntityRow{"one piece", kOnePiece, 2, 2, 1, 0, 0},
                             EntityRow{"three pieces labelled", kThreePieces, 6, 6, 3, 0, 3},
                             EntityRow{"no tab no fold", kNoTab, 2, 2, 0, 0, 0},
                             // A cone: no inner arc; the tab ends square across at the apex.
                             EntityRow{"D1 0 no inner arc", kCone, 3, 1, 1, 0, 0},
                             // Two chords, their texts and the values.
                             EntityRow{"marks", kMarks, 2, 2, 1, 2, 3},
                             EntityRow{"marks 3 pieces mm", kMarkedPiecesInMm, 6, 6, 3, 6, 3 + 6 + 1},
                             EntityRow{"scale 1 02 cm", kScaledInCm, 2, 2, 1, 0, 0},
                             EntityRow{"large mm", kLargeInMm, 2, 2, 1, 0, 0}),
                         quillmere::testing::RowName<EntityRow>);

// ---------------------------------------------------------------------------

TEST(DxfPieces, LieSideBySideLeftToRight) {
    const Dxf dxf = Read(Make(kThreePieces).Bytes);
    const Loops loops = CutLoops(dxf);
    ASSERT_EQ(loops.Each.size(), 3u);
    // Starting from 0, the first piece must lie wholly right of x = 0, and each later one wholly
    // right of the one before.
    double right = 0;
    for (const std::vector<Ends>& loop : loops.Each) {
        double low = HUGE_VAL, high = -HUGE_VAL;
        for (const Ends& ends : loop)
            for (const Point end : {ends.A, ends.B}) {
                low = std::min(low, end.X);
                high = std::max(high, end.X);
            }
        EXPECT_GT(low, right);
        right = high;
    }
}

TEST(DxfTexts, AreAsciiWithTheDegreeSignAndGreekLettersEscaped) {
    const Made made = Make(kMarks);
    const Dxf dxf = Read(made.Bytes);
    std::vector<std::string> texts;
    for (const Record& entity : dxf.Entities)
        if (entity.Kind == "TEXT") texts.push_back(entity.Text(1));
    // With marks: two chord texts and then the values line.
    ASSERT_EQ(texts.size(), 3u);
    // The Greek letters go out as \U+ code points and the degree sign as %%d.
    EXPECT_EQ(texts[2],
              "D1 1 in   \\U+03C6 " + made.Result.PhiText + "%%d   \\U+03B8 " + made.Result.ThetaText + "%%d");
    EXPECT_EQ(texts[0], ChordText(made.Outline.Pieces[0].Chords[0], made.Marks));
}

// Two builds in one process give identical bytes.
TEST(DxfBytes, AreTheSameOnEveryRun) { EXPECT_EQ(Make(kMarkedPiecesInMm).Bytes, Make(kMarkedPiecesInMm).Bytes); }

struct HashRow {
    std::string name;
    Pattern Of;
    std::string Hash;  // of the file's bytes
    friend void PrintTo(const HashRow& row, std::ostream* os) { *os << row.name; }
};

class DxfDocuments : public ::testing::TestWithParam<HashRow> {};

// Compares the 64-bit FNV-1a hash of the bytes; any change to the writer's output changes these
// values, which then have to be taken anew.
TEST_P(DxfDocuments, HaveTheSameBytesOnEveryEdition) {
    EXPECT_EQ(quillmere::testing::ByteHash(Make(GetParam().Of).Bytes), GetParam().Hash);
}

INSTANTIATE_TEST_SUITE_P(Hashes, DxfDocuments,
                         ::testing::Values(HashRow{"one piece", kOnePiece, "08b7e17618f5d72e"},
                                           HashRow{"three pieces", kThreePieces, "b4b3a439137b6f5c"},
                                           HashRow{"no tab", kNoTab, "146eeecaefc00174"},
                                           HashRow{"D1 0", kCone, "627eeb401ddebdc8"},
                                           HashRow{"marks", kMarks, "62ab9f0a422942da"},
                                           HashRow{"marks 3 pieces mm", kMarkedPiecesInMm, "6e968dc804033880"},
                                           HashRow{"scale 1 02 cm", kScaledInCm, "9cc45fdd5aca9fcc"},
                                           HashRow{"large mm", kLargeInMm, "9e741958a1a6d57e"}),
                         quillmere::testing::RowName<HashRow>);

}  // namespace
