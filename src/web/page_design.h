#pragma once

// The two windows' design tables and the page's own controls as one JSON
// record, from which the page's script makes its elements: every text,
// place and size comes from the core.

#include <string>

namespace quillmere {

std::string PageDesignJson();

}  // namespace quillmere
