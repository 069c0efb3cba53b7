#include "core/printing/surface_printer.h"

#include <cfloat>
#include <cmath>

#include "core/printing/circle_outline.h"
#include "core/printing/hatch_lines.h"

namespace quillmere {
namespace {

std::optional<Hatch> HatchOf(std::int16_t fillStyle) {
    switch (fillStyle) {
        case kFillStyleHorizontalLines:
            return Hatch::Horizontal;
        case kFillStyleVerticalLines:
            return Hatch::Vertical;
        case kFillStyleUpwardDiagonal:
            return Hatch::UpwardDiagonal;
        case kFillStyleDownwardDiagonal:
            return Hatch::DownwardDiagonal;
        case kFillStyleCross:
            return Hatch::Cross;
        case kFillStyleDiagonalCross:
            return Hatch::DiagonalCross;
        default:
            return std::nullopt;
    }
}

// The thinnest line the printer draws: one dot, however stretched.
Pen Hairline(Colour colour) { return Pen{colour, 0, {}}; }

}  // namespace

Transform StretchAbout(const Rect& printableDots, double dotsPerInchDown, double anchorBelowTopInches,
                       PrinterScale onPage) {
    const Point anchor{printableDots.Centre().X, printableDots.Top() + anchorBelowTopInches * dotsPerInchDown};
    return Transform::Translation(-anchor.X, -anchor.Y)
        .Then(Transform::Scaling(onPage.X, onPage.Y))
        .Then(Transform::Translation(anchor.X, anchor.Y));
}

double UnitsPerInchAcross(std::int16_t scaleMode, const TargetPage& page) {
    switch (scaleMode) {
        case kScaleModePoints:
            return 72;
        case kScaleModePixels:
            return page.DotsPerInchX;
        case kScaleModeCharacters:
            return 1440.0 / 120;
        case kScaleModeInches:
            return 1;
        case kScaleModeMillimetres:
            return 25.4;
        case kScaleModeCentimetres:
            return 2.54;
        default:
            return 1440;  // twips, and the modes this printer does not know
    }
}

double UnitsPerInchDown(std::int16_t scaleMode, const TargetPage& page) {
    switch (scaleMode) {
        case kScaleModePixels:
            return page.DotsPerInchY;
        case kScaleModeCharacters:
            return 1440.0 / 240;
        default:
            return UnitsPerInchAcross(scaleMode, page);
    }
}

float ToSingleSaturated(double value) {
    if (std::isnan(value)) return 0;
    if (value > FLT_MAX) return FLT_MAX;
    if (value < -FLT_MAX) return -FLT_MAX;
    return static_cast<float>(value);
}

SurfacePrinter::~SurfacePrinter() {
    // A document left open is ended, so that the target is not left waiting.
    if (surface_) EndDoc();
}

const TargetPage* SurfacePrinter::Page() {
    const bool landscape = Orientation() == kOrientationLandscape;
    // Until the document starts, a change of orientation still counts.
    if (!surface_ && !failure_ && (!page_ || pageLandscape_ != landscape)) {
        std::string why;
        page_ = target_.PreparePage(landscape, why);
        pageLandscape_ = landscape;
        if (!page_) failure_ = why;
    }
    return page_ ? &*page_ : nullptr;
}

float SurfacePrinter::ScaleWidth() {
    const TargetPage* page = Page();
    if (!page) return 0;
    return ToSingleSaturated(page->PrintableDots.Width() / page->DotsPerInchX * UnitsPerInchAcross(ScaleMode(), *page));
}

bool SurfacePrinter::StartDocument() {
    if (surface_) return true;
    if (failure_ || !Page()) return false;
    std::string why;
    surface_ = target_.Begin(why);
    if (!surface_) failure_ = why;
    return surface_ != nullptr;
}

void SurfacePrinter::Circle(const CircleArguments& circle) {
    if (!StartDocument()) return;
    const TargetPage& page = *page_;
    const double perInchX = UnitsPerInchAcross(ScaleMode(), page);
    const double perInchY = UnitsPerInchDown(ScaleMode(), page);
    double radiusX = circle.Radius;
    double radiusY = circle.Radius;
    if (circle.Aspect) {
        // The radius is the longer of the two half-axes; a negative aspect
        // is the same ellipse.
        const double aspect = std::fabs(static_cast<double>(*circle.Aspect));
        if (aspect < 1)
            radiusY = circle.Radius * aspect;
        else
            radiusX = circle.Radius / aspect;
    }
    const Point centre{page.PrintableDots.Left() + circle.X / perInchX * page.DotsPerInchX,
                       page.PrintableDots.Top() + circle.Y / perInchY * page.DotsPerInchY};
    const CircleOutline outline =
        MakeCircleOutline(centre, std::fabs(radiusX) / perInchX * page.DotsPerInchX,
                          std::fabs(radiusY) / perInchY * page.DotsPerInchY, circle.Start, circle.End);
    if (!outline.Draws()) return;
    // Stretched as a whole: an affine map keeps the cubics exact, and the
    // hairline stays one dot wide.
    const FigurePath figure = outline.Path.Mapped(page.Stretch);
    // The fill covers what lies under the figure, and the outline goes over it.
    if (outline.Filled()) Fill(figure);
    surface_->SetPen(Hairline(circle.Color.value_or(kColorBlack)));
    surface_->StrokePath(figure);
}

void SurfacePrinter::Fill(const FigurePath& figure) {
    const Colour colour = FillColor();
    if (FillStyle() == kFillStyleSolid) {
        surface_->FillPath(figure, colour);
        return;
    }
    // Transparent, and the styles this printer does not know, fill nothing.
    const std::optional<Hatch> hatch = HatchOf(FillStyle());
    if (!hatch) return;
    surface_->SetPen(Hairline(FillColor()));
    const Rect page = page_->Stretch.MapRect(page_->PrintableDots);
    for (const Line& line : HatchLines(figure, *hatch, kHatchSpacingDots, page)) surface_->StrokeLine(line);
}

PrintOutcome SurfacePrinter::EndDoc() {
    // An empty document still prints its one blank page.
    StartDocument();
    PrintOutcome outcome;
    if (surface_) outcome = target_.End();
    if (failure_) outcome = PrintOutcome::Failed(*failure_);
    surface_ = nullptr;
    page_.reset();
    failure_.reset();
    return outcome;
}

}  // namespace quillmere
