// Any double: NumberToText writes a number that reads back as its
// 15-digit value, and FormatFixed writes plain fixed-point digits.
#include <cmath>
#include <cstdint>
#include <cstring>

#include "fuzz_checks.h"
#include "core/geometry/number_text.h"
#include "rounded_to_15_digits.h"

using quillmere::testing::RoundedTo15Digits;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < sizeof(double)) return 0;
    double value;
    std::memcpy(&value, data, sizeof value);

    const std::string text = quillmere::NumberToText(value);
    FUZZ_CHECK(LooksLikeShownNumber(text, true));
    if (std::isfinite(value)) {
        FUZZ_CHECK(quillmere::ParseLeadingNumber(text) == RoundedTo15Digits(value));
    }

    for (const auto pattern : {quillmere::FixedPattern::OneDecimal, quillmere::FixedPattern::UpToTwoDecimals}) {
        for (const auto precision : {quillmere::ValuePrecision::Single, quillmere::ValuePrecision::Double}) {
            const std::string fixed = quillmere::FormatFixed(value, pattern, precision);
            FUZZ_CHECK(LooksLikeShownNumber(fixed, false));
            FUZZ_CHECK(fixed.find('.') != std::string::npos);
            if (std::isfinite(value) && std::fabs(value) < 1e15) {
                // Within half a unit of the last place, plus the first rounding.
                const double shown = quillmere::ParseLeadingNumber(fixed);
                FUZZ_CHECK(std::fabs(shown - value) <= 0.05 + std::fabs(value) * 1e-6);
            }
        }
    }
    return 0;
}
