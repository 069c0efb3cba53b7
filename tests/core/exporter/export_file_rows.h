/*
 * Two tables of command-line runs, each built once on its first call as a function-local static
 * vector and handed back by const reference, so every caller reads the same rows and nothing is
 * copied. A file row pairs its arguments with an output name that the caller adds through -o, the
 * hash expected of that file's bytes, and the exact text of both output streams. A refusal row
 * pairs complete arguments with the exit status and the error text alone. Rows are aggregates
 * filled in field order, so each brace list must follow its struct's fields.
 */
#pragma once

// quillmere-pattern's runs that both editions must give alike: the files
// each row writes, as the hash of their bytes, with what the program says
// and its exit status, and the refusals, each with its words. The Linux
// program's tests and the Windows program's tests under Wine run the same
// rows, so that a file that differs between them fails one or the other.
// Every row names its paper, so that no locale's paper enters.

#include <string>
#include <vector>

namespace quillmere::testing {

// Filled by brace lists in field order. Since file, hash, out and err are all strings, swapping
// two fields, or two values within a row, still compiles and only shows up as a failing
// comparison.
struct ExportFileRow {
    // Label of the row; no two rows of this table share one.
    std::string name;
    // The first three entries are D1, D2 and L, which the output echoes back, and the options
    // follow them. The calibration rows take no entries, only options.
    std::vector<std::string> arguments;  // without -o FILE
    // Its extension picks the format: upper.PDF shows an upper-case extension accepted, with the
    // name echoed in the last output line exactly as given. No two rows write the same name.
    std::string file;                    // written with -o in the working folder
    // Rows that must write the same bytes share a hash. For example, diameters swapped, given as 2
    // 1 2, expects 45ee280ccb86c42f, like one page PDF on letter given as 1 2 2. PDF at given
    // factors prints the same text as that row but has its own hash, so scaling shows only in the
    // file.
    std::string hash;                    // ByteHash of the file
    // Each non-empty string ends with its newline. err is empty in every row but diameters
    // swapped, which still writes its file while warning that it took the diameters in order.
    // Worked numbers: with --unit cm and --thickness 0.05, D1 2.5 and D2 5 are echoed as 2.55 and
    // 5.05. With --tab 0 the size line drops its (plus tab).
    std::string out, err;                // as said, with the file named as given
};

// Built on the first call and kept for the rest of the program. The returned reference stays
// valid, and every call returns the same vector.
inline const std::vector<ExportFileRow>& ExportFileRows() {
    // A function-local static is initialized once even when several threads make the first call
    // together, as the language guarantees.
    static const std::vector<ExportFileRow> rows = {
        {"one page PDF on letter",
         {"1", "2", "2", "--paper", "letter"},
         "p.pdf",
         "45ee280ccb86c42f",
         "D1 1\n"
         "D2 2\n"
         "L 2\n"
         "\u03c6 14.0\n"
         "\u03b8 87.3\n"
         "r1 2.06\n"
         "r2 4.12\n"
         "Approximate transition size is 5.7\"W X 2.6\"H (plus tab).\n"
         "1 sheet of letter paper, landscape, 1 row by 1 column, to p.pdf\n",
         ""},
        {"one page PDF on a4 in upper case",
         {"1", "2", "2", "--paper", "A4"},
         "upper.PDF",
         "d6cc780b5513c04c",
         "D1 1\n"
         "D2 2\n"
         "L 2\n"
         "\u03c6 14.0\n"
         "\u03b8 87.3\n"
         "r1 2.06\n"
         "r2 4.12\n"
         "Approximate transition size is 5.7\"W X 2.6\"H (plus tab).\n"
         "1 sheet of a4 paper, landscape, 1 row by 1 column, to upper.PDF\n",
         ""},
        {"tiled PDF on a4 with marks",
         {"4", "16", "8", "--paper", "a4", "--marks"},
         "t.pdf",
         "92bc454db7cf1356",
         "D1 4\n"
         "D2 16\n"
         "L 8\n"
         "\u03c6 36.9\n"
         "\u03b8 216.0\n"
         "r1 3.33\n"
         "r2 13.33\n"
         "Approximate transition size is 26.7\"W X 17.4\"H (plus tab).\n"
         "10 sheets of a4 paper, portrait, 2 rows by 5 columns, after a page with their layout, to t.pdf\n",
         ""},
        {"roll PDF",
         {"4", "16", "8", "--roll", "24in"},
         "r.pdf",
         "a2ad3a39bdd0ee5a",
         "D1 4\n"
         "D2 16\n"
         "L 8\n"
         "\u03c6 36.9\n"
         "\u03b8 216.0\n"
         "r1 3.33\n"
         "r2 13.33\n"
         "Approximate transition size is 26.7\"W X 17.4\"H (plus tab).\n"
         "1 sheet of a roll 24in wide cut 27.49 in long, turned, 1 row by 1 column, to r.pdf\n",
         ""},
        {"roll PDF of a narrow roll in mm",
         {"1", "10", "2", "--roll", "300mm"},
         "n.pdf",
         "859c353f87365d35",
         "D1 1\n"
         "D2 10\n"
         "L 2\n"
         "\u03c6 66.0\n"
         "\u03b8 329.0\n"
         "r1 0.55\n"
         "r2 5.47\n"
         "Approximate transition size is 10.9\"W X 10.7\"H (plus tab).\n"
         "1 sheet of a roll 300mm wide cut 11.93 in long, upright, 1 row by 1 column, to n.pdf\n",
         ""},
        {"PDF in pieces in mm",
         {"25", "50", "30", "--unit", "mm", "--pieces", "4", "--paper", "a4"},
         "g.pdf",
         "a7de67ae7a2ac7e7",
         "D1 25\n"
         "D2 50\n"
         "L 30\n"
         "\u03c6 22.6\n"
         "\u03b8 138.5\n"
         "r1 32.5\n"
         "r2 65.0\n"
         "Approximate transition size is 121.6 mm W X 53.5 mm H (plus tab).\n"
         "1 sheet of a4 paper, landscape, 1 row by 1 column, to g.pdf\n",
         ""},
        {"PDF with a wide tab on legal",
         {"1", "2", "2", "--tab", "0.5", "--paper", "legal"},
         "tab.pdf",
         "bcf97379846981b1",
         "D1 1\n"
         "D2 2\n"
         "L 2\n"
         "\u03c6 14.0\n"
         "\u03b8 87.3\n"
         "r1 2.06\n"
         "r2 4.12\n"
         "Approximate transition size is 5.7\"W X 2.6\"H (plus tab).\n"
         "1 sheet of legal paper, landscape, 1 row by 1 column, to tab.pdf\n",
         ""},
        {"PDF without a tab on a3",
         {"1", "2", "2", "--tab", "0", "--paper", "a3"},
         "notab.pdf",
         "00a8fd4198c39da2",
         "D1 1\n"
         "D2 2\n"
         "L 2\n"
         "\u03c6 14.0\n"
         "\u03b8 87.3\n"
         "r1 2.06\n"
         "r2 4.12\n"
         "Approximate transition size is 5.7\"W X 2.6\"H.\n"
         "1 sheet of a3 paper, landscape, 1 row by 1 column, to notab.pdf\n",
         ""},
        {"PDF for a material's thickness in cm",
         {"2.5", "5", "5", "--unit", "cm", "--thickness", "0.05", "--paper", "a4"},
         "thick.pdf",
         "73e72f69778aed5f",
         "D1 2.55\n"
         "D2 5.05\n"
         "L 5\n"
         "\u03c6 14.0\n"
         "\u03b8 87.3\n"
         "r1 5.26\n"
         "r2 10.41\n"
         "Approximate transition size is 14.4 cm W X 6.6 cm H (plus tab).\n"
         "Drawn for material 0.05 cm thick, at its mid-thickness: D1 and D2 are the diameters it wraps plus 0.05 cm\n"
         "1 sheet of a4 paper, landscape, 1 row by 1 column, to thick.pdf\n",
         ""},
        {"PDF on a paper of the user's size",
         {"3", "6", "4", "--paper", "24x36in"},
         "custom.pdf",
         "988b972ab0d6fefe",
         "D1 3\n"
         "D2 6\n"
         "L 4\n"
         "\u03c6 20.6\n"
         "\u03b8 126.4\n"
         "r1 4.27\n"
         "r2 8.54\n"
         "Approximate transition size is 15.2\"W X 6.6\"H (plus tab).\n"
         "1 sheet of 24x36in paper, landscape, 1 row by 1 column, to custom.pdf\n",
         ""},
        {"PDF at given factors",
         {"1", "2", "2", "--paper", "letter", "--scale-x", "1.02", "--scale-y", "0.98"},
         "scaled.pdf",
         "aa601136e473f7be",
         "D1 1\n"
         "D2 2\n"
         "L 2\n"
         "\u03c6 14.0\n"
         "\u03b8 87.3\n"
         "r1 2.06\n"
         "r2 4.12\n"
         "Approximate transition size is 5.7\"W X 2.6\"H (plus tab).\n"
         "1 sheet of letter paper, landscape, 1 row by 1 column, to scaled.pdf\n",
         ""},
        {"diameters swapped",
         {"2", "1", "2", "--paper", "letter"},
         "swapped.pdf",
         "45ee280ccb86c42f",
         "D1 1\n"
         "D2 2\n"
         "L 2\n"
         "\u03c6 14.0\n"
         "\u03b8 87.3\n"
         "r1 2.06\n"
         "r2 4.12\n"
         "Approximate transition size is 5.7\"W X 2.6\"H (plus tab).\n"
         "1 sheet of letter paper, landscape, 1 row by 1 column, to swapped.pdf\n",
         "quillmere-pattern: D1 2 is larger than D2 1: taken as D1 1 and D2 2\n"},
        {"calibration sheet on a4",
         {"--calibrate", "--paper", "a4"},
         "c.pdf",
         "e276dea8a1a95cab",
         "Calibration sheet with a bar of 150 mm across and one of 190 mm down, on a4 paper, to c.pdf\n",
         ""},
        {"calibration sheet at factors on letter",
         {"--calibrate", "--paper", "letter", "--scale-x", "1.01", "--scale-y", "0.99"},
         "cs.pdf",
         "dfb2c8835060eeff",
         "Calibration sheet with a bar of 160 mm across and one of 170 mm down, on letter paper, to cs.pdf\n",
         ""},
        {"SVG with marks in pieces",
         {"1", "2", "0.01", "--pieces", "3", "--marks"},
         "s.svg",
         "1a1db383efa5f707",
         "D1 1\n"
         "D2 2\n"
         "L 0.01\n"
         "\u03c6 88.9\n"
         "\u03b8 359.9\n"
         "r1 0.5\n"
         "r2 1.0\n"
         "Approximate transition size is 2.0\"W X 2.0\"H (plus tab).\n"
         "One canvas of 6.49 by 1.5 in, 3 pieces, to s.svg\n",
         ""},
        {"SVG in cm for a thickness",
         {"2.5", "5", "5", "--unit", "cm", "--thickness", "0.1"},
         "c.svg",
         "a18f45995392e86a",
         "D1 2.6\n"
         "D2 5.1\n"
         "L 5\n"
         "\u03c6 14.0\n"
         "\u03b8 87.3\n"
         "r1 5.36\n"
         "r2 10.51\n"
         "Approximate transition size is 14.5 cm W X 6.6 cm H (plus tab).\n"
         "Drawn for material 0.1 cm thick, at its mid-thickness: D1 and D2 are the diameters it wraps plus 0.1 cm\n"
         "One canvas of 16.23 by 8.37 cm, 1 piece, to c.svg\n",
         ""},
        {"SVG at given factors",
         {"1", "2", "2", "--scale-x", "1.1", "--scale-y", "0.9"},
         "f.svg",
         "98711e883c3768da",
         "D1 1\n"
         "D2 2\n"
         "L 2\n"
         "\u03c6 14.0\n"
         "\u03b8 87.3\n"
         "r1 2.06\n"
         "r2 4.12\n"
         "Approximate transition size is 5.7\"W X 2.6\"H (plus tab).\n"
         "One canvas of 6.96 by 3.03 in, 1 piece, to f.svg\n",
         ""},
        {"DXF in mm with marks",
         {"25", "50", "50", "--unit", "mm", "--marks"},
         "d.dxf",
         "55742296d7596597",
         "D1 25\n"
         "D2 50\n"
         "L 50\n"
         "\u03c6 14.0\n"
         "\u03b8 87.3\n"
         "r1 51.54\n"
         "r2 103.08\n"
         "Approximate transition size is 142.3 mm W X 65.8 mm H (plus tab).\n"
         "One canvas of 159.47 by 83.16 mm, 1 piece, to d.dxf\n",
         ""},
        {"DXF in pieces without a tab",
         {"1", "2", "2", "--pieces", "2", "--tab", "0"},
         "p.dxf",
         "fe562756426bf6b0",
         "D1 1\n"
         "D2 2\n"
         "L 2\n"
         "\u03c6 14.0\n"
         "\u03b8 87.3\n"
         "r1 2.06\n"
         "r2 4.12\n"
         "Approximate transition size is 5.7\"W X 2.6\"H.\n"
         "One canvas of 6.88 by 2.71 in, 2 pieces, to p.dxf\n",
         ""},
    };
    // A reference to the static, so the many strings of the rows are not copied on each call.
    return rows;
}

// Refused before anything is written: no file is left in the folder.
struct ExportRefusalRow {
    // Label of the row; names are distinct within this table.
    std::string name;
    // Given whole, with -o FILE included where the row needs it. no entries and no output leave it
    // out, since the refusal each one tests concerns what is missing; the other rows name a file
    // so that only their own fault is refused.
    std::vector<std::string> arguments;
    // The expected exit status, 1 or 2 in these rows. Every row of status 1 ends its error without
    // the help hint. Rows of status 2 mostly add the line Try quillmere-pattern --help., but tab
    // too wide and DXF at factors that differ do not.
    int status;
    // Exact standard error text, with its final newline; a refusal row has no field for standard
    // output. Worked example: with 1 2 2, --tab 5 is refused saying at most 2.06 in fits, the same
    // figure that the file rows print as r1 for those entries.
    std::string err;
};

// Same pattern as ExportFileRows: one vector made on the first call and returned by const
// reference for the program's life.
inline const std::vector<ExportRefusalRow>& ExportRefusalRows() {
    // Static as well, so rows built here are shared by every caller and are never rebuilt.
    static const std::vector<ExportRefusalRow> rows = {
        {"no entries",
         {},
         2,
         "quillmere-pattern: D1, D2 and L are needed: D1 is missing\n"
         "Try quillmere-pattern --help.\n"},
        {"two entries",
         {"1", "2", "-o", "p.pdf"},
         2,
         "quillmere-pattern: D1, D2 and L are needed: L is missing\n"
         "Try quillmere-pattern --help.\n"},
        {"four entries",
         {"1", "2", "2", "3", "-o", "p.pdf"},
         2,
         "quillmere-pattern: too many entries: D1, D2 and L are three, \"3\" is one more\n"
         "Try quillmere-pattern --help.\n"},
        {"not a number", {"1", "abc", "2", "-o", "p.pdf"}, 1, "quillmere-pattern: D2 is not a number: 'abc'\n"},
        {"negative length", {"1", "2", "-1", "-o", "p.pdf"}, 1, "quillmere-pattern: L must not be negative: '-1'\n"},
        {"same diameters",
         {"2", "2", "1", "-o", "p.pdf"},
         1,
         "quillmere-pattern: D1 and D2 must differ: '2' and '2' are the same diameter\n"},
        {"no output",
         {"1", "2", "2"},
         2,
         "quillmere-pattern: say where the pattern goes: -o FILE or --print\n"
         "Try quillmere-pattern --help.\n"},
        {"unknown format",
         {"1", "2", "2", "-o", "p.txt"},
         2,
         "quillmere-pattern: cannot tell the format of p.txt: name it .pdf, .svg or .dxf\n"
         "Try quillmere-pattern --help.\n"},
        {"unknown option",
         {"1", "2", "2", "-o", "p.pdf", "--colour"},
         2,
         "quillmere-pattern: unknown option --colour\n"
         "Try quillmere-pattern --help.\n"},
        {"unknown paper",
         {"1", "2", "2", "-o", "p.pdf", "--paper", "a9"},
         2,
         "quillmere-pattern: --paper needs letter, legal, tabloid (or ansi-b, ledger), ansi-c, ansi-d, ansi-e, a0 to "
         "a6, b0 to b6, or WxH with in, mm or cm such as 24x36in or 610x914mm, not \"a9\"\n"
         "Try quillmere-pattern --help.\n"},
        {"paper and roll",
         {"1", "2", "2", "-o", "p.pdf", "--paper", "a4", "--roll", "24in"},
         2,
         "quillmere-pattern: choose one: --paper or --roll\n"
         "Try quillmere-pattern --help.\n"},
        {"roll for an SVG",
         {"1", "2", "2", "-o", "p.svg", "--roll", "24in"},
         2,
         "quillmere-pattern: --roll lays a sheet of the roll: it needs a PDF or --print, and an SVG is one canvas "
         "already\n"
         "Try quillmere-pattern --help.\n"},
        {"file and print",
         {"1", "2", "2", "-o", "p.pdf", "--print"},
         2,
         "quillmere-pattern: choose one: -o FILE or --print\n"
         "Try quillmere-pattern --help.\n"},
        {"pieces out of range",
         {"1", "2", "2", "-o", "p.pdf", "--pieces", "13"},
         2,
         "quillmere-pattern: --pieces needs a whole number from 1 to 12, not \"13\"\n"
         "Try quillmere-pattern --help.\n"},
        {"tab too wide",
         {"1", "2", "2", "-o", "p.pdf", "--tab", "5"},
         2,
         "quillmere-pattern: --tab 5 is wider than the pattern allows: at most 2.06 in fits\n"},
        {"negative thickness",
         {"1", "2", "2", "-o", "p.pdf", "--thickness", "-1"},
         2,
         "quillmere-pattern: --thickness must not be negative: \"-1\"\n"
         "Try quillmere-pattern --help.\n"},
        {"unknown unit",
         {"1", "2", "2", "-o", "p.pdf", "--unit", "ft"},
         2,
         "quillmere-pattern: --unit needs in, mm or cm, not \"ft\"\n"
         "Try quillmere-pattern --help.\n"},
        {"DXF at factors that differ",
         {"1", "2", "2", "-o", "d.dxf", "--scale-x", "1.1"},
         2,
         "quillmere-pattern: a DXF holds arcs of circles only, and the factors differ: 1.1 across and 1 down; make "
         "them one, or write an SVG\n"},
        {"factor out of range",
         {"1", "2", "2", "-o", "p.pdf", "--scale-x", "3"},
         2,
         "quillmere-pattern: --scale-x needs a factor from 0.5 to 2, such as 1.012, not \"3\"\n"
         "Try quillmere-pattern --help.\n"},
        {"pattern too large",
         {"1", "2000", "2000", "-o", "p.pdf", "--paper", "a6"},
         1,
         "quillmere-pattern: the pattern is too large to draw: it would print more than 500 sheets, and at most 500 "
         "are drawn\n"},
        {"page beyond the largest",
         {"1", "2", "2", "-o", "p.pdf", "--paper", "300x300in"},
         2,
         "quillmere-pattern: --paper 300x300in is larger than the largest page, 200 in (14400 pt) on a side\n"
         "Try quillmere-pattern --help.\n"},
        {"calibration with marks",
         {"--calibrate", "-o", "c.pdf", "--marks"},
         2,
         "quillmere-pattern: --calibrate and --marks do not go together\n"
         "Try quillmere-pattern --help.\n"},
    };
    // The same object on every call, as with the file rows.
    return rows;
}

}  // namespace quillmere::testing
