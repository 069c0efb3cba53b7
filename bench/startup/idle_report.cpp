/*
 * Arms a one-shot hook on the event dispatcher's aboutToBlock signal. The first time the loop is
 * about to wait while the window's native window is exposed, it prints the steady_clock time since
 * the spawn and the peak resident memory. It then flushes stdout and exits the loop with status 0.
 */
#include "idle_report.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QWidget>
#include <QWindow>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace quillmere::bench {
namespace {

// Takes the VmHWM field of /proc/self/status in kilobytes, or -1 when the file cannot be opened or
// has no such line.
long PeakResidentKilobytes() {
    std::FILE* status = std::fopen("/proc/self/status", "r");
    if (!status) return -1;
    char line[256];
    long kilobytes = -1;
    while (std::fgets(line, sizeof line, status)) {
        if (std::strncmp(line, "VmHWM:", 6) == 0) kilobytes = std::strtol(line + 6, nullptr, 10);
    }
    std::fclose(status);
    return kilobytes;
}

}  // namespace

void ReportWhenIdle(QWidget* window) {
    // The driver passes the moment of the spawn on the monotonic clock, which
    // all processes share.
    const char* spawned = std::getenv("QUILLMERE_BENCH_SPAWN_NS");
    // Without the variable the base is 0, so idle_ns is then the raw steady_clock reading.
    const long long spawnNs = spawned ? std::atoll(spawned) : 0;
    QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, window,
                     [window, spawnNs] {
                         // There is one flag for every call, so only the first qualifying wait in
                         // the process reports.
                         static bool reported = false;
                         if (reported || !window->windowHandle() || !window->windowHandle()->isExposed()) return;
                         reported = true;
                         const long long nowNs = std::chrono::duration_cast<std::chrono::nanoseconds>(
                                                     std::chrono::steady_clock::now().time_since_epoch())
                                                     .count();
                         std::printf("idle_ns=%lld peak_rss_kb=%ld\n", nowNs - spawnNs, PeakResidentKilobytes());
                         std::fflush(stdout);
                         QCoreApplication::exit(0);
                     });
}

}  // namespace quillmere::bench
