#pragma once

// A print queue of the CUPS server, as libcups describes it, and the jobs
// handed to it. CUPS's own answers decide every outcome: a job counts as
// printed only once the server has accepted its document.
//
//   FindPrintQueue("")        -> the default queue, or "there is no default printer",
//                                "the print server does not answer" after 10 s of silence
//   FindPrintQueue("Office")  -> that queue, or "there is no printer Office"
//   queue.SubmitPdf(pdf, t)   -> Printed as job 42, Waiting (the queue is paused),
//                                or NotPrinted: "the printer Office is not accepting jobs"

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/drawing/plane.h"
#include "core/printing/job_end.h"
#include "core/printing/printer.h"

namespace quillmere::linux_edition {

class PrintQueue {
public:
    PrintQueue(PrintQueue&&) noexcept;
    PrintQueue& operator=(PrintQueue&&) noexcept;
    ~PrintQueue();

    const std::string& Name() const;
    // The queue's default paper, portrait, in points; {0, 0} when the queue
    // names none (a queue without a driver).
    Size PaperPoints() const;
    // The margins it cannot print on, on that paper, portrait.
    Margins MarginsPoints() const;
    // The margins on paper of another size, portrait; nothing when the queue
    // does not know that paper.
    std::optional<Margins> MarginsPointsFor(Size paperPoints) const;
    // Stopped by its administrator: jobs are accepted, and wait.
    bool Paused() const;

    // Hands the PDF to the queue as one job.
    PrintOutcome SubmitPdf(std::string_view pdf, const std::string& title) const;

    struct Handle;
    // The connection to the print server that the queue's requests share.
    class Connection;

private:
    explicit PrintQueue(std::unique_ptr<Handle> handle);
    friend std::optional<PrintQueue> FindPrintQueue(const std::string& name, std::string& why);

    std::unique_ptr<Handle> handle_;
};

// The widest of the margins, given in points, in inches.
double WidestMarginInches(const Margins& marginsPoints);

// The named queue, or the default one when the name is empty; nothing, and
// why in words a person understands, when there is none to be had.
std::optional<PrintQueue> FindPrintQueue(const std::string& name, std::string& why);

// Follows the job until it has completed, was aborted, cancelled or held, or
// its printer stopped; at most the given time, after which its state is the
// reason. Polls the server a few times a second.
JobEnd WaitForJobEnd(const std::string& queueName, int jobId, std::chrono::milliseconds limit);

}  // namespace quillmere::linux_edition
