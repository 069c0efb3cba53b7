#pragma once

// The core's texts are UTF-8; every window text goes through the W functions.

#include <string>
#include <string_view>

namespace quillmere::windows_edition {

std::wstring Widen(std::string_view utf8);
std::string Narrow(std::wstring_view utf16);

}  // namespace quillmere::windows_edition
