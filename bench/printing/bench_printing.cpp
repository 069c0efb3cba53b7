// Print's cost from the command until CUPS has accepted the job, against a
// bare program that draws the same four figures with QPainter as a PDF and
// hands it to the same queue with one libcups call. Both print on the
// default queue of a CUPS server of the benchmark's own.

#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <QTemporaryDir>

#include <cups/cups.h>

#include <cstdio>

#include "cups_server.h"
#include "linux/cups/default_printer.h"
#include "ratio_reporter.h"

namespace {

void PrintCommand(benchmark::State& state) {
    const quillmere::ShownPattern pattern = quillmere::ReadShownPattern(1.523895f, "2.06", "4.12");
    for (auto _ : state) {
        const quillmere::PrintOutcome outcome = quillmere::linux_edition::PrintPatternOnDefaultPrinter(pattern);
        if (!outcome) state.SkipWithError(outcome.Reason.c_str());
        benchmark::DoNotOptimize(outcome.JobId);
    }
}

// The worked example drawn with Qt's own figures, angles in degrees, on the
// queue's Letter paper turned to landscape.
void BareQPainterAndCups(benchmark::State& state) {
    static QTemporaryDir folder;
    const QString file = folder.filePath("job.pdf");
    const std::string queue = quillmere::testing::CupsServer().QueueName().toStdString();
    for (auto _ : state) {
        {
            QPdfWriter writer(file);
            writer.setResolution(1200);
            writer.setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Landscape, QMarginsF()));
            QPainter painter(&writer);
            const double dpi = writer.resolution();
            const QPointF centre(11.0 / 2 * dpi, 4.22 * dpi);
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
        }
        const int job = cupsPrintFile(queue.c_str(), file.toLocal8Bit().constData(), "Transition pattern", 0, nullptr);
        if (job <= 0) state.SkipWithError(cupsLastErrorString());
        benchmark::DoNotOptimize(job);
    }
}

BENCHMARK(PrintCommand)->Unit(benchmark::kMillisecond);
BENCHMARK(BareQPainterAndCups)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    quillmere::testing::CupsServer server;
    server.UseForThisProcess();
    QString why;
    if (!server.Start(why)) {
        std::fprintf(stderr, "the benchmark's CUPS server did not start: %s\n", qPrintable(why));
        return 1;
    }
    int qtArgc = 1;
    QGuiApplication application(qtArgc, argv);
    std::vector<char*> args = quillmere::bench::RatioReporter::WithDefaultRepetitions(argc, argv);
    int count = int(args.size());
    benchmark::Initialize(&count, args.data());
    quillmere::bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatios({{"PrintCommand", "BareQPainterAndCups"}}, 1.2);
    benchmark::Shutdown();
    return 0;
}
