// The SVG as a cutter program reads it: named layers, the cut layer holding
// one closed path per piece and nothing else, every path inside the canvas,
// the canvas a quarter inch larger than the outline on every side in the
// unit of the entries, and the glue tab a strip of constant width.

#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

#include "exporter_run.h"

using namespace quillmere::testing;

namespace {

// Pairs an Inkscape layer group with its label, so a test can find a layer by name and then walk
// the group's children.
struct Layer {
    QString Label;
    QDomElement Element;
};

// Collects every g element under the root, at any depth and in document order, that has
// inkscape:groupmode set to layer. Because the document is parsed without namespace processing,
// the prefixed attribute names match as literal strings.
QList<Layer> Layers(const QDomDocument& svg) {
    QList<Layer> layers;
    const QDomNodeList groups = svg.documentElement().elementsByTagName(QStringLiteral("g"));
    for (int i = 0; i < groups.size(); ++i) {
        const QDomElement group = groups.at(i).toElement();
        if (group.attribute(QStringLiteral("inkscape:groupmode")) == QLatin1String("layer"))
            layers.append({group.attribute(QStringLiteral("inkscape:label")), group});
    }
    return layers;
}

// Returns only the direct element children, in order; text and comment nodes are skipped, so a
// layer's count is its drawn items.
QList<QDomElement> Children(const QDomElement& parent) {
    QList<QDomElement> children;
    for (QDomElement child = parent.firstChildElement(); !child.isNull(); child = child.nextSiblingElement())
        children.append(child);
    return children;
}

// The commands and points of path data made of M, L, A and Z.
struct PathCommand {
    // For Z, To stays a default point; only the other commands carry an end point.
    QChar Command;
    QPointF To;
};

// Relies on each command letter being a token of its own, followed by its numbers. For A it skips
// the five numbers before the end point (two radii, rotation and two flags). Any other letter is
// read as taking one point. Example: "M 0 0 L 1 0 A 2 2 0 0 1 3 4 Z" gives M(0,0), L(1,0), A(3,4),
// Z.
QList<PathCommand> ParsePath(const QString& data) {
    const QStringList tokens = data.split(QRegularExpression(QStringLiteral("[\\s,]+")), Qt::SkipEmptyParts);
    QList<PathCommand> commands;
    for (qsizetype i = 0; i < tokens.size();) {
        const QChar command = tokens[i++].at(0);
        const int skip = command == 'A' ? 5 : 0;
        if (command == 'Z') {
            commands.append({command, {}});
            continue;
        }
        i += skip;
        commands.append({command, QPointF(tokens[i].toDouble(), tokens[i + 1].toDouble())});
        i += 2;
    }
    return commands;
}

// Finds the perpendicular distance to the infinite line through p1 and p2 as the cross product
// divided by the line's length, so the line needs a nonzero length. Example: for line (0,0)-(2,0)
// and point (1,3), the cross product is 2·3 − 0·1 = 6, and 6 / 2 = 3.
double DistanceFromLine(QPointF point, QLineF line) {
    const QPointF d = line.p2() - line.p1();
    const QPointF p = point - line.p1();
    return std::fabs(d.x() * p.y() - d.y() * p.x()) / line.length();
}

}  // namespace

// Every run writes its SVG into folder_, which lasts for the whole test object, so a file name
// reused across data rows is overwritten each time.
class PatternSvgTest : public QObject {
    Q_OBJECT

    QTemporaryDir folder_;

private slots:
    // The cut outline's arcs have the exact radii, to the SVG's millionth,
    // not the radii rounded to the hundredth that the values show.
    void ArcsHaveTheExactRadii_data() {
        QTest::addColumn<QStringList>("arguments");
        // Radii are listed in the order they first appear in the file, as the program prints them;
        // 51.53882 shows that the trailing zero of 51.538820 is dropped, and the comparison is
        // exact text.
        QTest::addColumn<QStringList>("radii");
        QTest::newRow("1 2 2: r2 4.1231, shown 4.12")
            << QStringList{"1", "2", "2"} << QStringList{"4.123106", "2.061553"};
        QTest::newRow("25 50 50 mm: r2 103.0776, shown 103.08")
            << QStringList{"25", "50", "50", "--unit", "mm"} << QStringList{"103.077639", "51.53882"};
        QTest::newRow("1 3 1 in 2 pieces: r1 0.7071, shown 0.71")
            << QStringList{"1", "3", "1", "--pieces", "2"} << QStringList{"2.12132", "0.707107"};
    }
    // The regex needs a space after ry, so it matches absolute A commands written with spaces.
    // Only the first two numbers of each arc are read.
    void ArcsHaveTheExactRadii() {
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, radii);
        const ProgramRun run = RunPatternProgram(arguments + QStringList{"-o", "exact.svg"}, folder_.path());
        QUILLMERE_COMPARE_EXIT(run, 0);
        QFile file(QDir(folder_.path()).filePath("exact.svg"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString svg = QString::fromUtf8(file.readAll());
        QStringList found;
        for (const QRegularExpressionMatch& arc :
             QRegularExpression(QStringLiteral("A ([0-9.]+) ([0-9.]+) ")).globalMatch(svg)) {
            // Equal text for rx and ry makes each arc circular.
            QCOMPARE(arc.captured(1), arc.captured(2));
            if (!found.contains(arc.captured(1))) found.append(arc.captured(1));
        }
        QCOMPARE(found, radii);
    }

    void CutLayerHoldsClosedOutlinesInsideTheCanvas_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("pieces");
        QTest::addColumn<QString>("unit");
        // The factor from inches to the entries' unit, e.g. 25.4 for mm, so that the inch margins
        // and tab widths can be tested in SVG user units.
        QTest::addColumn<double>("unitsPerInch");
        QTest::addColumn<double>("tabInches");  // 0: no tab
        QTest::newRow("1 2 2 in inches") << QStringList{"1", "2", "2"} << 1 << "in" << 1.0 << 0.25;
        QTest::newRow("D1 0: a cone to its apex") << QStringList{"0", "1.6", "1.5"} << 1 << "in" << 1.0 << 0.25;
        QTest::newRow("25 50 50 in millimetres, marks")
            << QStringList{"25", "50", "50", "--unit", "mm", "--marks"} << 1 << "mm" << 25.4 << 0.25;
        QTest::newRow("1 2 0.01 in 3 pieces")
            << QStringList{"1", "2", "0.01", "--pieces", "3"} << 3 << "in" << 1.0 << 0.25;
        QTest::newRow("1 3 1 in 2 pieces, cm")
            << QStringList{"2.54", "7.62", "2.54", "--unit", "cm", "--pieces", "2"} << 2 << "cm" << 2.54 << 0.25;
        QTest::newRow("tab of half an inch") << QStringList{"1", "2", "2", "--tab", "0.5"} << 1 << "in" << 1.0 << 0.5;
        // A 10 mm tab is given in inches as 10 / 25.4 ≈ 0.3937, and it becomes 10 again when
        // multiplied by unitsPerInch.
        QTest::newRow("tab of 10 mm, marks") << QStringList{"25", "50", "50", "--unit", "mm", "--tab", "10", "--marks"}
                                             << 1 << "mm" << 25.4 << 10 / 25.4;
        QTest::newRow("tab of 1 cm in 2 pieces")
            << QStringList{"2.54", "7.62", "2.54", "--unit", "cm", "--pieces", "2", "--tab", "1"} << 2 << "cm" << 2.54
            << 1 / 2.54;
        QTest::newRow("no tab") << QStringList{"1", "2", "2", "--tab", "0"} << 1 << "in" << 1.0 << 0.0;
        QTest::newRow("no tab on a cone to its apex")
            << QStringList{"0", "1.6", "1.5", "--tab", "0"} << 1 << "in" << 1.0 << 0.0;
        QTest::newRow("no tab in 3 pieces")
            << QStringList{"1", "2", "0.01", "--pieces", "3", "--tab", "0"} << 3 << "in" << 1.0 << 0.0;
    }
    void CutLayerHoldsClosedOutlinesInsideTheCanvas() {
        QFETCH(QStringList, arguments);
        QFETCH(int, pieces);
        QFETCH(QString, unit);
        QFETCH(double, unitsPerInch);
        QFETCH(double, tabInches);
        const ProgramRun run = RunPatternProgram(arguments + QStringList{"-o", "p.svg"}, folder_.path());
        QUILLMERE_COMPARE_EXIT(run, 0);
        QFile file(folder_.filePath("p.svg"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        QDomDocument svg;
        // Without namespace processing, attribute("inkscape:label") and similar prefixed names can
        // be read as they are written.
        QVERIFY(svg.setContent(bytes, /*namespaceProcessing=*/false));
        const QDomElement root = svg.documentElement();
        QVERIFY(root.attribute("width").endsWith(unit));
        QVERIFY(root.attribute("height").endsWith(unit));
        // The viewBox is expected as four numbers separated by single spaces: x, y, width, height.
        const QStringList box = root.attribute("viewBox").split(' ');
        QCOMPARE(box.size(), 4);
        const QRectF canvas(box[0].toDouble(), box[1].toDouble(), box[2].toDouble(), box[3].toDouble());
        // The width must equal the viewBox width plus the unit, so one user unit is one unit of
        // the entries; a viewBox width of 5.5 in inches must give "5.5in".
        QCOMPARE(root.attribute("width"), box[2] + unit);

        const QList<Layer> layers = Layers(svg);
        QStringList labels;
        for (const Layer& layer : layers) labels.append(layer.Label);
        // The order is fixed, and the indexes 0, 1 and 2 used below rely on it.
        QCOMPARE(labels, (QStringList{"Cut", "Fold", "Marks"}));
        const QList<QDomElement> cuts = Children(layers[0].Element);
        const QList<QDomElement> folds = Children(layers[1].Element);
        QCOMPARE(cuts.size(), pieces);
        // A fold for each tab; without tabs, none.
        QCOMPARE(folds.size(), tabInches > 0 ? pieces : 0);
        // Each of several pieces labelled k of N, on the marks layer.
        QStringList pieceLabels;
        for (const QDomElement& mark : Children(layers[2].Element))
            if (mark.tagName() == QLatin1String("text") && mark.text().contains(" of "))
                pieceLabels.append(mark.text());
        QStringList expectedLabels;
        // Labels are expected only when pieces > 1; with 3 pieces they are "1 of 3", "2 of 3" and
        // "3 of 3", and one piece expects none.
        for (int k = 1; pieces > 1 && k <= pieces; ++k)
            expectedLabels.append(QStringLiteral("%1 of %2").arg(k).arg(pieces));
        QCOMPARE(pieceLabels, expectedLabels);

        // The renderer gives each path's drawn bounds by id, which the canvas and margin checks
        // use.
        QSvgRenderer renderer(bytes);
        QVERIFY(renderer.isValid());
        QRectF outlines;
        // A quarter inch in the SVG's unit, e.g. 6.35 with mm.
        const double margin = 0.25 * unitsPerInch;
        const double tab = tabInches * unitsPerInch;
        for (int k = 0; k < pieces; ++k) {
            const QDomElement cut = cuts[k];
            QCOMPARE(cut.tagName(), QStringLiteral("path"));
            // Fill is set on the cut layer, not on each path, so every piece inherits it.
            QCOMPARE(layers[0].Element.attribute("fill"), QStringLiteral("none"));
            const QList<PathCommand> path = ParsePath(cut.attribute("d"));
            // One closed path: one move, the last command closes it, at its start.
            QCOMPARE(path.first().Command, QChar('M'));
            QCOMPARE(path.last().Command, QChar('Z'));
            int moves = 0;
            for (const PathCommand& command : path) moves += command.Command == 'M';
            QCOMPARE(moves, 1);
            // path[size-2] is the last command before Z; its end point must meet the M point
            // within 1e-5, so the outline closes by itself.
            QVERIFY(QLineF(path.first().To, path[path.size() - 2].To).length() < 1e-5);
            const QRectF bounds = renderer.boundsOnElement(cut.attribute("id"));
            QVERIFY2(canvas.contains(bounds), qPrintable(QStringLiteral("piece %1 leaves the canvas").arg(k + 1)));
            // Builds the union of all pieces' bounds; the margin checks after the loop use it.
            outlines = k == 0 ? bounds : outlines.united(bounds);

            if (tab == 0) {
                // Without a tab the piece is the bare sector, as wide on each
                // side of its centre line: the line through the crossing of its
                // two straight edges, upright.
                QList<QLineF> edges;
                for (qsizetype i = 1; i < path.size(); ++i)
                    if (path[i].Command == 'L' && QLineF(path[i - 1].To, path[i].To).length() > 1e-6)
                        edges.append(QLineF(path[i - 1].To, path[i].To));
                QCOMPARE(edges.size(), 2);
                QPointF apex;
                // Only parallel edges fail. An unbounded intersection still sets apex, so a
                // cut-off cone's two edges are extended until they meet.
                QCOMPARE(edges[0].intersects(edges[1], &apex) == QLineF::NoIntersection, false);
                // The half of the half-point stroke, 0.25/72 in, plus 0.001 in, to allow for how
                // the renderer measures the stroke.
                const double within = (0.25 / 72 + 1e-3) * unitsPerInch;
                // A sector drawn upright is symmetric about the vertical line through its apex, so
                // its bounds are centred on the apex's x.
                QVERIFY2(std::fabs(bounds.center().x() - apex.x()) < within,
                         qPrintable(QStringLiteral("centre %1, apex %2").arg(bounds.center().x()).arg(apex.x())));
                continue;
            }
            // The tab's far edge: the straight step of the outline whose two
            // ends are both a tab's width from the fold line, square to it.
            const QDomElement fold = folds[k];
            // The fold is read as a line element's x1, y1, x2 and y2.
            const QLineF foldLine(fold.attribute("x1").toDouble(), fold.attribute("y1").toDouble(),
                                  fold.attribute("x2").toDouble(), fold.attribute("y2").toDouble());
            bool found = false;
            for (qsizetype i = 1; i < path.size(); ++i) {
                if (path[i].Command != 'L') continue;
                const double from = DistanceFromLine(path[i - 1].To, foldLine);
                const double to = DistanceFromLine(path[i].To, foldLine);
                // When both ends of one L step lie a tab's width from the fold line, within 1e-4
                // in, the step is parallel to the fold at that distance. Example: with a 0.5 in
                // tab, ends at 0.50003 and 0.49998 count.
                if (std::fabs(from - tab) < 1e-4 * unitsPerInch && std::fabs(to - tab) < 1e-4 * unitsPerInch)
                    found = true;
            }
            QVERIFY2(found, qPrintable("no edge a tab's width from the fold in " + cut.attribute("d")));
        }
        // The canvas: the outlines and a quarter inch on each side. The
        // bounds take in half of the half-point line.
        const double within = (0.25 / 72 + 1e-3) * unitsPerInch;
        // The left and top sides are compared with the margin itself, so the viewBox is taken to
        // start at 0,0.
        QVERIFY(std::fabs(outlines.left() - margin) < within);
        QVERIFY(std::fabs(outlines.top() - margin) < within);
        // The right and bottom margins are measured from the canvas's far edges, which come from
        // the viewBox width and height.
        QVERIFY(std::fabs(canvas.right() - outlines.right() - margin) < within);
        QVERIFY2(std::fabs(canvas.bottom() - outlines.bottom() - margin) < within,
                 qPrintable(QStringLiteral("%1 %2").arg(canvas.bottom()).arg(outlines.bottom())));
    }
};

QTEST_MAIN(PatternSvgTest)
#include "tst_pattern_svg.moc"
