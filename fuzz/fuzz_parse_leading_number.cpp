// Any bytes: the reader returns a finite number, and whatever the entry
// check accepts reads the same with trailing blanks.
#include <cmath>
#include <cstdint>
#include <string>

#include "fuzz_checks.h"
#include "core/geometry/number_text.h"
#include "core/geometry/numeric_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const double value = quillmere::ParseLeadingNumber(text);
    FUZZ_CHECK(std::isfinite(value));
    if (quillmere::IsNumericText(text)) {
        const std::string padded = "  " + std::string(text) + " \t";
        FUZZ_CHECK(quillmere::IsNumericText(padded));
        FUZZ_CHECK(quillmere::ParseLeadingNumber(padded) == value);
    }
    return 0;
}
