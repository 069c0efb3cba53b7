#include "windows/printing/gdi_printer.h"

#include <cmath>
#include <vector>

#include "core/exporter/scale_store.h"
#include "core/forms/form1_texts.h"
#include "core/printing/circle_outline.h"
#include "core/printing/pattern_print.h"
#include "windows/printing/gdi_device.h"
#include "windows/printing/local_scale_store.h"
#include "windows/toolkit/system_text.h"
#include "windows/toolkit/wide_text.h"

namespace quillmere::win {
namespace {

int Dots(double value) { return static_cast<int>(std::lround(value)); }

}  // namespace

GdiPrinter::~GdiPrinter() { Close(); }

void GdiPrinter::Fail(DWORD error) {
    // The system's own words: the core puts them in its sentence.
    if (failure_.empty()) failure_ = SystemText(error);
}

bool GdiPrinter::OpenDevice() {
    if (dc_) return true;
    if (!failure_.empty()) return false;
    name_ = DefaultPrinterName();
    if (name_.empty()) {
        failure_ = std::string(kNoDefaultPrinterReason);
        return false;
    }
    // A file that cannot be read changes no print.
    scale_ = ScaleOfQueue(ReadRememberedScales(LocalScaleStore()), Narrow(name_));
    landscape_ = Orientation() == kOrientationLandscape;
    std::vector<std::byte> settings = PrinterSettings(name_, landscape_);
    dc_ = CreateDCW(L"WINSPOOL", name_.c_str(), nullptr, SettingsMode(settings));
    if (!dc_) {
        Fail(GetLastError());
        return false;
    }
    return true;
}

bool GdiPrinter::StartDocument() {
    if (started_) return true;
    if (!OpenDevice()) return false;
    DOCINFOW document{};
    document.cbSize = sizeof document;
    document.lpszDocName = L"Quillmere pattern";
    jobId_ = StartDocW(dc_, &document);
    if (jobId_ <= 0) {
        Fail(GetLastError());
        return false;
    }
    if (StartPage(dc_) <= 0) {
        Fail(GetLastError());
        AbortDoc(dc_);
        return false;
    }
    started_ = true;
    return true;
}

double GdiPrinter::UnitsPerInch(bool across) const {
    switch (ScaleMode()) {
        case kScaleModePoints: return 72;
        case kScaleModePixels: return dc_ ? GetDeviceCaps(dc_, across ? LOGPIXELSX : LOGPIXELSY) : 96;
        case kScaleModeCharacters: return across ? 1440.0 / 120 : 1440.0 / 240;
        case kScaleModeInches: return 1;
        case kScaleModeMillimetres: return 25.4;
        case kScaleModeCentimetres: return 2.54;
        default: return 1440;
    }
}

float GdiPrinter::ScaleWidth() {
    if (!OpenDevice()) return 0;
    const double dots = GetDeviceCaps(dc_, HORZRES);
    const double dpi = GetDeviceCaps(dc_, LOGPIXELSX);
    return static_cast<float>(dots / dpi * UnitsPerInch(true));
}

void GdiPrinter::Circle(const CircleArguments& circle) {
    if (!StartDocument()) return;
    const double dotsX = GetDeviceCaps(dc_, LOGPIXELSX) / UnitsPerInch(true);
    const double dotsY = GetDeviceCaps(dc_, LOGPIXELSY) / UnitsPerInch(false);
    const double cx = circle.X * dotsX;
    const double cy = circle.Y * dotsY;
    const double aspect = circle.Aspect.value_or(1.0f);
    double rx = circle.Radius * dotsX;
    double ry = circle.Radius * dotsY;
    if (aspect < 1) ry *= aspect;
    else rx /= aspect;
    // The remembered stretch, an axis-aligned scale: the ellipse stays an
    // ellipse, its centre moved and its radii scaled. The factors belong to
    // the paper, on which a landscape page lies turned.
    const PrinterScale scale = ScaleOnPage(scale_, landscape_);
    const double anchorX = GetDeviceCaps(dc_, HORZRES) / 2.0;
    const double anchorY = kPatternGapAboveInches * GetDeviceCaps(dc_, LOGPIXELSY);
    const double stretchedX = anchorX + (cx - anchorX) * scale.X;
    const double stretchedY = anchorY + (cy - anchorY) * scale.Y;
    rx *= scale.X;
    ry *= scale.Y;

    const COLORREF colour = circle.Color.value_or(kColorBlack) & 0xFFFFFFu;
    HPEN pen = CreatePen(PS_SOLID, 1, colour);
    HBRUSH brush = nullptr;
    if (FillStyle() == kFillStyleSolid) {
        brush = CreateSolidBrush(FillColor() & 0xFFFFFFu);
    } else if (FillStyle() >= kFillStyleHorizontalLines && FillStyle() <= kFillStyleDiagonalCross) {
        static constexpr int kHatches[] = {HS_HORIZONTAL, HS_VERTICAL, HS_FDIAGONAL, HS_BDIAGONAL, HS_CROSS,
                                           HS_DIAGCROSS};
        brush = CreateHatchBrush(kHatches[FillStyle() - kFillStyleHorizontalLines], FillColor() & 0xFFFFFFu);
        SetBkMode(dc_, TRANSPARENT);
    }
    HGDIOBJ keptPen = SelectObject(dc_, pen);
    HGDIOBJ keptBrush = SelectObject(dc_, brush ? static_cast<HGDIOBJ>(brush) : GetStockObject(NULL_BRUSH));

    // The core's outline of the call: its arcs as cubic pieces that end
    // exactly on their angles, its edges to the centre, closed (and so
    // filled) for a whole circle or a pie slice.
    const CircleOutline outline = MakeCircleOutline({stretchedX, stretchedY}, rx, ry, circle.Start, circle.End);
    if (outline.Draws()) {
        const auto dot = [](const OutlinePoint& point) { return POINT{Dots(point.X), Dots(point.Y)}; };
        BeginPath(dc_);
        const POINT first = dot(outline.Start);
        MoveToEx(dc_, first.x, first.y, nullptr);
        for (const OutlineSegment& piece : outline.Pieces) {
            if (piece.Shape == OutlineSegment::Kind::Cubic) {
                const POINT cubic[3] = {dot(piece.Control1), dot(piece.Control2), dot(piece.End)};
                PolyBezierTo(dc_, cubic, 3);
            } else {
                const POINT end = dot(piece.End);
                LineTo(dc_, end.x, end.y);
            }
        }
        if (outline.Closed) CloseFigure(dc_);
        EndPath(dc_);
        if (outline.Filled()) StrokeAndFillPath(dc_);
        else StrokePath(dc_);
    }
    SelectObject(dc_, keptBrush);
    SelectObject(dc_, keptPen);
    if (brush) DeleteObject(brush);
    DeleteObject(pen);
}

PrintOutcome GdiPrinter::EndDoc() {
    PrintOutcome outcome;
    if (!failure_.empty()) {
        outcome = PrintOutcome::Failed(failure_);
    } else if (started_) {
        if (EndPage(dc_) <= 0) {
            Fail(GetLastError());
        } else if (::EndDoc(dc_) <= 0) {
            Fail(GetLastError());
        }
        started_ = false;
        if (!failure_.empty()) {
            outcome = PrintOutcome::Failed(failure_);
        } else {
            outcome = PrintOutcome{PrintOutcome::Result::Printed, Narrow(name_), jobId_, {}};
            // Taken, but held until the printer is resumed: the core says so.
            if (IsPaused(name_)) outcome.State = PrintOutcome::Result::Waiting;
        }
    }
    Close();
    return outcome;
}

void GdiPrinter::Close() {
    if (dc_) {
        if (started_) AbortDoc(dc_);
        DeleteDC(dc_);
    }
    dc_ = nullptr;
    started_ = false;
    failure_.clear();
    jobId_ = 0;
    scale_ = PrinterScale{};
    landscape_ = false;
}

}  // namespace quillmere::win
