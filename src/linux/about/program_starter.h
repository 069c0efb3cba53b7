#pragma once

#include <string>

#include "core/about/program_starter.h"

namespace quillmere::linux_edition {

// The product form. The command line (local 8-bit encoding) is taken whole
// as the program's path, with no arguments: never split at blanks, never
// given to a shell. The process is detached, so it is neither waited for nor
// left as a zombie. The show style is the started program's own business
// here.
class DetachedProgramStarter final : public ProgramStarter {
public:
    bool Start(const std::string& commandLine, int showStyle) override;
};

ProgramStarter& ProductProgramStarter();

}  // namespace quillmere::linux_edition
