#include "linux/about/program_starter.h"

#include <QProcess>

#include "linux/about/local_path.h"

namespace quillmere::linux_edition {

bool DetachedProgramStarter::Start(const std::string& commandLine, int /*showStyle*/) {
    // startDetached reports a failed exec, so an empty name, a folder and a
    // file that cannot run all fail here.
    const QString program = QString::fromLocal8Bit(commandLine.data(), static_cast<qsizetype>(commandLine.size()));
    return QProcess::startDetached(LocalPath(program), {});
}

ProgramStarter& ProductProgramStarter() {
    static DetachedProgramStarter starter;
    return starter;
}

}  // namespace quillmere::linux_edition
