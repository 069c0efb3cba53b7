#pragma once

// The program's --help and --version. They are answered before the
// application object exists, so that they need no display and no window
// system at all.

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace quillmere::linux_edition {

extern const char* const kProgramUsageText;

// The exit status when the arguments after the program's name ask for the
// help or the version text, which then goes to out; nothing when the window
// is to start. The first of the two options given is the one answered.
std::optional<int> AnswerInformationOption(const std::vector<std::string>& arguments, std::ostream& out);

}  // namespace quillmere::linux_edition
