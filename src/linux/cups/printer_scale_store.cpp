#include "linux/cups/printer_scale_store.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quillmere {
namespace {

std::string Reason(int error) { return std::strerror(error); }

class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int Get() const { return fd_; }

private:
    int fd_;
};

// Made with every missing parent, or why not.
bool MakeFolder(const QString& folder, std::string& why) {
    std::error_code error;
    std::filesystem::create_directories(std::filesystem::path(QFile::encodeName(folder).toStdString()), error);
    if (!error) return true;
    why = "cannot make the folder " + folder.toStdString() + ": " + error.message();
    return false;
}

bool WriteText(const QString& file, const std::string& text, std::string& why) {
    QSaveFile output(file);
    // flush() reports a write that failed; commit() alone may not.
    if (output.open(QIODevice::WriteOnly) &&
        output.write(text.data(), static_cast<qint64>(text.size())) == static_cast<qint64>(text.size()) &&
        output.flush() && output.commit()) {
        return true;
    }
    why = "cannot write " + file.toStdString() + ": " + output.errorString().toStdString();
    return false;
}

}  // namespace

QString PrinterScaleFile() {
    // A relative XDG_CONFIG_HOME is invalid and ignored, as the XDG rules say.
    const QString xdg = qEnvironmentVariable("XDG_CONFIG_HOME");
    const QString config = !xdg.isEmpty() && QDir::isAbsolutePath(xdg) ? xdg : QDir::homePath() + "/.config";
    return QDir(config).filePath(QStringLiteral("quillmere/printer-scales"));
}

ScaleFileText ReadPrinterScaleText(const QString& file) {
    ScaleFileText read;
    // O_NONBLOCK: opening a FIFO or a device must not wait; what is not a
    // regular file is refused before it is read.
    const Descriptor input(::open(QFile::encodeName(file).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (input.Get() < 0) {
        if (errno != ENOENT) read.Problem = "cannot be read: " + Reason(errno);
        return read;
    }
    struct stat status {};
    if (::fstat(input.Get(), &status) != 0) {
        read.Problem = "cannot be read: " + Reason(errno);
        return read;
    }
    if (!S_ISREG(status.st_mode)) {
        read.Problem = S_ISDIR(status.st_mode) ? "cannot be read: it is a folder" : "cannot be read: it is not a regular file";
        return read;
    }
    // One byte more than is taken tells a file that is too large. Qt reads
    // from the descriptor that was checked, so the file cannot be swapped
    // for a FIFO in between.
    QFile stream;
    if (!stream.open(input.Get(), QIODevice::ReadOnly, QFileDevice::DontCloseHandle)) {
        read.Problem = "cannot be read: " + stream.errorString().toStdString();
        return read;
    }
    const QByteArray bytes = stream.read(static_cast<qint64>(kLargestScaleText) + 1);
    if (stream.error() != QFileDevice::NoError) {
        read.Problem = "cannot be read: " + stream.errorString().toStdString();
        return read;
    }
    read.Text.assign(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    const std::string problem = ScaleTextProblem(read.Text);
    if (!problem.empty()) {
        read.Problem = "refused: " + problem;
        read.Text.clear();
    }
    return read;
}

RememberedScales ReadPrinterScales(const QString& file) {
    const ScaleFileText read = ReadPrinterScaleText(file);
    if (!read.Problem.empty()) {
        RememberedScales unreadable;
        unreadable.Problems.push_back(read.Problem);
        return unreadable;
    }
    return ParsePrinterScales(read.Text);
}

bool WritePrinterScales(const QString& file, const std::map<std::string, PrinterScale>& scales, std::string& why) {
    for (const auto& entry : scales) {
        why = PrinterNameProblem(entry.first);
        if (!why.empty()) return false;
    }
    if (!MakeFolder(QFileInfo(file).path(), why)) return false;
    return WriteText(file, PrinterScalesText(scales), why);
}

ScaleChange ChangePrinterScale(const QString& file, const std::string& queue,
                               const std::optional<PrinterScale>& scale) {
    ScaleChange change;
    change.Why = PrinterNameProblem(queue);
    if (!change.Why.empty()) return change;
    if (!MakeFolder(QFileInfo(file).path(), change.Why)) return change;

    // The lock is a file of its own: the store itself is replaced by each
    // write, and a lock on the replaced file would guard nothing.
    const QString lockName = file + QStringLiteral(".lock");
    const Descriptor lock(::open(QFile::encodeName(lockName).constData(), O_RDWR | O_CREAT | O_NOCTTY | O_CLOEXEC, 0600));
    if (lock.Get() < 0) {
        change.Why = "cannot lock " + lockName.toStdString() + ": " + Reason(errno);
        return change;
    }
    int locked;
    while ((locked = ::flock(lock.Get(), LOCK_EX)) != 0 && errno == EINTR) {
    }
    if (locked != 0) {
        change.Why = "cannot lock " + lockName.toStdString() + ": " + Reason(errno);
        return change;
    }

    ScaleTextChange result = ChangeOfScaleText(ReadPrinterScaleText(file), file.toStdString(), queue, scale);
    change = std::move(result.Report);
    if (result.NewText) change.Done = WriteText(file, *result.NewText, change.Why);
    return change;
}

std::string ConfigFolderScaleStore::Location() const { return PrinterScaleFile().toStdString(); }

ScaleFileText ConfigFolderScaleStore::ReadText() const { return ReadPrinterScaleText(PrinterScaleFile()); }

ScaleChange ConfigFolderScaleStore::Change(const std::string& printer, const std::optional<PrinterScale>& scale) {
    return ChangePrinterScale(PrinterScaleFile(), printer, scale);
}

}  // namespace quillmere
