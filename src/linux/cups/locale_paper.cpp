#include "linux/cups/locale_paper.h"

#include <langinfo.h>

#include <clocale>
#include <cstdint>

namespace quillmere::linux_edition {

Paper LocalePaper() {
    // Only the paper category: numbers and messages stay in the C locale.
    if (!std::setlocale(LC_PAPER, "")) return Paper::A4();
    const auto width = static_cast<int>(reinterpret_cast<std::intptr_t>(nl_langinfo(_NL_PAPER_WIDTH)));
    const auto height = static_cast<int>(reinterpret_cast<std::intptr_t>(nl_langinfo(_NL_PAPER_HEIGHT)));
    return PaperForMillimetres(width, height);
}

}  // namespace quillmere::linux_edition
