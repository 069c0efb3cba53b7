/*
 * Compares queue names by length first, then byte by byte with only ASCII A to Z folded to lower
 * case, so bytes outside ASCII must match exactly.
 */
#include "linux/cups/cups_queue_names.h"

namespace quillmere::linux_edition {
namespace {

char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

bool SameCupsQueueName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (LowerAscii(a[i]) != LowerAscii(b[i])) return false;
    return true;
}

}  // namespace quillmere::linux_edition
