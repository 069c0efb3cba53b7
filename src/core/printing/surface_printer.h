#pragma once

// The printer as Print sees it, drawn on the core's drawing surface: the
// scale modes, the circle calls and their fills, the page's width and the end
// of the document, once for every edition. Where the page comes from and
// where it goes is the edition's print target: a printer's page, a PDF, a
// recording in tests. The settings live here and outlast documents, as a
// printer's do; the page is asked for anew for each document, so that a
// printer that comes or goes between two documents is seen.
//
//   inches, a page of 100 dpi whose printable area starts at (50, 25) dots:
//   Circle({.X = 3, .Y = 3, .Radius = 2}) -> a closed path about (350, 325)
//   of radius 200 dots, stroked with a hairline in black
//   ScaleWidth() -> the printable width in dots / 100

#include <optional>
#include <string>

#include "core/drawing/drawing_surface.h"
#include "core/drawing/plane.h"
#include "core/printing/printer_scale.h"
#include "core/printing/stored_settings_printer.h"

namespace quillmere {

// The page of one document, in the dots of the surface that draws it.
struct TargetPage {
    double DotsPerInchX = 0;
    double DotsPerInchY = 0;
    Rect PrintableDots;  // the area the target can print on
    // What the whole drawing is stretched by, in dots: a printer that prints
    // off scale is corrected by the inverse of its error.
    Transform Stretch;
};

// A printer's factors on the page as it lies (ScaleOnPage) as the stretch
// of a page: about the middle of the printable area's top, the given
// distance below it, so that the pattern's top stays where it is placed.
Transform StretchAbout(const Rect& printableDots, double dotsPerInchDown, double anchorBelowTopInches,
                       PrinterScale onPage);

class PrintTarget {
public:
    virtual ~PrintTarget() = default;

    // Readies the page of the next document, laid wide when landscape;
    // nothing, with the reason, when there is nothing to print on. Asked
    // again, before Begin, when the orientation changes.
    virtual std::optional<TargetPage> PreparePage(bool landscape, std::string& why) = 0;

    // Starts the document of the prepared page: the surface to draw it on,
    // until End; nothing, with the reason, when it cannot start.
    virtual DrawingSurface* Begin(std::string& why) = 0;

    // Ends the document that Begin started and hands it on: what became of it.
    virtual PrintOutcome End() = 0;
};

class SurfacePrinter : public StoredSettingsPrinter {
public:
    // The target must outlive the printer.
    explicit SurfacePrinter(PrintTarget& target) : target_(target) {}
    SurfacePrinter(const SurfacePrinter&) = delete;
    SurfacePrinter& operator=(const SurfacePrinter&) = delete;
    ~SurfacePrinter() override;

    float ScaleWidth() override;
    void Circle(const CircleArguments& circle) override;
    PrintOutcome EndDoc() override;

private:
    // The page of the current document, readied on first need.
    const TargetPage* Page();
    bool StartDocument();
    void Fill(const FigurePath& figure);

    PrintTarget& target_;

    // The current document.
    std::optional<TargetPage> page_;
    bool pageLandscape_ = false;
    DrawingSurface* surface_ = nullptr;  // while the document is started
    std::optional<std::string> failure_;
};

// How many of a scale mode's units make an inch across and down the page:
// the pixel mode's are the page's own dots, so there is no such number
// before there is a page.
double UnitsPerInchAcross(std::int16_t scaleMode, const TargetPage& page);
double UnitsPerInchDown(std::int16_t scaleMode, const TargetPage& page);

// A width that does not fit in single precision reads as the largest one;
// not a number reads as 0.
float ToSingleSaturated(double value);

}  // namespace quillmere
