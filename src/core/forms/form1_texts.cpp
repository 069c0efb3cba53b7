#include "core/forms/form1_texts.h"

namespace quillmere {

std::string PrintWaitingMessage(std::string_view queue, int jobId) {
    // A job whose number the spooler does not know is named by none.
    const std::string job = jobId > 0 ? " as job " + std::to_string(jobId) : "";
    return "The pattern was sent to the printer " + std::string(queue) + job +
           ". The printer is paused: the pattern prints when the printer is resumed.";
}

std::string NotPrintedMessage(std::string_view reason) {
    return "The pattern was not printed: " + std::string(reason) + ".";
}

}  // namespace quillmere
