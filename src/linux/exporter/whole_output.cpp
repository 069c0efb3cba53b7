#include "linux/exporter/whole_output.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace quillmere {
namespace {

// The system's own reason when Qt has none to give, as after a write cut
// short by a file-size limit.
thread_local int lastWriteErrno = 0;

std::string CannotWrite(const QString& name, const QFileDevice& file) {
    std::string reason = file.errorString().toStdString();
    if ((reason.empty() || reason == "Unknown error") && lastWriteErrno != 0) reason = std::strerror(lastWriteErrno);
    return "cannot write " + name.toStdString() + ": " + reason;
}

// Every byte through the device's own buffer and out of it: a short write
// of the last buffer shows only in flush().
bool WriteAll(QFileDevice& file, const QByteArray& content) {
    errno = 0;
    const bool written = file.write(content) == content.size() && file.flush();
    lastWriteErrno = written ? 0 : errno;
    return written;
}

bool WriteInPlace(QFile& file, const QString& name, const QByteArray& content, std::string& why) {
    if (!WriteAll(file, content)) {
        why = CannotWrite(name, file);
        return false;
    }
    file.close();
    if (file.error() != QFileDevice::NoError) {
        why = CannotWrite(name, file);
        return false;
    }
    return true;
}

}  // namespace

bool WriteWholeOutput(const QString& target, const QByteArray& content, std::string& why) {
    if (target == QLatin1String(kStandardOutputName)) {
        QFile out;
        if (!out.open(STDOUT_FILENO, QIODevice::WriteOnly | QIODevice::Unbuffered, QFileDevice::DontCloseHandle)) {
            why = CannotWrite(QStringLiteral("standard output"), out);
            return false;
        }
        return WriteInPlace(out, QStringLiteral("standard output"), content, why);
    }
    const QFileInfo info(target);
    if (info.exists() && !info.isFile()) {
        // A FIFO or a device takes the bytes as they come; truncating or
        // renaming does not apply to it.
        QFile file(target);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
            why = CannotWrite(target, file);
            return false;
        }
        return WriteInPlace(file, target, content, why);
    }
    QSaveFile file(target);
    if (!file.open(QIODevice::WriteOnly)) {
        why = CannotWrite(target, file);
        return false;
    }
    // commit() does not report a failed write of its last buffer: flush first.
    if (!WriteAll(file, content)) {
        why = CannotWrite(target, file);
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        why = CannotWrite(target, file);
        return false;
    }
    return true;
}

}  // namespace quillmere
