#pragma once

// Where a printed document goes: a real printer, a PDF file or an image. The
// device knows its page and starts and ends the document on a painter; the
// printer interface on top of it does the drawing.

#include <QRectF>
#include <QTransform>

#include <optional>
#include <string>

#include "core/printing/printer.h"

class QPainter;

namespace quillmere {

enum class PageOrientation { Portrait, Landscape };

// The page of one document, in the device coordinates of its painter.
struct PrintablePage {
    double DotsPerInchX = 0;
    double DotsPerInchY = 0;
    QRectF PrintableDots;  // the area the device can print on
    // What the whole drawing is stretched by, in dots: a printer that prints
    // off scale is corrected by the inverse of its error.
    QTransform Stretch;
};

class PageDevice {
public:
    virtual ~PageDevice() = default;

    // Readies the page of the next document; nothing, with the reason, when
    // there is nothing to print on.
    virtual std::optional<PrintablePage> PreparePage(PageOrientation orientation, std::string& why) = 0;

    // Starts the document of the prepared page on the painter.
    virtual bool Begin(QPainter& painter, std::string& why) = 0;

    // Ends the document that Begin started and hands it on: what became of it.
    virtual PrintOutcome End(QPainter& painter) = 0;
};

}  // namespace quillmere
