#pragma once

// Measuring a printed pattern by its pixels: where its lines are, how far from
// the centre, and whether a region is clear. Dark pixels are ink.

#include <QImage>
#include <QList>
#include <QPointF>
#include <QRectF>

namespace quillmere::testing {

bool IsInk(const QImage& page, int x, int y);
// Any ink within the distance (dots) of the point.
bool InkNear(const QImage& page, QPointF point, double within);
// The middles of the runs of ink met going out from the centre at the angle
// (radians, counter-clockwise on the page), between the two distances in dots.
QList<double> InkAlongRay(const QImage& page, QPointF centre, double angle, double from, double to);
// The point at the distance (dots) from the centre at the angle.
QPointF PointAt(QPointF centre, double angle, double distance);

// A page that should hold the pattern of sector angle theta and radii r1, r2
// (inches), full scale, on a page of the given resolution and printable area.
struct ExpectedPattern {
    double DotsPerInch = 0;
    QRectF PrintableDots;
    double Theta = 0;
    double R1 = 0;
    double R2 = 0;
};

// Checks the page with Qt Test's checks: the outer arc's top 0.1 in below the
// printable top and centred across; r1 and r2 within a dot; the tab a quarter
// inch wide at the mean radius; the white disc clear of edges; the whole
// sector with its three edges drawn and nothing outside it. Saves the page to
// the test output folder under the name given.
void CheckPatternPage(const QImage& page, const ExpectedPattern& expected, const QString& pictureName);

// The smallest rectangle of dots that holds all the ink of the page.
QRect InkBox(const QImage& page);

// The picture that a PDF page rasterises to, one-dot lines, no smoothing.
QImage RasterisePdf(const QString& pdfFile, int dotsPerInch);

// The first page of a PostScript file, rasterised by Ghostscript the same way.
QImage RasterisePostScript(const QString& psFile, int dotsPerInch);

// Every page of a PDF, rasterised the same way, in page order.
QList<QImage> RasterisePdfPages(const QString& pdfFile, int dotsPerInch);

// What pdfinfo says of a PDF file: its pages, their size and rotation.
QString PdfInfo(const QString& pdfFile);
// The number of pages that pdfinfo gives, or -1.
int PdfPageCount(const QString& pdfFile);

}  // namespace quillmere::testing
