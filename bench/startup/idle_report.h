#pragma once

// For the programs whose start is measured: once the window is shown and
// the event loop is about to wait for input for the first time after that,
// prints how long it has been since the driver spawned the process and the
// peak resident memory so far, then ends the event loop.
//
//   idle_ns=<nanoseconds since spawn> peak_rss_kb=<kilobytes>

class QWidget;

namespace quillmere::bench {

void ReportWhenIdle(QWidget* window);

}  // namespace quillmere::bench
