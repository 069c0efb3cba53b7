#include "about/program_starter.h"

#include <QFileInfo>
#include <QProcess>

#include "about/local_path.h"

namespace quillmere {

bool DetachedProgramStarter::Start(const QString& commandLine, int /*showStyle*/) {
    if (commandLine.isEmpty()) return false;
    const QString program = LocalPath(commandLine);
    // A folder can pass the executable bit; it is no program.
    if (QFileInfo(program).isDir()) return false;
    return QProcess::startDetached(program, {});
}

ProgramStarter& ProductProgramStarter() {
    static DetachedProgramStarter starter;
    return starter;
}

}  // namespace quillmere
