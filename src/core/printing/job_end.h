#pragma once

// How a job that a printer accepted ended, as far as its print server tells.

#include <string>

namespace quillmere {

struct JobEnd {
    enum class Kind {
        Completed,
        HandedOn,     // gone from a server that keeps no job history: its end is not known
        NotPrinted,   // aborted, or its printer is gone
        StillQueued,  // waits in a stopped printer, is held, or still prints
        Cancelled,    // by someone else
        Unanswered,   // the server stopped answering, or went away: its end is not known
    };
    Kind Is = Kind::Completed;
    std::string Reason;  // what became of it, when it did not complete
};

}  // namespace quillmere
