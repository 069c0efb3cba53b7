#include "core/forms/form1_texts.h"

namespace quillmere {

std::string PrintWaitingMessage(std::string_view queue, int jobId) {
    return "The pattern was sent to the printer " + std::string(queue) + " as job " + std::to_string(jobId) +
           ". The printer is paused: the pattern prints when the printer is resumed.";
}

std::string NotPrintedMessage(std::string_view reason) {
    return "The pattern was not printed: " + std::string(reason) + ".";
}

}  // namespace quillmere
