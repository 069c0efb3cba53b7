#include "linux/cups/printer_scale_store.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "linux/files/whole_file.h"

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

// The folder a file's name puts it in: "." for a bare name.
std::string FolderOf(const std::string& file) {
    const std::size_t slash = file.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : file.substr(0, slash);
}

// Made with every missing parent, or why not.
bool MakeFolder(const std::string& folder, std::string& why) {
    std::error_code error;
    std::filesystem::create_directories(std::filesystem::path(folder), error);
    if (!error) return true;
    why = "cannot make the folder " + folder + ": " + error.message();
    return false;
}

// $HOME, tidied as a path: no doubled or trailing slashes, no "." or ".."
// steps; the root folder when it is not set.
std::string HomeFolder() {
    const char* home = std::getenv("HOME");
    if (!home || !*home) return "/";
    std::string tidy = std::filesystem::path(home).lexically_normal().string();
    while (tidy.size() > 1 && tidy.back() == '/') tidy.pop_back();
    return tidy.empty() ? "." : tidy;
}

// At most the size limit and one byte more, which tells a file that is too
// large; false, with errno set, when a read fails.
bool ReadUpToLimit(int fd, std::string& text) {
    const std::size_t wanted = kLargestScaleText + 1;
    text.assign(wanted, '\0');
    std::size_t taken = 0;
    while (taken < wanted) {
        const ssize_t got = ::read(fd, text.data() + taken, wanted - taken);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return false;
        if (got == 0) break;
        taken += static_cast<std::size_t>(got);
    }
    text.resize(taken);
    return true;
}

}  // namespace

std::string PrinterScaleFile() {
    // A relative XDG_CONFIG_HOME is invalid and ignored, as the XDG rules say.
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    const std::string home = HomeFolder();
    std::string config = xdg && xdg[0] == '/' ? std::string(xdg) : (home == "/" ? "" : home) + "/.config";
    if (config.size() > 1 && config.back() == '/') config.pop_back();
    if (config.back() != '/') config += '/';
    return config + "quillmere/printer-scales";
}

ScaleFileText ReadPrinterScaleText(const std::string& file) {
    ScaleFileText read;
    // O_NONBLOCK: opening a FIFO or a device must not wait; what is not a
    // regular file is refused before it is read.
    const Descriptor input(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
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
    // Read from the descriptor that was checked, so that the file cannot be
    // swapped for a FIFO in between.
    if (!ReadUpToLimit(input.Get(), read.Text)) {
        read.Problem = "cannot be read: " + Reason(errno);
        read.Text.clear();
        return read;
    }
    const std::string problem = ScaleTextProblem(read.Text);
    if (!problem.empty()) {
        read.Problem = "refused: " + problem;
        read.Text.clear();
    }
    return read;
}

RememberedScales ReadPrinterScales(const std::string& file) {
    const ScaleFileText read = ReadPrinterScaleText(file);
    if (!read.Problem.empty()) {
        RememberedScales unreadable;
        unreadable.Problems.push_back(read.Problem);
        return unreadable;
    }
    return ParsePrinterScales(read.Text);
}

bool WritePrinterScales(const std::string& file, const std::map<std::string, PrinterScale>& scales, std::string& why) {
    for (const auto& entry : scales) {
        why = PrinterNameProblem(entry.first);
        if (!why.empty()) return false;
    }
    if (!MakeFolder(FolderOf(file), why)) return false;
    return ReplaceWhole(file, PrinterScalesText(scales), why);
}

ScaleChange ChangePrinterScale(const std::string& file, const std::string& queue,
                               const std::optional<PrinterScale>& scale) {
    ScaleChange change;
    change.Why = PrinterNameProblem(queue);
    if (!change.Why.empty()) return change;
    if (!MakeFolder(FolderOf(file), change.Why)) return change;

    // The lock is a file of its own: the store itself is replaced by each
    // write, and a lock on the replaced file would guard nothing.
    const std::string lockName = file + ".lock";
    const Descriptor lock(::open(lockName.c_str(), O_RDWR | O_CREAT | O_NOCTTY | O_CLOEXEC, 0600));
    if (lock.Get() < 0) {
        change.Why = "cannot lock " + lockName + ": " + Reason(errno);
        return change;
    }
    int locked;
    while ((locked = ::flock(lock.Get(), LOCK_EX)) != 0 && errno == EINTR) {
    }
    if (locked != 0) {
        change.Why = "cannot lock " + lockName + ": " + Reason(errno);
        return change;
    }

    ScaleTextChange result = ChangeOfScaleText(ReadPrinterScaleText(file), file, queue, scale);
    change = std::move(result.Report);
    if (result.NewText) change.Done = ReplaceWhole(file, *result.NewText, change.Why);
    return change;
}

std::string ConfigFolderScaleStore::Location() const { return PrinterScaleFile(); }

ScaleFileText ConfigFolderScaleStore::ReadText() const { return ReadPrinterScaleText(PrinterScaleFile()); }

ScaleChange ConfigFolderScaleStore::Change(const std::string& printer, const std::optional<PrinterScale>& scale) {
    return ChangePrinterScale(PrinterScaleFile(), printer, scale);
}

}  // namespace quillmere
