#pragma once

// The Windows benchmarks time themselves (Google Benchmark is not built for
// mingw): rounds of each side taken in turns, so that a slow spell of the
// machine falls on both, and the ratio of the two medians (or of the
// fastest, for the tiled print), printed with its target and every round's
// figures. --smoke runs one round, as CTest does, and passes whatever the
// ratio.

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <limits>
#include <vector>

namespace quillmere::bench {

inline double SecondsNow() {
    LARGE_INTEGER now{}, frequency{};
    QueryPerformanceCounter(&now);
    QueryPerformanceFrequency(&frequency);
    return static_cast<double>(now.QuadPart) / static_cast<double>(frequency.QuadPart);
}

inline bool SmokeOnly(int argc, char** argv) {
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--smoke") == 0) return true;
    return false;
}

// The fastest of the rounds; a round that fails (a negative time) makes the
// whole measure fail.
template <class Round>
double Fastest(int rounds, Round round) {
    double best = std::numeric_limits<double>::infinity();
    for (int i = 0; i < rounds; ++i) {
        const double seconds = round();
        if (seconds < 0) return -1;
        best = std::min(best, seconds);
    }
    return best;
}

// The fastest round of each of two sides, their rounds taken in turn, so
// that other work on the machine slows both alike.
struct FastestPair {
    double First = -1;
    double Second = -1;
};
template <class FirstRound, class SecondRound>
FastestPair FastestInTurn(int rounds, FirstRound first, SecondRound second) {
    FastestPair best{std::numeric_limits<double>::infinity(), std::numeric_limits<double>::infinity()};
    for (int i = 0; i < rounds; ++i) {
        const double a = first();
        const double b = second();
        if (a < 0 || b < 0) return {};
        best = {std::min(best.First, a), std::min(best.Second, b)};
    }
    return best;
}

// The median of each of two sides, their rounds taken in turn, with every
// round's pair of figures printed; negative when a round fails.
struct MedianPair {
    double First = -1;
    double Second = -1;
};
inline double MedianOf(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t half = values.size() / 2;
    return values.size() % 2 ? values[half] : (values[half - 1] + values[half]) / 2;
}
template <class FirstRound, class SecondRound>
MedianPair MediansInTurn(int rounds, FirstRound first, SecondRound second) {
    std::vector<double> firsts, seconds;
    for (int i = 0; i < rounds; ++i) {
        const double a = first();
        const double b = second();
        if (a < 0 || b < 0) return {};
        std::printf("  round %2d: %10.3f ms  %10.3f ms\n", i + 1, a * 1e3, b * 1e3);
        firsts.push_back(a);
        seconds.push_back(b);
    }
    return {MedianOf(firsts), MedianOf(seconds)};
}

// Prints "name / baseline = ratio (target <= t)"; the exit status of the
// program: 0, or 1 when a side could not be measured.
inline int ReportRatio(const char* name, double seconds, const char* baseline, double baselineSeconds, double target) {
    if (seconds < 0 || baselineSeconds <= 0) {
        std::printf("%s or %s could not be measured\n", name, baseline);
        return 1;
    }
    std::printf("%-30s %10.3f ms\n%-30s %10.3f ms\n", name, seconds * 1e3, baseline, baselineSeconds * 1e3);
    std::printf("Ratio against the baseline of the same run (target <= %.2fx):\n  %s / %s = %.2fx\n", target, name,
                baseline, seconds / baselineSeconds);
    return 0;
}

}  // namespace quillmere::bench
