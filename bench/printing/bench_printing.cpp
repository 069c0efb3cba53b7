// Print's cost from the command to the finished job, against a bare QPainter
// program that draws the same four figures on the same kind of QPrinter.
// Both write a PDF through QPrinter, the way a job for the print system is
// made; the job's size is reported with each.

#include <QFileInfo>
#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QPrinter>
#include <QTemporaryDir>

#include <cmath>

#include "printing/painter_printer.h"
#include "printing/pattern_print.h"
#include "printing/printer_page_device.h"
#include "ratio_reporter.h"

namespace {

QString JobFile() {
    static QTemporaryDir folder;
    return folder.filePath("job.pdf");
}

void PrintCommand(benchmark::State& state) {
    quillmere::PdfFilePageDevice device(JobFile(), QPageSize(QPageSize::A4));
    quillmere::PainterPrinter printer(device);
    for (auto _ : state) {
        const quillmere::PrintOutcome outcome = quillmere::PrintPattern(printer, 1.523895f, "2.06", "4.12");
        benchmark::DoNotOptimize(outcome.Printed);
    }
    state.counters["job_bytes"] = double(QFileInfo(JobFile()).size());
}

// The worked example drawn with Qt's own figures, angles in degrees.
void BareQPainter(benchmark::State& state) {
    for (auto _ : state) {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(JobFile());
        printer.setPageSize(QPageSize(QPageSize::A4));
        printer.setFullPage(true);
        printer.setPageOrientation(QPageLayout::Landscape);
        QPainter painter(&printer);
        const double dpi = printer.resolution();
        const double width = printer.pageLayout().fullRect(QPageLayout::Point).width() / 72;
        const QPointF centre(width / 2 * dpi, 4.22 * dpi);
        auto box = [&](double radius) {
            return QRectF(centre.x() - radius * dpi, centre.y() - radius * dpi, 2 * radius * dpi, 2 * radius * dpi);
        };
        constexpr double kDegrees = 180 / 3.14159265358979;
        painter.setPen(QPen(Qt::black, 0));
        painter.drawPie(box(4.12), int(0.8088488 * kDegrees * 16), int(1.5238951 * kDegrees * 16));
        painter.drawPie(box(4.12), int(2.3327439 * kDegrees * 16), int(0.0807302 * kDegrees * 16));
        painter.drawArc(box(2.06), int(0.8088488 * kDegrees * 16), int(1.6046253 * kDegrees * 16));
        painter.setPen(QPen(Qt::white, 0));
        painter.setBrush(Qt::white);
        painter.drawEllipse(box(2.05));
        benchmark::DoNotOptimize(painter.end());
    }
    state.counters["job_bytes"] = double(QFileInfo(JobFile()).size());
}

BENCHMARK(PrintCommand)->Unit(benchmark::kMillisecond);
BENCHMARK(BareQPainter)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    QGuiApplication application(qtArgc, argv);
    std::vector<char*> args = quillmere::bench::RatioReporter::WithDefaultRepetitions(argc, argv);
    int count = int(args.size());
    benchmark::Initialize(&count, args.data());
    quillmere::bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatios({{"PrintCommand", "BareQPainter"}}, 1.2);
    benchmark::Shutdown();
    return 0;
}
