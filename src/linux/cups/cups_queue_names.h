#pragma once

// Two queue names as CUPS compares them: equal but for the case of ASCII
// letters, byte for byte otherwise (OFFICE is office; BÜRO is not Büro).

#include <string_view>

namespace quillmere::linux_edition {

bool SameCupsQueueName(std::string_view a, std::string_view b);

}  // namespace quillmere::linux_edition
