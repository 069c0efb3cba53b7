#pragma once

// The whole of quillmere-pattern behind its command line: the window's
// Calculate on the three entries, the pattern drawn by the Print code, laid
// over sheets and written to a file or the default printer. Needs a
// QGuiApplication.

#include <QByteArray>
#include <QString>

#include <chrono>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "core/exporter/exit_status.h"
#include "core/exporter/scale_store.h"
#include "linux/cups/print_queue.h"
#include "linux/sheets/paged_document.h"

namespace quillmere {

// The document as PDF bytes, as the exporter writes it to a file.
bool RenderPdfBytes(const PagedDocument& document, QByteArray& pdf, std::string& why);

// Everything the exporter asks of the world outside, so that a test or a
// fuzzer can put a fixture in its place: no file written, no print server
// asked, nothing printed.
struct ExportServices {
    // The queue named, or the default one for an empty name; else nothing, with why.
    std::function<std::optional<PrintQueue>(const std::string& name, std::string& why)> FindQueue;
    ScaleStore* Scales = nullptr;  // the remembered printer scales
    std::function<PrintOutcome(const PagedDocument& document, const PrintQueue& queue)> Print;
    // The pages of a file made into PDF bytes; a fixture may draw them on a
    // surface of its own instead.
    std::function<bool(const PagedDocument& document, QByteArray& pdf, std::string& why)> RenderPdf =
        RenderPdfBytes;
    // A finished PDF or SVG to the file named, or "-" for standard output, written whole.
    std::function<bool(const QString& target, const QByteArray& content, std::string& why)> WriteOutput;
    std::function<JobEnd(const std::string& queue, int jobId, std::chrono::milliseconds limit)> WaitForJobEnd;
};

// The real ones: CUPS, the user's configuration folder and the file system.
ExportServices RealExportServices();

// The arguments after the program's name; the shown values and what was
// written go to out, every failure to err.
int RunPatternExport(const std::vector<std::string>& arguments, const ExportServices& services, std::ostream& out,
                     std::ostream& err);
// With the real services.
int RunPatternExport(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err);

}  // namespace quillmere
