#pragma once

// Two queue names as CUPS compares them: equal but for the case of ASCII
// letters, byte for byte otherwise (OFFICE is office; BÜRO is not Büro).

#include <string_view>

namespace quillmere {

bool SameCupsQueueName(std::string_view a, std::string_view b);

}  // namespace quillmere
