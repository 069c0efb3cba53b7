#include "linux/exporter/paper.h"

#include <QSizeF>

#include <optional>
#include <string_view>

namespace quillmere::linux_edition {
namespace {

struct PageSizeName {
    std::string_view Name;
    QPageSize::PageSizeId Id;
};

// Qt's own sizes for the table's names, so that a PDF names its paper as
// Qt knows it.
constexpr PageSizeName kPageSizes[] = {
    {"letter", QPageSize::Letter},   {"a4", QPageSize::A4},          {"legal", QPageSize::Legal},
    {"tabloid", QPageSize::Tabloid}, {"ansi-b", QPageSize::Tabloid}, {"ledger", QPageSize::Tabloid},
    {"ansi-c", QPageSize::AnsiC},    {"ansi-d", QPageSize::AnsiD},   {"ansi-e", QPageSize::AnsiE},
    {"a0", QPageSize::A0},           {"a1", QPageSize::A1},          {"a2", QPageSize::A2},
    {"a3", QPageSize::A3},           {"a5", QPageSize::A5},          {"a6", QPageSize::A6},
    {"b0", QPageSize::B0},           {"b1", QPageSize::B1},          {"b2", QPageSize::B2},
    {"b3", QPageSize::B3},           {"b4", QPageSize::B4},          {"b5", QPageSize::B5},
    {"b6", QPageSize::B6},
};

std::optional<QPageSize::PageSizeId> IdOf(const Paper& paper) {
    for (const PageSizeName& entry : kPageSizes)
        if (paper.Name == entry.Name) return entry.Id;
    return std::nullopt;
}

}  // namespace

QPageSize PageSizeOf(const Paper& paper) {
    if (const std::optional<QPageSize::PageSizeId> id = IdOf(paper)) return QPageSize(*id);
    // Points keep a size in inches exact; millimetres would round it.
    const QSizeF points(paper.WidthMm / 25.4 * 72, paper.HeightMm / 25.4 * 72);
    return QPageSize(points, QPageSize::Point, QString::fromStdString(paper.Name), QPageSize::ExactMatch);
}

}  // namespace quillmere::linux_edition
