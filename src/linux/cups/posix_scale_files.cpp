#include "linux/cups/posix_scale_files.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "linux/files/whole_file.h"

namespace quillmere::linux_edition {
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

// flock's lock ends when its descriptor is closed.
class FlockHeld final : public HeldLock {
public:
    explicit FlockHeld(int fd) : fd_(fd) {}

private:
    Descriptor fd_;
};

// At most wanted bytes; false, with errno set, when a read fails.
bool ReadUpTo(int fd, std::size_t wanted, std::string& bytes) {
    bytes.assign(wanted, '\0');
    std::size_t taken = 0;
    while (taken < wanted) {
        const ssize_t got = ::read(fd, bytes.data() + taken, wanted - taken);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return false;
        if (got == 0) break;
        taken += static_cast<std::size_t>(got);
    }
    bytes.resize(taken);
    return true;
}

WholeFileRead Unreadable(int error) {
    WholeFileRead read;
    read.What = WholeFileRead::Kind::Unreadable;
    read.Error = Reason(error);
    return read;
}

}  // namespace

bool PosixScaleFiles::MakeFolder(const std::string& folder, std::string& error) {
    std::error_code made;
    std::filesystem::create_directories(std::filesystem::path(folder), made);
    if (!made) return true;
    error = made.message();
    return false;
}

std::unique_ptr<HeldLock> PosixScaleFiles::Lock(const std::string& file, std::string& error) {
    const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_NOCTTY | O_CLOEXEC, 0600);
    if (fd < 0) {
        error = Reason(errno);
        return nullptr;
    }
    auto held = std::make_unique<FlockHeld>(fd);
    int locked;
    while ((locked = ::flock(fd, LOCK_EX)) != 0 && errno == EINTR) {
    }
    if (locked != 0) {
        error = Reason(errno);
        return nullptr;
    }
    return held;
}

WholeFileRead PosixScaleFiles::ReadWhole(const std::string& file, std::size_t limit) const {
    // O_NONBLOCK: opening a FIFO or a device must not wait; what is not a
    // regular file is refused before it is read.
    const Descriptor input(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (input.Get() < 0) return errno == ENOENT ? WholeFileRead{} : Unreadable(errno);
    struct stat status {};
    if (::fstat(input.Get(), &status) != 0) return Unreadable(errno);
    WholeFileRead read;
    if (!S_ISREG(status.st_mode)) {
        read.What = S_ISDIR(status.st_mode) ? WholeFileRead::Kind::Folder : WholeFileRead::Kind::NotAFile;
        return read;
    }
    // Read from the descriptor that was checked, so that the file cannot be
    // swapped for a FIFO in between.
    if (!ReadUpTo(input.Get(), limit + 1, read.Bytes)) return Unreadable(errno);
    read.What = WholeFileRead::Kind::Bytes;
    return read;
}

bool PosixScaleFiles::WriteWhole(const std::string& file, std::string_view bytes, std::string& error) {
    int number = 0;
    if (ReplaceWhole(file, bytes, number)) return true;
    error = Reason(number);
    return false;
}

PosixScaleFiles& ThePosixScaleFiles() {
    static PosixScaleFiles files;
    return files;
}

}  // namespace quillmere::linux_edition
