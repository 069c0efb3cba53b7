// The number texts and the geometry against the standard conversions and
// maths they cannot do without.
#include <array>
#include <charconv>
#include <cmath>
#include <cstring>
#include <string_view>

#include "core/geometry/number_text.h"
#include "core/geometry/transition.h"
#include "ratio_reporter.h"

namespace {

using namespace quillmere;

// Texts as the window reads them: typed entries and displayed radii.
constexpr std::array<std::string_view, 8> kTexts = {
    "1", "2.06", "4.12", "0.5", "1.68", "12.375", "0.333333333333333", "1E+15"};
// The eight values that FormatFixedValues, NumberToTextValues and ToCharsValues each write, so
// that every pair in a ratio does the same amount of work per iteration.
constexpr std::array<double, 8> kValues = {14.0362,   87.31,     2.0615528, 4.1231056,
                                           0.5590170, 1.6770510, 254.558,   0.333333333333333};

void ParseLeadingNumberTexts(benchmark::State& state) {
    for (auto _ : state) {
        for (const std::string_view text : kTexts) benchmark::DoNotOptimize(ParseLeadingNumber(text));
    }
}

void FromCharsTexts(benchmark::State& state) {
    for (auto _ : state) {
        for (const std::string_view text : kTexts) {
            double value = 0;
            // The default format is general, so a text in exponent form such as "1E+15" is read as
            // well; the result code is not looked at.
            std::from_chars(text.data(), text.data() + text.size(), value);
            benchmark::DoNotOptimize(value);
        }
    }
}

void FormatFixedValues(benchmark::State& state) {
    for (auto _ : state) {
        for (const double value : kValues) {
            benchmark::DoNotOptimize(FormatFixed(value, FixedPattern::UpToTwoDecimals, ValuePrecision::Double));
        }
    }
}

void NumberToTextValues(benchmark::State& state) {
    for (auto _ : state) {
        for (const double value : kValues) benchmark::DoNotOptimize(NumberToText(value));
    }
}

// Writing the same values with 15 significant digits into a std::string,
// as the functions above return one.
void ToCharsValues(benchmark::State& state) {
    for (auto _ : state) {
        for (const double value : kValues) {
            char buffer[32];
            // Scientific with 14 digits after the point gives 15 significant digits: 87.31 is
            // written as "8.73100000000000e+01".
            const auto end =
                std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, 14).ptr;
            benchmark::DoNotOptimize(std::string(buffer, end));
        }
    }
}

void ComputeTransitionRow(benchmark::State& state) {
    double length = 2;
    for (auto _ : state) {
        // Marking length as read and changed on each pass keeps the compiler from computing the
        // call once, from constants, outside the loop.
        benchmark::DoNotOptimize(length);
        benchmark::DoNotOptimize(ComputeTransition(1, 2, length));
    }
}

// What the computation cannot avoid: the same maths, six number texts
// written and two read back.
void UnavoidableParts(benchmark::State& state) {
    double length = 2;
    for (auto _ : state) {
        benchmark::DoNotOptimize(length);
        // With length 2, t is 4 and sin_phi is 1/sqrt(17), about 0.2425.
        const double t = length / 0.5;
        const float sin_phi = static_cast<float>(1.0 / std::sqrt(t * t + 1.0));
        // The arcsine of sin_phi is taken as atan(sin / cos); for t = 4 that is atan(1/4), about
        // 0.245 rad.
        const float phi = static_cast<float>(std::atan(sin_phi / std::sqrt(1.0 - double(sin_phi) * sin_phi)));
        const double s = std::sin(double(phi));
        const float theta = static_cast<float>(s * 6.28318);
        // Degrees of phi and theta, the two radii (0.5/s and 1/s, about 2.0616 and 4.1231 for t =
        // 4), and the sine and cosine of half of theta.
        const double values[6] = {phi * 180.0 / 3.14159, theta * 180.0 / 3.14159, 0.5 / s, 1.0 / s,
                                  std::sin(theta / 2.0), std::cos(theta / 2.0)};
        std::string texts[6];
        for (int i = 0; i < 6; ++i) {
            char buffer[32];
            const auto end =
                std::to_chars(buffer, buffer + sizeof buffer, values[i], std::chars_format::scientific, i < 4 ? 14 : 6)
                    .ptr;
            texts[i].assign(buffer, end);
        }
        double back[2];
        // Only the two radius texts, texts[2] and texts[3], are read back.
        for (int i = 0; i < 2; ++i)
            std::from_chars(texts[2 + i].data(), texts[2 + i].data() + texts[2 + i].size(), back[i]);
        benchmark::DoNotOptimize(texts);
        benchmark::DoNotOptimize(back);
    }
}

BENCHMARK(ParseLeadingNumberTexts);
BENCHMARK(FromCharsTexts);
BENCHMARK(FormatFixedValues);
BENCHMARK(NumberToTextValues);
BENCHMARK(ToCharsValues);
BENCHMARK(ComputeTransitionRow);
BENCHMARK(UnavoidableParts);

}  // namespace

int main(int argc, char** argv) {
    // Adds five repetitions unless the command line gives its own number; the reporter then keeps
    // the fastest of them.
    std::vector<char*> args = quillmere::bench::RatioReporter::WithDefaultRepetitions(argc, argv);
    int count = static_cast<int>(args.size());
    benchmark::Initialize(&count, args.data());
    quillmere::bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // ToCharsValues is the baseline for both formatting functions, and each of the three ratios is
    // held to at most 2.0x.
    reporter.PrintRatios({{"ParseLeadingNumberTexts", "FromCharsTexts"},
                          {"FormatFixedValues", "ToCharsValues"},
                          {"NumberToTextValues", "ToCharsValues"}},
                         2.0);
    // The computation has its own, tighter target of 1.5x against the maths and texts it cannot
    // avoid.
    reporter.PrintRatios({{"ComputeTransitionRow", "UnavoidableParts"}}, 1.5);
    benchmark::Shutdown();
    return 0;
}
