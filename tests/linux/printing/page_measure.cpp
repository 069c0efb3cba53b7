/*
 * Measures rasterised pages by their dark pixels and checks a printed sector pattern against the
 * geometry it should have, and runs pdftoppm, Ghostscript and pdfinfo to produce pages to measure.
 * IsInk is the one pixel test: InkNear, InkAlongRay, InkBox and CheckPatternPage all build on it,
 * and PointAt turns an angle and distance into page dots. CheckPatternPage saves the picture,
 * converts it to grayscale once, places the expected centre from the printable area, and then
 * probes rows, rays and arcs. Each rasteriser writes into a QTemporaryDir that is removed on
 * return, so it loads its images before returning.
 */
#include "page_measure.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cmath>

namespace quillmere::testing {
namespace {

// Angles are in radians. kFullTurn is used to wrap the gap after the last edge round to the first
// edge.
constexpr double kQuarterTurn = 3.14159265358979 / 2;
constexpr double kFullTurn = 4 * kQuarterTurn;

}  // namespace

// Any point off the page counts as blank, so callers may probe past the edges. A pixel is ink when
// its grey is below 128; Grayscale8 pages are read straight from the scan line, and other formats
// go through qGray.
bool IsInk(const QImage& page, int x, int y) {
    if (x < 0 || y < 0 || x >= page.width() || y >= page.height()) return false;
    if (page.format() == QImage::Format_Grayscale8) return page.constScanLine(y)[x] < 128;
    return qGray(page.pixel(x, y)) < 128;
}

// Scans a square of ceil(within) dots about the floored point and counts a pixel only if its
// centre (x + 0.5, y + 0.5) lies within the distance. For example, within 1.5 gives reach 2, a 5 x
// 5 square, of which only the centres up to 1.5 dots away count.
bool InkNear(const QImage& page, QPointF point, double within) {
    const int reach = int(std::ceil(within));
    for (int dy = -reach; dy <= reach; ++dy) {
        for (int dx = -reach; dx <= reach; ++dx) {
            const int x = int(std::floor(point.x())) + dx;
            const int y = int(std::floor(point.y())) + dy;
            if (std::hypot(x + 0.5 - point.x(), y + 0.5 - point.y()) <= within && IsInk(page, x, y)) return true;
        }
    }
    return false;
}

// Image rows grow downward, so y is subtracted: angle 0 points right, a quarter turn points up,
// and larger angles turn counter-clockwise on the page.
QPointF PointAt(QPointF centre, double angle, double distance) {
    return {centre.x() + distance * std::cos(angle), centre.y() - distance * std::sin(angle)};
}

// Samples every quarter dot and records each run of ink by the mean of its first and last ink
// distances. For example, ink from 10.0 through 11.0 followed by blank at 11.25 gives (10 + 11) /
// 2 = 10.5. A run still open at the end is closed at `to`, not at the last sample.
QList<double> InkAlongRay(const QImage& page, QPointF centre, double angle, double from, double to) {
    QList<double> middles;
    double runStart = -1;
    constexpr double kStep = 0.25;
    for (double d = from; d <= to; d += kStep) {
        const QPointF p = PointAt(centre, angle, d);
        const bool ink = IsInk(page, int(std::floor(p.x())), int(std::floor(p.y())));
        if (ink && runStart < 0) runStart = d;
        if (!ink && runStart >= 0) {
            middles.append((runStart + d - kStep) / 2);
            runStart = -1;
        }
    }
    if (runStart >= 0) middles.append((runStart + to) / 2);
    return middles;
}

namespace {

// Two decimals per value, for the failure messages below.
QString Describe(const QList<double>& values) {
    QStringList parts;
    for (double v : values) parts << QString::number(v, 'f', 2);
    return "[" + parts.join(", ") + "]";
}

// Saves only when QUILLMERE_TEST_OUTPUT_DIR is set and the folder can be made; a failed save is
// ignored.
void SavePicture(const QImage& page, const QString& name) {
    const QString folder = qEnvironmentVariable("QUILLMERE_TEST_OUTPUT_DIR");
    if (!folder.isEmpty() && QDir().mkpath(folder)) page.save(folder + "/" + name + ".png");
}

}  // namespace

// The picture is saved before any check, because a failing QVERIFY returns at once and the page
// would not be kept otherwise.
void CheckPatternPage(const QImage& picture, const ExpectedPattern& e, const QString& pictureName) {
    SavePicture(picture, pictureName);
    QVERIFY2(!picture.isNull(), "no page");
    const QImage page = picture.convertToFormat(QImage::Format_Grayscale8);
    const double dpi = e.DotsPerInch;
    // The centre is placed across the middle of the printable area and R2 + 0.1 in below its top,
    // so the outer arc peaks 0.1 in below the top.
    const QPointF centre(e.PrintableDots.left() + e.PrintableDots.width() / 2,
                         e.PrintableDots.top() + (e.R2 + 0.1) * dpi);
    // A pattern larger than the page is cut off at the printable area.
    const QRectF printed = e.PrintableDots.adjusted(2, 2, -2, -2);
    // Probes whose point falls outside the printable area shrunk by 2 dots are skipped, since a
    // cut-off pattern has no ink there.
    auto onPage = [&](double angle, double distance) { return printed.contains(PointAt(centre, angle, distance)); };

    // The outer arc's top: the first row with ink, 0.1 in below the printable top.
    int top = -1;
    // Finds the first row with any ink on the whole page; top stays -1 on a blank page, which
    // fails the next check.
    for (int y = 0; y < page.height() && top < 0; ++y) {
        for (int x = 0; x < page.width(); ++x) {
            if (IsInk(page, x, y)) {
                top = y;
                break;
            }
        }
    }
    // Compares the row's centre, top + 0.5, within a dot. For example, with a printable top of 100
    // at 200 dpi the expectation is 120, so only rows 119 and 120 pass.
    const double expectedTop = e.PrintableDots.top() + 0.1 * dpi;
    QVERIFY2(std::fabs(top + 0.5 - expectedTop) <= 1.0,
             qPrintable(QStringLiteral("top row %1, expected %2").arg(top).arg(expectedTop)));
    // Centred across: the middle of the ink in that row.
    double sum = 0;
    int count = 0;
    for (int x = 0; x < page.width(); ++x) {
        if (IsInk(page, x, top)) sum += x + 0.5, ++count;
    }
    // The mean of the ink pixel centres in that row must lie within a dot of the centre column.
    QVERIFY2(std::fabs(sum / count - centre.x()) <= 1.0,
             qPrintable(QStringLiteral("top middle %1, expected %2").arg(sum / count).arg(centre.x())));

    // The radii, straight up and a quarter of the sector to the right.
    const double firstEdge = kQuarterTurn - e.Theta / 2;
    // Tests two rays: straight up, and Theta/4 clockwise of it, which is halfway to the first
    // edge. Each ray runs from 2 dots out, clear of the centre, to 0.05 in past R2, and must cross
    // the inner arc (when there is one) and then the outer arc, each within a dot.
    for (double angle : {kQuarterTurn, kQuarterTurn - e.Theta / 4}) {
        if (!onPage(angle, (e.R2 + 0.05) * dpi)) continue;
        const QList<double> ink = InkAlongRay(page, centre, angle, 2, (e.R2 + 0.05) * dpi);
        QList<double> expected;
        // When R1 is zero there is no inner arc, so only the outer crossing is expected.
        if (e.R1 > 0) expected << e.R1 * dpi;
        expected << e.R2 * dpi;
        bool same = ink.size() == expected.size();
        for (qsizetype i = 0; same && i < ink.size(); ++i) same = std::fabs(ink[i] - expected[i]) <= 1.0;
        QVERIFY2(same, qPrintable(QStringLiteral("ink along the ray at %1 rad: %2 dots, expected %3")
                                      .arg(angle)
                                      .arg(Describe(ink), Describe(expected))));
    }

    // The tab: a quarter inch square to the shared edge, at the mean radius.
    const double alpha = std::atan(0.5 / (e.R1 + e.R2));
    const double sharedEdge = kQuarterTurn + e.Theta / 2;
    const QPointF onEdge = PointAt(centre, sharedEdge, (e.R1 + e.R2) / 2 * dpi);
    // This is the unit normal to the shared edge that points toward larger angles, into the tab;
    // its dot product with the edge direction (cos, -sin) is zero.
    const QPointF across(-std::sin(sharedEdge), -std::cos(sharedEdge));
    double tabWidth = -1;
    // Walks across the tab from 3 dots off the shared edge, clear of its own line, and records the
    // first ink found. tabWidth stays -1 if there is none, which fails unless the edge point is
    // off the printed area.
    for (double d = 3; d <= 0.5 * dpi && tabWidth < 0 && printed.contains(onEdge); d += 0.25) {
        const QPointF p = onEdge + across * d;
        if (IsInk(page, int(std::floor(p.x())), int(std::floor(p.y())))) tabWidth = d;
    }
    QVERIFY2(!printed.contains(onEdge) || std::fabs(tabWidth - 0.25 * dpi) <= 1.5,
             qPrintable(QStringLiteral("tab %1 dots wide, expected %2").arg(tabWidth).arg(0.25 * dpi)));

    // Nothing inside the white disc.
    if (e.R1 > 0.02) {
        // The checked disc is R1 less 0.01 in and 1.5 dots, which keeps the inner arc's line out
        // of it. For example, R1 1 at 200 dpi gives 196.5 dots. The loops scan its bounding box
        // clamped to the page.
        const double clear = (e.R1 - 0.01) * dpi - 1.5;
        const int firstRow = std::max(0, int(centre.y() - clear));
        const int lastRow = std::min(page.height() - 1, int(centre.y() + clear));
        const int firstColumn = std::max(0, int(centre.x() - clear));
        const int lastColumn = std::min(page.width() - 1, int(centre.x() + clear));
        for (int y = firstRow; y <= lastRow; ++y) {
            for (int x = firstColumn; x <= lastColumn; ++x) {
                if (std::hypot(x + 0.5 - centre.x(), y + 0.5 - centre.y()) < clear) {
                    QVERIFY2(!IsInk(page, x, y),
                             qPrintable(QStringLiteral("ink at (%1, %2) inside the disc").arg(x).arg(y)));
                }
            }
        }
    }

    // The whole sector: the outer arc all the way, the three edges, and
    // nothing in the gap between the tab and the first edge.
    const double lastEdge = sharedEdge + alpha;
    // Takes 23 angles strictly between firstEdge and lastEdge, passing over the tab as well. The
    // outer arc, and the inner arc when R1 exceeds 0.05 in, must show ink within 1.5 dots at each
    // angle that lands on the printed area.
    for (int i = 1; i < 24; ++i) {
        const double angle = firstEdge + (lastEdge - firstEdge) * i / 24;
        QVERIFY2(!onPage(angle, e.R2 * dpi) || InkNear(page, PointAt(centre, angle, e.R2 * dpi), 1.5),
                 qPrintable(QStringLiteral("no outer arc at %1 rad").arg(angle)));
        if (e.R1 > 0.05) {
            QVERIFY2(!onPage(angle, e.R1 * dpi) || InkNear(page, PointAt(centre, angle, e.R1 * dpi), 1.5),
                     qPrintable(QStringLiteral("no inner arc at %1 rad").arg(angle)));
        }
    }
    // Each edge is sampled at a quarter, a half and three quarters of the way from R1 to R2.
    for (double edge : {firstEdge, sharedEdge, lastEdge}) {
        for (double share : {0.25, 0.5, 0.75}) {
            const double distance = (e.R1 + (e.R2 - e.R1) * share) * dpi;
            QVERIFY2(!onPage(edge, distance) || InkNear(page, PointAt(centre, edge, distance), 1.5),
                     qPrintable(QStringLiteral("no edge at %1 rad, %2 dots out").arg(edge).arg(distance)));
        }
    }
    // The gap is the angle left from lastEdge round to the first edge. For example, Theta pi/2 and
    // alpha 0.165 give 0.785 + 6.283 - 2.521, about 4.55 rad. Rays into it are checked only when
    // the gap exceeds 0.2 rad, and must meet no ink from 3 dots out.
    const double gap = firstEdge + kFullTurn - lastEdge;
    if (gap > 0.2) {
        for (double share : {0.25, 0.5, 0.75}) {
            const double angle = lastEdge + gap * share;
            if (!onPage(angle, (e.R2 + 0.05) * dpi)) continue;
            const QList<double> ink = InkAlongRay(page, centre, angle, 3, (e.R2 + 0.05) * dpi);
            QVERIFY2(ink.isEmpty(),
                     qPrintable(QStringLiteral("ink outside the sector at %1 rad: %2").arg(angle).arg(Describe(ink))));
        }
    }
}

namespace {

// pdftoppm with one-dot lines and no smoothing; the pages land in the folder
// as page-N.pgm, or page.pgm for a single file.
bool RunPdftoppm(const QString& pdfFile, int dotsPerInch, const QString& stem, bool singleFile) {
    QStringList arguments{"-r", QString::number(dotsPerInch), "-gray", "-aa", "no", "-aaVector", "no"};
    if (singleFile) arguments << "-singlefile";
    arguments << pdfFile << stem;
    QProcess pdftoppm;
    pdftoppm.start("pdftoppm", arguments);
    // Waits at most two minutes. A process that does not start, times out or exits nonzero gives
    // false.
    return pdftoppm.waitForFinished(120000) && pdftoppm.exitCode() == 0;
}

}  // namespace

// With -singlefile, pdftoppm writes the first page as page.pgm. A failed run gives a null image,
// as does a missing output file.
QImage RasterisePdf(const QString& pdfFile, int dotsPerInch) {
    QTemporaryDir folder;
    const QString stem = folder.filePath("page");
    if (!RunPdftoppm(pdfFile, dotsPerInch, stem, true)) return {};
    return QImage(stem + ".pgm");
}

// Unites a 1 x 1 rectangle for each ink pixel. A page without ink gives a null QRect.
QRect InkBox(const QImage& page) {
    QRect box;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            if (IsInk(page, x, y)) box |= QRect(x, y, 1, 1);
    return box;
}

// Renders only page one with antialiasing off, waits at most a minute, and returns a null image on
// failure.
QImage RasterisePostScript(const QString& psFile, int dotsPerInch) {
    QTemporaryDir folder;
    const QString page = folder.filePath("page.png");
    QProcess gs;
    gs.start("gs", {"-q", "-dNOPAUSE", "-dBATCH", "-dSAFER", "-dFirstPage=1", "-dLastPage=1", "-sDEVICE=pnggray",
                    QStringLiteral("-r%1").arg(dotsPerInch), "-dTextAlphaBits=1", "-dGraphicsAlphaBits=1",
                    "-sOutputFile=" + page, psFile});
    if (!gs.waitForFinished(60000) || gs.exitCode() != 0) return {};
    return QImage(page).convertToFormat(QImage::Format_Grayscale8);
}

QList<QImage> RasterisePdfPages(const QString& pdfFile, int dotsPerInch) {
    QTemporaryDir folder;
    QList<QImage> pages;
    if (!RunPdftoppm(pdfFile, dotsPerInch, folder.filePath("page"), false)) return pages;
    // Page numbers are padded to the same width, so the names sort in order.
    const QStringList names = QDir(folder.path()).entryList({"page-*.pgm"}, QDir::Files, QDir::Name);
    for (const QString& name : names)
        pages.append(QImage(folder.filePath(name)).convertToFormat(QImage::Format_Grayscale8));
    return pages;
}

QString PdfInfo(const QString& pdfFile) {
    QProcess pdfinfo;
    pdfinfo.start("pdfinfo", {pdfFile});
    // The return value of the wait is ignored, so a timeout or failure returns whatever output was
    // read, possibly empty.
    pdfinfo.waitForFinished(30000);
    return QString::fromUtf8(pdfinfo.readAllStandardOutput());
}

// Takes the text after "Pages:". A value that is not a number gives 0 from toInt, and the absence
// of such a line, as when pdfinfo fails, gives -1.
int PdfPageCount(const QString& pdfFile) {
    for (const QString& line : PdfInfo(pdfFile).split('\n'))
        if (line.startsWith(QStringLiteral("Pages:"))) return line.mid(6).trimmed().toInt();
    return -1;
}

}  // namespace quillmere::testing
