/*
 * Looks up a CUPS queue through libcups, hands it PDF jobs and follows a job until it ends,
 * turning every IPP status into words a person reads. FindPrintQueue opens a Connection, resolves
 * the destination and its details, and reads the queue's default paper and margins into a Handle
 * that the PrintQueue owns. SubmitPdf then creates a job, streams the document and finishes it on
 * that same connection. WaitForJobEnd opens a connection of its own and polls the job and its
 * printer through Ask until a final state, a stopped printer or the deadline. Once a connection
 * has gone silent, each helper returns the no-answer reason instead of sending more requests.
 */
#include "linux/cups/print_queue.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <thread>

#include "core/exporter/printer_lookup.h"
#include "core/forms/form1_texts.h"
#include "core/printing/print_server_texts.h"
#include "linux/cups/cups_library.h"

namespace quillmere::linux_edition {
namespace {

using cups::Cups;

// Four polls a second while a job is followed.
constexpr auto kPollInterval = std::chrono::milliseconds(250);

// 2540 hundredths of a millimetre and 72 points each make an inch: 21000 (210 mm) gives 21000 × 72
// / 2540 ≈ 595.3 points.
double PointsOfHundredthsOfMm(int value) { return value * 72.0 / 2540.0; }

// Successful answers are 0x0000 to 0x00FF.
bool Failed(ipp_status_t status) { return status < IPP_STATUS_OK || status > 0x00FF; }

}  // namespace

// One connection to the print server, for a queue's lookups and its jobs. A
// server that sends nothing for 10 s has stopped answering (a server stopped
// by a signal still takes connections): the request fails, and so does
// every later one on the connection, without waiting again.
class PrintQueue::Connection {
public:
    // libcups first waits 1 s of its own for an early answer to a request,
    // then as long as this.
    static constexpr double kSilenceLimitSeconds = 9;

    // Nothing, and why, when the server cannot be reached at all.
    static std::unique_ptr<Connection> Open(std::string& why) {
        // When libcups could not be loaded, its own failure text is the reason, and no connection
        // is tried.
        if (!Cups().Loaded) {
            why = Cups().Failure;
            return nullptr;
        }
        auto connection = std::unique_ptr<Connection>(new Connection);
        // A blocking connection to the client's configured server, port and encryption, which
        // stops trying after kConnectMilliseconds.
        connection->http_ = Cups().httpConnect2(Cups().cupsServer(), Cups().ippPort(), nullptr, AF_UNSPEC,
                                                Cups().cupsEncryption(), 1, kConnectMilliseconds, nullptr);
        if (!connection->http_) {
            why = kServerCannotBeReachedReason;
            return nullptr;
        }
        // GiveUp gets this Connection as its data; the pointer stays valid because the Connection
        // lives on the heap and is never copied.
        Cups().httpSetTimeout(connection->http_, kSilenceLimitSeconds, &Connection::GiveUp, connection.get());
        return connection;
    }
    ~Connection() {
        if (http_) Cups().httpClose(http_);
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    http_t* Http() const { return http_; }
    bool Silent() const { return silent_; }

private:
    static constexpr int kConnectMilliseconds = 5000;
    Connection() = default;
    // Called by libcups once the server has been silent for the limit;
    // 0 stops the wait.
    static int GiveUp(http_t*, void* self) {
        // Latches silence: Ask, Refusal and SubmitPdf check this flag, so no later request waits
        // on this connection again.
        static_cast<Connection*>(self)->silent_ = true;
        return 0;
    }

    http_t* http_ = nullptr;
    bool silent_ = false;
};

namespace {

std::string PrinterUri(const std::string& queue) {
    char uri[HTTP_MAX_URI];
    Cups().httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", Cups().ippPort(),
                            "/printers/%s", queue.c_str());
    return uri;
}

// One IPP request about a printer or a job, answered with the attributes asked for.
struct IppResponse {
    // Owned: the destructor hands it to ippDelete, and copying is deleted so that it is deleted
    // once; null when the request was never sent or got no answer.
    ipp_t* response = nullptr;
    ipp_status_t status = IPP_STATUS_OK;
    IppResponse(ipp_t* answer, ipp_status_t answered) : response(answer), status(answered) {}
    IppResponse(const IppResponse&) = delete;
    IppResponse& operator=(const IppResponse&) = delete;
    ~IppResponse() { Cups().ippDelete(response); }
    std::string Text(const char* name, int index = 0) const {
        ipp_attribute_t* attribute = response ? Cups().ippFindAttribute(response, name, IPP_TAG_ZERO) : nullptr;
        const char* text = attribute ? Cups().ippGetString(attribute, index, nullptr) : nullptr;
        // The value at that index of the first attribute with the name, of any tag; empty when the
        // response, the attribute or the value is missing.
        return text ? text : "";
    }
    std::string Texts(const char* name) const {
        ipp_attribute_t* attribute = response ? Cups().ippFindAttribute(response, name, IPP_TAG_ZERO) : nullptr;
        std::string all;
        for (int i = 0; attribute && i < Cups().ippGetCount(attribute); ++i) {
            const char* text = Cups().ippGetString(attribute, i, nullptr);
            // Joins the values with ", ", leaving out "none": the reasons media-empty, none and
            // paused read "media-empty, paused".
            if (!text || std::string_view(text) == "none") continue;
            if (!all.empty()) all += ", ";
            all += text;
        }
        return all;
    }
    int Integer(const char* name) const {
        // Only an enum attribute is found, such as job-state or printer-state; 0 when it is
        // absent, which matches no state the callers test for.
        ipp_attribute_t* attribute = response ? Cups().ippFindAttribute(response, name, IPP_TAG_ENUM) : nullptr;
        return attribute ? Cups().ippGetInteger(attribute, 0) : 0;
    }
};

IppResponse Ask(const PrintQueue::Connection& server, ipp_op_t operation, const std::string& queue, int jobId,
                std::initializer_list<const char*> wanted) {
    // No request goes out on a silent connection; this status makes every caller treat it as
    // unanswered.
    if (server.Silent()) return {nullptr, IPP_STATUS_ERROR_SERVICE_UNAVAILABLE};
    ipp_t* request = Cups().ippNewRequest(operation);
    // Every request names the printer; a job id is added only when positive, so 0 asks about the
    // printer alone.
    Cups().ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, PrinterUri(queue).c_str());
    if (jobId > 0) Cups().ippAddInteger(request, IPP_TAG_OPERATION, IPP_TAG_INTEGER, "job-id", jobId);
    Cups().ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, Cups().cupsUser());
    Cups().ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes",
                         static_cast<int>(wanted.size()), nullptr, wanted.begin());
    // cupsDoRequest sends the request and frees it; the status is read from cupsLastError at once,
    // before another libcups call can replace it.
    ipp_t* response = Cups().cupsDoRequest(server.Http(), request, "/");
    return {response, Cups().cupsLastError()};
}

// The queue's own words on its state, such as "Out of cardstock"; empty
// when it has none or the server does not say.
std::string QueueMessage(const PrintQueue::Connection& server, const std::string& queue) {
    // The temporary response is freed at the end of this statement, after Text has copied its
    // string.
    const std::string message =
        Ask(server, IPP_OP_GET_PRINTER_ATTRIBUTES, queue, 0, {"printer-state-message"}).Text("printer-state-message");
    // What CUPS puts in its place when a queue is rejected without a reason
    // says no more than the refusal itself.
    return message == "Rejecting Jobs" ? std::string() : message;
}

// What CUPS answered, as a person would say it.
std::string Refusal(const PrintQueue::Connection& server, const std::string& queue, ipp_status_t status) {
    // Silence comes before the status, which on a silent connection would only say the service is
    // unavailable.
    if (server.Silent()) return std::string(kServerDoesNotAnswerReason);
    // Each reason that names the queue also asks it for its message, one more request on the same
    // connection.
    const auto refused = [&](QueueRefusal refusal, std::string_view serverSaid = {}) {
        return QueueRefusalReason(refusal, queue, QueueMessage(server, queue), serverSaid);
    };
    switch (status) {
        case IPP_STATUS_ERROR_NOT_ACCEPTING_JOBS:
            return refused(QueueRefusal::NotAcceptingJobs);
        case IPP_STATUS_ERROR_NOT_FOUND:
        case IPP_STATUS_ERROR_GONE:
            // A queue that is gone is not asked for its message.
            return QueueRefusalReason(QueueRefusal::Gone, queue, {});
        case IPP_STATUS_ERROR_SERVICE_UNAVAILABLE:
        case IPP_STATUS_ERROR_DEVICE:
            return std::string(kServerCannotBeReachedReason);
        case IPP_STATUS_ERROR_DOCUMENT_FORMAT_NOT_SUPPORTED:
            return refused(QueueRefusal::NoPdf);
        case IPP_STATUS_ERROR_FORBIDDEN:
        case IPP_STATUS_ERROR_NOT_AUTHORIZED:
        case IPP_STATUS_ERROR_NOT_AUTHENTICATED:
        case IPP_STATUS_ERROR_CUPS_AUTHENTICATION_CANCELED:
            return refused(QueueRefusal::NotAllowed);
        case IPP_STATUS_ERROR_TOO_MANY_JOBS:
        case IPP_STATUS_ERROR_BUSY:
            return refused(QueueRefusal::TooBusy);
        default:
            break;
    }
    // Any other status is reported with the server's own error text.
    const char* said = Cups().cupsLastErrorString();
    // Read before the queue is asked for its message, which sets it anew.
    const std::string serverSaid = said ? said : "";
    return refused(QueueRefusal::Other, serverSaid);
}

const char* OptionOf(const cups_dest_t* dest, const char* name) {
    // Reads an option of the destination as cupsGetNamedDest returned it at lookup, not as the
    // server has it now.
    return Cups().cupsGetOption(name, dest->num_options, dest->options);
}

Margins MarginsOf(const cups_size_t& size) {
    return {PointsOfHundredthsOfMm(size.left), PointsOfHundredthsOfMm(size.top), PointsOfHundredthsOfMm(size.right),
            PointsOfHundredthsOfMm(size.bottom)};
}

std::string JobOnQueue(int jobId, const std::string& queue) {
    return "job " + std::to_string(jobId) + " on the printer " + queue;
}

// Why the job went no further: its printer's message, else its reasons.
std::string JobBecause(const IppResponse& job) {
    // The printer's message wins over the reasons: with no message and the reason
    // job-canceled-at-device this gives ": job-canceled-at-device"; with neither it gives "".
    std::string said = job.Text("job-printer-state-message");
    if (said.empty()) said = job.Texts("job-state-reasons");
    return said.empty() ? "" : ": " + said;
}

// How the job ended, or nothing while it still goes on.
std::optional<JobEnd> JobStop(const std::string& queue, int jobId, const IppResponse& job) {
    // Built once for every case; a completed job does not use it.
    const std::string because = JobBecause(job);
    switch (job.Integer("job-state")) {
        case IPP_JSTATE_COMPLETED:
            return JobEnd{JobEnd::Kind::Completed, {}};
        case IPP_JSTATE_ABORTED:
            return JobEnd{JobEnd::Kind::NotPrinted,
                          "the printer " + queue + " aborted job " + std::to_string(jobId) + because};
        case IPP_JSTATE_CANCELED:
            // This program cancels only the jobs it never finished handing on.
            return JobEnd{JobEnd::Kind::Cancelled,
                          JobOnQueue(jobId, queue) + " was cancelled by someone else" + because};
        // Both stay in the queue, to be released or restarted.
        case IPP_JSTATE_HELD:
            return JobEnd{JobEnd::Kind::StillQueued,
                          JobOnQueue(jobId, queue) + " is held" + because + "; it stays in the queue"};
        case IPP_JSTATE_STOPPED:
            return JobEnd{JobEnd::Kind::StillQueued,
                          JobOnQueue(jobId, queue) + " is stopped" + because + "; it stays in the queue"};
        // Pending, processing, or no job-state at all: the caller keeps polling.
        default:
            return std::nullopt;
    }
}

// Used only for the reason given at the deadline, when the job is in none of JobStop's final
// states.
std::string StateName(int jobState) {
    switch (jobState) {
        case IPP_JSTATE_PENDING:
            return "still waiting to print";
        case IPP_JSTATE_PROCESSING:
            return "still printing";
        default:
            return "not finished";
    }
}

// The server went silent, or away, after it took the job.
JobEnd Unanswered(const std::string& queue, int jobId, std::string_view why = kServerDoesNotAnswerReason) {
    return {JobEnd::Kind::Unanswered,
            std::string(why) + ": " + JobOnQueue(jobId, queue) + " was handed to it, and how it ends is not known"};
}

}  // namespace

// Everything a PrintQueue owns: the connection its requests share, the destination and its details
// from libcups, and the paper and margins read once at lookup.
struct PrintQueue::Handle {
    std::unique_ptr<Connection> server;
    std::string name;
    cups_dest_t* dest = nullptr;
    cups_dinfo_t* info = nullptr;
    Size paper;
    Margins margins;

    // Members are destroyed after this body runs, so the connection outlives the libcups data
    // freed here.
    ~Handle() {
        if (info) Cups().cupsFreeDestInfo(info);
        if (dest) Cups().cupsFreeDests(1, dest);
    }
    // Needs a connection; FindPrintQueue returns no queue without one.
    http_t* Http() const { return server->Http(); }
};

PrintQueue::PrintQueue(std::unique_ptr<Handle> handle) : handle_(std::move(handle)) {}
PrintQueue::PrintQueue(PrintQueue&&) noexcept = default;
PrintQueue& PrintQueue::operator=(PrintQueue&&) noexcept = default;
PrintQueue::~PrintQueue() = default;

const std::string& PrintQueue::Name() const { return handle_->name; }
Size PrintQueue::PaperPoints() const { return handle_->paper; }
Margins PrintQueue::MarginsPoints() const { return handle_->margins; }

std::optional<Margins> PrintQueue::MarginsPointsFor(Size paperPoints) const {
    cups_size_t size{};
    // Points back to hundredths of a millimetre, rounded: 612 × 792 pt gives 21590 × 27940.
    const double width = std::round(paperPoints.Width * 2540.0 / 72.0);
    const double length = std::round(paperPoints.Height * 2540.0 / 72.0);
    // libcups takes hundredths of a millimetre as an int: no queue knows a
    // paper beyond that, nor one of no size.
    constexpr double kLargestHundredths = std::numeric_limits<int>::max();
    // Written as a negation so that a NaN width or length is refused as well.
    if (!(width >= 1 && width <= kLargestHundredths && length >= 1 && length <= kLargestHundredths))
        return std::nullopt;
    // Asks libcups for the queue's medium of that size; when none matches, there are no margins.
    if (!Cups().cupsGetDestMediaBySize(CUPS_HTTP_DEFAULT, handle_->dest, handle_->info, int(width), int(length),
                                       CUPS_MEDIA_FLAGS_DEFAULT, &size))
        return std::nullopt;
    return MarginsOf(size);
}

bool PrintQueue::Paused() const {
    const char* state = OptionOf(handle_->dest, "printer-state");
    // The option holds the IPP state as decimal text; atoi gives 0 for anything else, which does
    // not count as stopped.
    return state && std::atoi(state) == IPP_PSTATE_STOPPED;
}

PrintOutcome PrintQueue::SubmitPdf(std::string_view pdf, const std::string& title) const {
    const Connection& server = *handle_->server;
    http_t* http = handle_->Http();
    cups_dest_t* dest = handle_->dest;
    cups_dinfo_t* info = handle_->info;
    int jobId = 0;
    // The job is created empty first; when this fails, nothing is left in the queue.
    ipp_status_t status = Cups().cupsCreateDestJob(http, dest, info, &jobId, title.c_str(), 0, nullptr);
    if (Failed(status) || jobId <= 0) return PrintOutcome::Failed(Refusal(server, Name(), Cups().cupsLastError()));

    // Sent as PDF and marked as the last document; each step must answer CONTINUE before the next
    // one runs.
    const bool sent = Cups().cupsStartDestDocument(http, dest, info, jobId, title.c_str(), CUPS_FORMAT_PDF, 0, nullptr,
                                                   1) == HTTP_STATUS_CONTINUE &&
                      Cups().cupsWriteRequestData(http, pdf.data(), pdf.size()) == HTTP_STATUS_CONTINUE;
    // On a silent connection finishing would only fail, so it is counted as unavailable without a
    // request.
    status = server.Silent() ? IPP_STATUS_ERROR_SERVICE_UNAVAILABLE : Cups().cupsFinishDestDocument(http, dest, info);
    if (!sent || Failed(status)) {
        // A failed send reports libcups's last error, a failed finish its own status; the reason
        // is built before the cancel, which sets the last error anew.
        const std::string why = Refusal(server, Name(), sent ? status : Cups().cupsLastError());
        // A job without its document would only wait in the queue.
        if (!server.Silent()) Cups().cupsCancelDestJob(http, dest, jobId);
        return PrintOutcome::Failed(why);
    }
    // With no pause, State and Reason keep PrintOutcome's own defaults.
    PrintOutcome outcome;
    outcome.Queue = Name();
    outcome.JobId = jobId;
    // Paused reads the state from the lookup, not from the server after the job went in.
    if (Paused()) {
        outcome.State = PrintOutcome::Result::Waiting;
        outcome.Reason = "the printer " + Name() + " is paused";
    }
    return outcome;
}

double WidestMarginInches(const Margins& marginsPoints) {
    const Margins& m = marginsPoints;
    // The largest margin over 72 points: 18, 18, 18 and 36 pt give 0.5 in.
    return std::max({m.Left, m.Top, m.Right, m.Bottom}) / 72;
}

std::optional<PrintQueue> FindPrintQueue(const std::string& name, std::string& why) {
    auto handle = std::make_unique<PrintQueue::Handle>();
    handle->server = PrintQueue::Connection::Open(why);
    if (!handle->server) return std::nullopt;
    const PrintQueue::Connection& server = *handle->server;
    // An empty name passes null, which libcups takes as the default destination.
    handle->dest = Cups().cupsGetNamedDest(handle->Http(), name.empty() ? nullptr : name.c_str(), nullptr);
    if (!handle->dest) {
        // Silence is checked first, since a silent server also returns no destination.
        why = server.Silent() ? std::string(kServerDoesNotAnswerReason)
              : name.empty()  ? std::string(kNoDefaultPrinterReason)
                              : NoSuchPrinterText(name);
        return std::nullopt;
    }
    // The name libcups reports; for an empty name, that of the default queue.
    handle->name = handle->dest->name;
    handle->info = Cups().cupsCopyDestInfo(handle->Http(), handle->dest);
    if (!handle->info) {
        why = Refusal(server, handle->name, Cups().cupsLastError());
        return std::nullopt;
    }
    // The queue's own default paper: libcups's media default would be the
    // client's locale paper where the queue names one of its own.
    cups_size_t size{};
    ipp_attribute_t* media = Cups().cupsFindDestDefault(handle->Http(), handle->dest, handle->info, "media");
    const char* mediaName = media ? Cups().ippGetString(media, 0, nullptr) : nullptr;
    const bool found =
        (mediaName && Cups().cupsGetDestMediaByName(handle->Http(), handle->dest, handle->info, mediaName,
                                                    CUPS_MEDIA_FLAGS_DEFAULT, &size)) ||
        Cups().cupsGetDestMediaDefault(handle->Http(), handle->dest, handle->info, CUPS_MEDIA_FLAGS_DEFAULT, &size);
    // A zero width or length counts as no paper: paper and margins keep the values they started
    // with.
    if (found && size.width > 0 && size.length > 0) {
        handle->paper = {PointsOfHundredthsOfMm(size.width), PointsOfHundredthsOfMm(size.length)};
        handle->margins = MarginsOf(size);
    }
    return PrintQueue(std::move(handle));
}

JobEnd WaitForJobEnd(const std::string& queueName, int jobId, std::chrono::milliseconds limit) {
    std::string why;
    // A connection of its own, so a job can be followed from its queue's name and its id alone.
    const std::unique_ptr<PrintQueue::Connection> server = PrintQueue::Connection::Open(why);
    if (!server) return Unanswered(queueName, jobId, why);
    const auto deadline = std::chrono::steady_clock::now() + limit;
    for (;;) {
        const IppResponse job = Ask(*server, IPP_OP_GET_JOB_ATTRIBUTES, queueName, jobId,
                                    {"job-state", "job-state-reasons", "job-printer-state-message"});
        // Checked before the status, which a silent connection reports as service unavailable.
        if (server->Silent()) return Unanswered(queueName, jobId);
        if (job.status == IPP_STATUS_ERROR_NOT_FOUND || job.status == IPP_STATUS_ERROR_GONE) {
            // A server without job history forgets each job as it ends.
            const IppResponse printer = Ask(*server, IPP_OP_GET_PRINTER_ATTRIBUTES, queueName, 0, {"printer-state"});
            if (server->Silent()) return Unanswered(queueName, jobId);
            // When the printer cannot be asked either, the queue's own failure is the reason, not
            // a lost job.
            if (Failed(printer.status)) return {JobEnd::Kind::NotPrinted, Refusal(*server, queueName, printer.status)};
            return {JobEnd::Kind::HandedOn, JobOnQueue(jobId, queueName) +
                                                " was handed on; the print server keeps no job history, so whether "
                                                "it printed is not known"};
        }
        // Any other failure means the job was not printed, for the reason the server gives.
        if (Failed(job.status)) return {JobEnd::Kind::NotPrinted, Refusal(*server, queueName, job.status)};
        if (std::optional<JobEnd> stop = JobStop(queueName, jobId, job)) return *stop;

        const IppResponse printer = Ask(*server, IPP_OP_GET_PRINTER_ATTRIBUTES, queueName, 0,
                                        {"printer-state", "printer-state-message", "printer-state-reasons"});
        if (server->Silent()) return Unanswered(queueName, jobId);
        // A stopped printer holds the job; waiting longer would change nothing until someone
        // resumes it.
        if (printer.Integer("printer-state") == IPP_PSTATE_STOPPED) {
            std::string said = printer.Text("printer-state-message");
            if (said.empty()) said = printer.Texts("printer-state-reasons");
            return {JobEnd::Kind::StillQueued, "job " + std::to_string(jobId) + " waits on the printer " + queueName +
                                                   ", which is stopped" + (said.empty() ? "" : ": " + said) +
                                                   "; it prints when the printer is resumed"};
        }
        // Checked only after a full round of requests, so even a zero limit polls once; 1500 ms is
        // reported as "1 s", since duration_cast truncates.
        if (std::chrono::steady_clock::now() >= deadline) {
            const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(limit).count();
            return {JobEnd::Kind::StillQueued, JobOnQueue(jobId, queueName) + " is " +
                                                   StateName(job.Integer("job-state")) + " after " +
                                                   std::to_string(seconds) + " s"};
        }
        std::this_thread::sleep_for(kPollInterval);
    }
}

}  // namespace quillmere::linux_edition
