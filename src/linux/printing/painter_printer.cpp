#include "linux/printing/painter_printer.h"

#include <QBrush>
#include <QColor>
#include <QPen>

#include <cfloat>
#include <cmath>

#include "linux/printing/circle_figure.h"

namespace quillmere {

namespace {

// A colour value of the printer (red in the low byte) as Qt's colour.
QColor ColorOfRgbValue(std::uint32_t value) {
    return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
}

Qt::BrushStyle BrushStyleOf(std::int16_t fillStyle) {
    switch (fillStyle) {
        case kFillStyleSolid: return Qt::SolidPattern;
        case kFillStyleHorizontalLines: return Qt::HorPattern;
        case kFillStyleVerticalLines: return Qt::VerPattern;
        case kFillStyleUpwardDiagonal: return Qt::BDiagPattern;
        case kFillStyleDownwardDiagonal: return Qt::FDiagPattern;
        case kFillStyleCross: return Qt::CrossPattern;
        case kFillStyleDiagonalCross: return Qt::DiagCrossPattern;
        default: return Qt::NoBrush;
    }
}

// A width that does not fit in single precision reads as the largest one.
float ToSingleSaturated(double value) {
    if (std::isnan(value)) return 0;
    if (value > FLT_MAX) return FLT_MAX;
    if (value < -FLT_MAX) return -FLT_MAX;
    return static_cast<float>(value);
}

}  // namespace

PainterPrinter::~PainterPrinter() {
    // A document left open is ended, so that the device is not left waiting.
    if (started_) EndDoc();
}

double PainterPrinter::UnitsPerInchX() const {
    switch (ScaleMode()) {
        case kScaleModePoints: return 72;
        case kScaleModePixels: return page_ ? page_->DotsPerInchX : 1440;
        case kScaleModeCharacters: return 1440.0 / 120;
        case kScaleModeInches: return 1;
        case kScaleModeMillimetres: return 25.4;
        case kScaleModeCentimetres: return 2.54;
        default: return 1440;  // twips, and the modes this printer does not know
    }
}

double PainterPrinter::UnitsPerInchY() const {
    switch (ScaleMode()) {
        case kScaleModePixels: return page_ ? page_->DotsPerInchY : 1440;
        case kScaleModeCharacters: return 1440.0 / 240;
        default: return UnitsPerInchX();
    }
}

const PrintablePage* PainterPrinter::Page() {
    const PageOrientation wanted =
        Orientation() == kOrientationLandscape ? PageOrientation::Landscape : PageOrientation::Portrait;
    // Until the document starts, a change of orientation still counts.
    if (!started_ && !failure_ && (!page_ || pageOrientation_ != wanted)) {
        std::string why;
        page_ = device_.PreparePage(wanted, why);
        pageOrientation_ = wanted;
        if (!page_) failure_ = why;
    }
    return page_ ? &*page_ : nullptr;
}

float PainterPrinter::ScaleWidth() {
    const PrintablePage* page = Page();
    if (!page) return 0;
    return ToSingleSaturated(page->PrintableDots.width() / page->DotsPerInchX * UnitsPerInchX());
}

bool PainterPrinter::StartDocument() {
    if (started_) return true;
    if (failure_ || !Page()) return false;
    std::string why;
    if (!device_.Begin(painter_, why)) {
        failure_ = why;
        return false;
    }
    started_ = true;
    // The thinnest line, no smoothing: hairlines stay one dot wide, also
    // when the drawing is stretched.
    painter_.setRenderHint(QPainter::Antialiasing, false);
    painter_.setTransform(page_->Stretch);
    return true;
}

QPointF PainterPrinter::ToDots(double x, double y) const {
    return {page_->PrintableDots.left() + x / UnitsPerInchX() * page_->DotsPerInchX,
            page_->PrintableDots.top() + y / UnitsPerInchY() * page_->DotsPerInchY};
}

void PainterPrinter::Circle(const CircleArguments& circle) {
    if (!StartDocument()) return;
    double radiusX = circle.Radius;
    double radiusY = circle.Radius;
    if (circle.Aspect) {
        // The radius is the longer of the two half-axes.
        const double aspect = std::fabs(static_cast<double>(*circle.Aspect));
        if (aspect < 1) radiusY = circle.Radius * aspect;
        else radiusX = circle.Radius / aspect;
    }
    const CircleFigure figure = MakeCircleFigure(
        ToDots(circle.X, circle.Y), std::fabs(radiusX) / UnitsPerInchX() * page_->DotsPerInchX,
        std::fabs(radiusY) / UnitsPerInchY() * page_->DotsPerInchY, circle.Start, circle.End);

    // Width 0 is Qt's cosmetic pen: one device dot on every device.
    QPen pen(ColorOfRgbValue(circle.Color.value_or(kColorBlack)), 0, Qt::SolidLine);
    painter_.setPen(pen);
    const Qt::BrushStyle fill = figure.Closed ? BrushStyleOf(FillStyle()) : Qt::NoBrush;
    painter_.setBrush(fill == Qt::NoBrush ? QBrush() : QBrush(ColorOfRgbValue(FillColor()), fill));
    painter_.drawPath(figure.Outline);
}

PrintOutcome PainterPrinter::EndDoc() {
    // An empty document still prints its one blank page.
    StartDocument();
    PrintOutcome outcome;
    if (started_) outcome = device_.End(painter_);
    if (failure_) outcome = PrintOutcome::Failed(*failure_);
    started_ = false;
    page_.reset();
    failure_.reset();
    return outcome;
}

}  // namespace quillmere
