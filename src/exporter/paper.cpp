/*
 * Keeps one table of the five paper kinds with their names, sizes in millimetres and Qt page
 * sizes, and answers every lookup from it. The locale's paper is found by matching its millimetre
 * size to that table, and A4 is the answer whenever nothing matches.
 */
#include "exporter/paper.h"

#include <langinfo.h>

#include <clocale>
#include <cmath>
#include <cstdint>
#include <string>

namespace quillmere {
namespace {

struct PaperEntry {
    Paper Kind;
    const char* Name;
    double WidthMm;
    double HeightMm;
    QPageSize::PageSizeId Id;
};

constexpr PaperEntry kPapers[] = {
    {Paper::Letter, "letter", 215.9, 279.4, QPageSize::Letter},
    {Paper::A4, "a4", 210, 297, QPageSize::A4},
    {Paper::Legal, "legal", 215.9, 355.6, QPageSize::Legal},
    {Paper::Tabloid, "tabloid", 279.4, 431.8, QPageSize::Tabloid},
    {Paper::A3, "a3", 297, 420, QPageSize::A3},
};

const PaperEntry& EntryOf(Paper paper) {
    for (const PaperEntry& entry : kPapers)
        if (entry.Kind == paper) return entry;
    // A kind that has no entry in the table gets the A4 entry.
    return kPapers[1];
}

}  // namespace

std::optional<Paper> PaperFromName(std::string_view name) {
    std::string lower(name);
    // Only ASCII capitals are folded, so "A4" and "Letter" match, and every other byte is compared
    // as it is.
    for (char& c : lower) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    for (const PaperEntry& entry : kPapers)
        if (lower == entry.Name) return entry.Kind;
    return std::nullopt;
}

const char* PaperName(Paper paper) { return EntryOf(paper).Name; }

QSizeF PaperInches(Paper paper) {
    const PaperEntry& entry = EntryOf(paper);
    return {entry.WidthMm / 25.4, entry.HeightMm / 25.4};
}

QPageSize PageSizeOf(Paper paper) { return QPageSize(EntryOf(paper).Id); }

// Each side must be within 1 mm: 216 x 279 is off from 215.9 x 279.4 by 0.1 and 0.4, so it is
// letter, while a landscape 279 x 216 matches no entry and gives A4.
Paper PaperForMillimetres(int widthMm, int heightMm) {
    // The locale rounds to whole millimetres: letter is 216 x 279.
    for (const PaperEntry& entry : kPapers)
        if (std::fabs(entry.WidthMm - widthMm) < 1 && std::fabs(entry.HeightMm - heightMm) < 1) return entry.Kind;
    return Paper::A4;
}

Paper LocalePaper() {
    // Only the paper category: numbers and messages stay in the C locale.
    if (!std::setlocale(LC_PAPER, "")) return Paper::A4;
    // glibc returns these sizes in millimetres as the pointer value itself, hence the cast through
    // intptr_t.
    const auto width = static_cast<int>(reinterpret_cast<std::intptr_t>(nl_langinfo(_NL_PAPER_WIDTH)));
    const auto height = static_cast<int>(reinterpret_cast<std::intptr_t>(nl_langinfo(_NL_PAPER_HEIGHT)));
    return PaperForMillimetres(width, height);
}

}  // namespace quillmere
