#pragma once

// Why a print server or one of its queues took no document, in the words
// that both the window and the exporter show after "not printed: ". UTF-8.

#include <string>
#include <string_view>

namespace quillmere {

// How long a print server has to answer before it is told as not answering.
inline constexpr int kServerAnswerSeconds = 10;

// The server took the connection but sent nothing back in time.
inline constexpr std::string_view kServerDoesNotAnswerReason = "the print server does not answer";
inline constexpr std::string_view kServerCannotBeReachedReason = "the print server cannot be reached";

// How a queue turned a document down.
enum class QueueRefusal { NotAcceptingJobs, Gone, NoPdf, NotAllowed, TooBusy, Other };

// (NotAcceptingJobs, "Office", "Out of cardstock", "") -> "the printer Office
// is not accepting jobs: Out of cardstock". The queue's own message
// (printer-state-message), when it has one, says why; for Other, what the
// server said comes first.
std::string QueueRefusalReason(QueueRefusal refusal, std::string_view queue, std::string_view queueMessage,
                               std::string_view serverSaid = {});

}  // namespace quillmere
