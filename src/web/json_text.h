#pragma once

// JSON text for what the page's script reads from the module: strings
// escaped as JSON wants them, UTF-8 kept as it is.

#include <string>
#include <string_view>

namespace quillmere::web_edition {

std::string JsonString(std::string_view text);

}  // namespace quillmere::web_edition
