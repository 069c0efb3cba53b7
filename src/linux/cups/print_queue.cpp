#include "linux/cups/print_queue.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <thread>

#include "linux/cups/cups_library.h"

namespace quillmere {
namespace {

using cups::Cups;

constexpr auto kPollInterval = std::chrono::milliseconds(250);

double PointsOfHundredthsOfMm(int value) { return value * 72.0 / 2540.0; }

// Successful answers are 0x0000 to 0x00FF.
bool Failed(ipp_status_t status) { return status < IPP_STATUS_OK || status > 0x00FF; }

// libcups reports a server that cannot be reached as a missing printer.
bool ServerAnswers() {
    http_t* http = Cups().httpConnect2(Cups().cupsServer(), Cups().ippPort(), nullptr, AF_UNSPEC,
                                       Cups().cupsEncryption(), 1, 5000, nullptr);
    if (!http) return false;
    Cups().httpClose(http);
    return true;
}

// What CUPS answered, as a person would say it.
std::string Refusal(const std::string& queue, ipp_status_t status) {
    const std::string printer = "the printer " + queue;
    switch (status) {
        case IPP_STATUS_ERROR_NOT_ACCEPTING_JOBS: return printer + " is not accepting jobs";
        case IPP_STATUS_ERROR_NOT_FOUND:
        case IPP_STATUS_ERROR_GONE: return printer + " does not exist any more";
        case IPP_STATUS_ERROR_SERVICE_UNAVAILABLE:
        case IPP_STATUS_ERROR_DEVICE: return "the print server cannot be reached";
        case IPP_STATUS_ERROR_DOCUMENT_FORMAT_NOT_SUPPORTED: return printer + " does not take PDF documents";
        case IPP_STATUS_ERROR_FORBIDDEN:
        case IPP_STATUS_ERROR_NOT_AUTHORIZED:
        case IPP_STATUS_ERROR_NOT_AUTHENTICATED:
        case IPP_STATUS_ERROR_CUPS_AUTHENTICATION_CANCELED: return printer + " does not let this user print";
        case IPP_STATUS_ERROR_TOO_MANY_JOBS:
        case IPP_STATUS_ERROR_BUSY: return printer + " is too busy to take the job";
        default: break;
    }
    const char* said = Cups().cupsLastErrorString();
    return printer + " refused the job" + (said && *said ? std::string(": ") + said : std::string());
}

const char* OptionOf(const cups_dest_t* dest, const char* name) {
    return Cups().cupsGetOption(name, dest->num_options, dest->options);
}

QMarginsF MarginsOf(const cups_size_t& size) {
    return {PointsOfHundredthsOfMm(size.left), PointsOfHundredthsOfMm(size.top), PointsOfHundredthsOfMm(size.right),
            PointsOfHundredthsOfMm(size.bottom)};
}

// One IPP request about a printer or a job, answered with the attributes asked for.
struct IppResponse {
    ipp_t* response = nullptr;
    ~IppResponse() { Cups().ippDelete(response); }
    std::string Text(const char* name, int index = 0) const {
        ipp_attribute_t* attribute = response ? Cups().ippFindAttribute(response, name, IPP_TAG_ZERO) : nullptr;
        const char* text = attribute ? Cups().ippGetString(attribute, index, nullptr) : nullptr;
        return text ? text : "";
    }
    std::string Texts(const char* name) const {
        ipp_attribute_t* attribute = response ? Cups().ippFindAttribute(response, name, IPP_TAG_ZERO) : nullptr;
        std::string all;
        for (int i = 0; attribute && i < Cups().ippGetCount(attribute); ++i) {
            const char* text = Cups().ippGetString(attribute, i, nullptr);
            if (!text || std::string_view(text) == "none") continue;
            if (!all.empty()) all += ", ";
            all += text;
        }
        return all;
    }
    int Integer(const char* name) const {
        ipp_attribute_t* attribute = response ? Cups().ippFindAttribute(response, name, IPP_TAG_ENUM) : nullptr;
        return attribute ? Cups().ippGetInteger(attribute, 0) : 0;
    }
};

std::string PrinterUri(const std::string& queue) {
    char uri[HTTP_MAX_URI];
    Cups().httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", Cups().ippPort(),
                            "/printers/%s", queue.c_str());
    return uri;
}

IppResponse Ask(ipp_op_t operation, const std::string& queue, int jobId, std::initializer_list<const char*> wanted) {
    ipp_t* request = Cups().ippNewRequest(operation);
    Cups().ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, PrinterUri(queue).c_str());
    if (jobId > 0) Cups().ippAddInteger(request, IPP_TAG_OPERATION, IPP_TAG_INTEGER, "job-id", jobId);
    Cups().ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, Cups().cupsUser());
    Cups().ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes",
                         static_cast<int>(wanted.size()), nullptr, wanted.begin());
    return {Cups().cupsDoRequest(CUPS_HTTP_DEFAULT, request, "/")};
}

// Why the job did not complete, or nothing while it still may.
std::optional<std::string> JobStop(const std::string& queue, int jobId, const IppResponse& job) {
    const std::string job_n = "job " + std::to_string(jobId);
    std::string said = job.Text("job-printer-state-message");
    if (said.empty()) said = job.Texts("job-state-reasons");
    const std::string because = said.empty() ? "" : ": " + said;
    switch (job.Integer("job-state")) {
        case IPP_JSTATE_ABORTED: return "the printer " + queue + " aborted " + job_n + because;
        case IPP_JSTATE_CANCELED: return job_n + " on the printer " + queue + " was canceled" + because;
        case IPP_JSTATE_HELD: return job_n + " on the printer " + queue + " is held" + because;
        case IPP_JSTATE_STOPPED: return job_n + " on the printer " + queue + " was stopped" + because;
        default: return std::nullopt;
    }
}

std::string StateName(int jobState) {
    switch (jobState) {
        case IPP_JSTATE_PENDING: return "still waiting to print";
        case IPP_JSTATE_PROCESSING: return "still printing";
        default: return "not finished";
    }
}

}  // namespace

struct PrintQueue::Handle {
    std::string name;
    cups_dest_t* dest = nullptr;
    cups_dinfo_t* info = nullptr;
    QSizeF paper;
    QMarginsF margins;

    ~Handle() {
        if (info) Cups().cupsFreeDestInfo(info);
        if (dest) Cups().cupsFreeDests(1, dest);
    }
};

PrintQueue::PrintQueue(std::unique_ptr<Handle> handle) : handle_(std::move(handle)) {}
PrintQueue::PrintQueue(PrintQueue&&) noexcept = default;
PrintQueue& PrintQueue::operator=(PrintQueue&&) noexcept = default;
PrintQueue::~PrintQueue() = default;

const std::string& PrintQueue::Name() const { return handle_->name; }
QSizeF PrintQueue::PaperPoints() const { return handle_->paper; }
QMarginsF PrintQueue::MarginsPoints() const { return handle_->margins; }

std::optional<QMarginsF> PrintQueue::MarginsPointsFor(QSizeF paperPoints) const {
    cups_size_t size{};
    const double width = std::round(paperPoints.width() * 2540.0 / 72.0);
    const double length = std::round(paperPoints.height() * 2540.0 / 72.0);
    // libcups takes hundredths of a millimetre as an int: no queue knows a
    // paper beyond that, nor one of no size.
    constexpr double kLargestHundredths = std::numeric_limits<int>::max();
    if (!(width >= 1 && width <= kLargestHundredths && length >= 1 && length <= kLargestHundredths))
        return std::nullopt;
    if (!Cups().cupsGetDestMediaBySize(CUPS_HTTP_DEFAULT, handle_->dest, handle_->info, int(width), int(length),
                                       CUPS_MEDIA_FLAGS_DEFAULT, &size))
        return std::nullopt;
    return MarginsOf(size);
}

bool PrintQueue::Paused() const {
    const char* state = OptionOf(handle_->dest, "printer-state");
    return state && std::atoi(state) == IPP_PSTATE_STOPPED;
}

PrintOutcome PrintQueue::SubmitPdf(const QByteArray& pdf, const std::string& title) const {
    cups_dest_t* dest = handle_->dest;
    cups_dinfo_t* info = handle_->info;
    int jobId = 0;
    ipp_status_t status = Cups().cupsCreateDestJob(CUPS_HTTP_DEFAULT, dest, info, &jobId, title.c_str(), 0, nullptr);
    if (Failed(status) || jobId <= 0) return PrintOutcome::Failed(Refusal(Name(), Cups().cupsLastError()));

    const bool sent = Cups().cupsStartDestDocument(CUPS_HTTP_DEFAULT, dest, info, jobId, title.c_str(), CUPS_FORMAT_PDF,
                                                   0, nullptr, 1) == HTTP_STATUS_CONTINUE &&
                      Cups().cupsWriteRequestData(CUPS_HTTP_DEFAULT, pdf.constData(),
                                                  static_cast<size_t>(pdf.size())) == HTTP_STATUS_CONTINUE;
    status = Cups().cupsFinishDestDocument(CUPS_HTTP_DEFAULT, dest, info);
    if (!sent || Failed(status)) {
        const std::string why = Refusal(Name(), sent ? status : Cups().cupsLastError());
        // A job without its document would only wait in the queue.
        Cups().cupsCancelDestJob(CUPS_HTTP_DEFAULT, dest, jobId);
        return PrintOutcome::Failed(why);
    }
    PrintOutcome outcome;
    outcome.Queue = Name();
    outcome.JobId = jobId;
    if (Paused()) {
        outcome.State = PrintOutcome::Result::Waiting;
        outcome.Reason = "the printer " + Name() + " is paused";
    }
    return outcome;
}

double WidestMarginInches(const QMarginsF& marginsPoints) {
    const QMarginsF& m = marginsPoints;
    return std::max({m.left(), m.top(), m.right(), m.bottom()}) / 72;
}

std::optional<PrintQueue> FindPrintQueue(const std::string& name, std::string& why) {
    if (!Cups().Loaded) {
        why = Cups().Failure;
        return std::nullopt;
    }
    auto handle = std::make_unique<PrintQueue::Handle>();
    handle->dest = Cups().cupsGetNamedDest(CUPS_HTTP_DEFAULT, name.empty() ? nullptr : name.c_str(), nullptr);
    if (!handle->dest) {
        why = !ServerAnswers() ? "the print server cannot be reached"
              : name.empty()   ? "there is no default printer"
                               : "there is no printer " + name;
        return std::nullopt;
    }
    handle->name = handle->dest->name;
    handle->info = Cups().cupsCopyDestInfo(CUPS_HTTP_DEFAULT, handle->dest);
    if (!handle->info) {
        why = Refusal(handle->name, Cups().cupsLastError());
        return std::nullopt;
    }
    // The queue's own default paper: libcups's media default would be the
    // client's locale paper where the queue names one of its own.
    cups_size_t size{};
    ipp_attribute_t* media = Cups().cupsFindDestDefault(CUPS_HTTP_DEFAULT, handle->dest, handle->info, "media");
    const char* mediaName = media ? Cups().ippGetString(media, 0, nullptr) : nullptr;
    const bool found =
        (mediaName && Cups().cupsGetDestMediaByName(CUPS_HTTP_DEFAULT, handle->dest, handle->info, mediaName,
                                                    CUPS_MEDIA_FLAGS_DEFAULT, &size)) ||
        Cups().cupsGetDestMediaDefault(CUPS_HTTP_DEFAULT, handle->dest, handle->info, CUPS_MEDIA_FLAGS_DEFAULT, &size);
    if (found && size.width > 0 && size.length > 0) {
        handle->paper = QSizeF(PointsOfHundredthsOfMm(size.width), PointsOfHundredthsOfMm(size.length));
        handle->margins = MarginsOf(size);
    }
    return PrintQueue(std::move(handle));
}

JobEnd WaitForJobEnd(const std::string& queueName, int jobId, std::chrono::milliseconds limit) {
    if (!Cups().Loaded) return {false, Cups().Failure};
    const auto deadline = std::chrono::steady_clock::now() + limit;
    for (;;) {
        const IppResponse job = Ask(IPP_OP_GET_JOB_ATTRIBUTES, queueName, jobId,
                                    {"job-state", "job-state-reasons", "job-printer-state-message"});
        if (Failed(Cups().cupsLastError())) return {false, Refusal(queueName, Cups().cupsLastError())};
        const int state = job.Integer("job-state");
        if (state == IPP_JSTATE_COMPLETED) return {true, {}};
        if (std::optional<std::string> stop = JobStop(queueName, jobId, job)) return {false, *stop};

        const IppResponse printer = Ask(IPP_OP_GET_PRINTER_ATTRIBUTES, queueName, 0,
                                        {"printer-state", "printer-state-message", "printer-state-reasons"});
        if (printer.Integer("printer-state") == IPP_PSTATE_STOPPED) {
            std::string said = printer.Text("printer-state-message");
            if (said.empty()) said = printer.Texts("printer-state-reasons");
            return {false, "the printer " + queueName + " is stopped" + (said.empty() ? "" : ": " + said) + "; job " +
                               std::to_string(jobId) + " waits"};
        }
        if (std::chrono::steady_clock::now() >= deadline) {
            const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(limit).count();
            return {false, "job " + std::to_string(jobId) + " on the printer " + queueName + " is " + StateName(state) +
                               " after " + std::to_string(seconds) + " s"};
        }
        std::this_thread::sleep_for(kPollInterval);
    }
}

}  // namespace quillmere
