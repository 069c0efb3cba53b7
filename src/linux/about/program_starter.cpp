#include "linux/about/program_starter.h"

#include <QProcess>

#include "linux/about/local_path.h"

namespace quillmere {

bool DetachedProgramStarter::Start(const QString& commandLine, int /*showStyle*/) {
    // startDetached reports a failed exec, so an empty name, a folder and a
    // file that cannot run all fail here.
    return QProcess::startDetached(LocalPath(commandLine), {});
}

ProgramStarter& ProductProgramStarter() {
    static DetachedProgramStarter starter;
    return starter;
}

}  // namespace quillmere
