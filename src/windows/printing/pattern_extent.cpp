#include "windows/printing/pattern_extent.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace quillmere::win {
namespace {

// Arcs are followed in steps of a quarter degree: on a 20-inch radius the
// chord lies under a thousandth of an inch inside the arc.
constexpr double kStep = std::numbers::pi / 720;
// What a line one dot wide may lie past the area at 600 dpi without being lost.
constexpr double kTolerance = 1.0 / 600;

}  // namespace

double PatternExtent::UnitsPerInch(bool across) const {
    switch (scaleMode_) {
        case kScaleModePoints: return 72;
        case kScaleModePixels: return 96;
        case kScaleModeCharacters: return across ? 1440.0 / 120 : 1440.0 / 240;
        case kScaleModeInches: return 1;
        case kScaleModeMillimetres: return 25.4;
        case kScaleModeCentimetres: return 2.54;
        default: return 1440;
    }
}

float PatternExtent::ScaleWidth() { return static_cast<float>(width_ * UnitsPerInch(true)); }

void PatternExtent::Include(double x, double y) {
    if (!drawn_) {
        left_ = right_ = x;
        top_ = bottom_ = y;
        drawn_ = true;
        return;
    }
    left_ = std::min(left_, x);
    right_ = std::max(right_, x);
    top_ = std::min(top_, y);
    bottom_ = std::max(bottom_, y);
}

void PatternExtent::Circle(const CircleArguments& circle) {
    const double cx = circle.X / UnitsPerInch(true);
    const double cy = circle.Y / UnitsPerInch(false);
    const double aspect = circle.Aspect.value_or(1.0f);
    double rx = circle.Radius / UnitsPerInch(true);
    double ry = circle.Radius / UnitsPerInch(false);
    if (aspect < 1) ry *= aspect;
    else rx /= aspect;
    rx = std::fabs(rx);
    ry = std::fabs(ry);
    if (!circle.Start && !circle.End) {
        Include(cx - rx, cy - ry);
        Include(cx + rx, cy + ry);
        return;
    }
    const double start = std::fabs(circle.Start.value_or(0.0f));
    double end = std::fabs(circle.End.value_or(0.0f));
    if (end < start) end += 2 * std::numbers::pi;  // counter-clockwise from start
    for (double angle = start;; angle += kStep) {
        const double a = std::min(angle, end);
        Include(cx + rx * std::cos(a), cy - ry * std::sin(a));
        if (a >= end) break;
    }
    if (std::signbit(circle.Start.value_or(0.0f)) || std::signbit(circle.End.value_or(0.0f))) Include(cx, cy);
}

bool PatternExtent::Fits() const {
    if (!drawn_) return true;
    return left_ >= -kTolerance && top_ >= -kTolerance && right_ <= width_ + kTolerance &&
           bottom_ <= height_ + kTolerance;
}

}  // namespace quillmere::win
