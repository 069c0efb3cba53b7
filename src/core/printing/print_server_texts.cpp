/*
 * Builds the clause that tells why a print queue refused a document, from the kind of refusal, the
 * queue's name and up to two messages.
 */
#include "core/printing/print_server_texts.h"

namespace quillmere {

std::string QueueRefusalReason(QueueRefusal refusal, std::string_view queue, std::string_view queueMessage,
                               std::string_view serverSaid) {
    std::string reason = "the printer " + std::string(queue);
    // Each kind of refusal adds its own clause, and only Other takes the server's words, after a
    // colon.
    switch (refusal) {
        case QueueRefusal::NotAcceptingJobs:
            reason += " is not accepting jobs";
            break;
        case QueueRefusal::Gone:
            reason += " does not exist any more";
            break;
        case QueueRefusal::NoPdf:
            reason += " does not take PDF documents";
            break;
        case QueueRefusal::NotAllowed:
            reason += " does not let this user print";
            break;
        case QueueRefusal::TooBusy:
            reason += " is too busy to take the job";
            break;
        case QueueRefusal::Other:
            reason += " refused the job";
            if (!serverSaid.empty()) reason += ": " + std::string(serverSaid);
            break;
    }
    // The queue's message follows a colon, or a semicolon when Other already used one: (Other,
    // "Office", "Jammed", "bad job") gives "the printer Office refused the job: bad job; Jammed".
    if (!queueMessage.empty())
        reason += (refusal == QueueRefusal::Other && !serverSaid.empty() ? "; " : ": ") + std::string(queueMessage);
    return reason;
}

}  // namespace quillmere
