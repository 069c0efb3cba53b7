#pragma once

#include <QString>

namespace quillmere {

inline constexpr int kShowNormal = 1;

class ProgramStarter {
public:
    virtual ~ProgramStarter() = default;
    // Starts the program named by commandLine as a new process, returning at
    // once. False when nothing runnable has that name.
    virtual bool Start(const QString& commandLine, int showStyle) = 0;
};

// The product form. The command line is taken whole as the program's path,
// with no arguments: never split at blanks, never given to a shell. The
// process is detached, so it is neither waited for nor left as a zombie.
// The show style is the started program's own business here.
class DetachedProgramStarter final : public ProgramStarter {
public:
    bool Start(const QString& commandLine, int showStyle) override;
};

ProgramStarter& ProductProgramStarter();

}  // namespace quillmere
