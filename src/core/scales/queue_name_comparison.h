#pragma once

// Whether two printer names are one printer is the print system's to say,
// and each edition asks its own: CUPS takes OFFICE for office, and Windows'
// spooler takes BÜRO for Büro too. The remembered scales follow it, so that
// a printer is found, replaced and forgotten under any spelling its system
// accepts.

#include <string_view>

namespace quillmere {

// Both names in UTF-8 (or bytes that are not, as a file may hold them).
using QueueNameComparison = bool (*)(std::string_view a, std::string_view b);

}  // namespace quillmere
