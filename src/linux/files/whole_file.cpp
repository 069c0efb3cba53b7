#include "linux/files/whole_file.h"

#include <cerrno>
#include <cstring>
#include <random>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quillmere::linux_edition {
namespace {

// Deeper than this a chain of symlinks is a loop, as the kernel's own limit.
constexpr int kLongestSymlinkChain = 40;
constexpr int kTemporaryNameTries = 100;

std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// The file a chain of symlinks leads to, which may not exist yet; the name
// itself when it is no symlink.
std::string FileLinkedTo(std::string path) {
    for (int depth = 0; depth < kLongestSymlinkChain; ++depth) {
        struct stat status {};
        if (::lstat(path.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) return path;
        std::string target(static_cast<std::size_t>(status.st_size > 0 ? status.st_size : 4096) + 1, '\0');
        const ssize_t length = ::readlink(path.c_str(), target.data(), target.size());
        if (length < 0 || static_cast<std::size_t>(length) >= target.size()) return path;
        target.resize(static_cast<std::size_t>(length));
        path = target.front() == '/' ? target : FolderOf(path) + "/" + target;
    }
    return path;
}

// A name beside the file that no other file has, created with the mode
// given (less the umask); -1, with errno set, when none could be made.
int CreateBeside(const std::string& file, mode_t mode, std::string& temporary) {
    static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    thread_local std::mt19937 pick{std::random_device{}()};
    std::uniform_int_distribution<std::size_t> letter(0, sizeof kLetters - 2);
    for (int attempt = 0; attempt < kTemporaryNameTries; ++attempt) {
        temporary = file + ".";
        for (int i = 0; i < 6; ++i) temporary += kLetters[letter(pick)];
        const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOCTTY | O_CLOEXEC, mode);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

}  // namespace

std::string CannotWrite(const std::string& name, int error) {
    return "cannot write " + name + ": " + std::strerror(error);
}

bool WriteFully(int fd, std::string_view content) {
    while (!content.empty()) {
        const ssize_t written = ::write(fd, content.data(), content.size());
        if (written < 0 && errno == EINTR) continue;
        if (written < 0) return false;
        // A write that takes nothing would never end; the system gives no
        // reason for it.
        if (written == 0) {
            errno = EIO;
            return false;
        }
        content.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

bool ReplaceWhole(const std::string& file, std::string_view content, int& error) {
    const std::string target = FileLinkedTo(file);
    struct stat existing {};
    const bool exists = ::stat(target.c_str(), &existing) == 0;
    if (exists && (S_ISDIR(existing.st_mode) || ::access(target.c_str(), W_OK) != 0)) {
        error = S_ISDIR(existing.st_mode) ? EISDIR : errno;
        return false;
    }
    // Until it has the old file's mode, no one else may open the new one.
    std::string temporary;
    const int fd = CreateBeside(target, exists ? 0600 : 0666, temporary);
    if (fd < 0) {
        error = errno;
        return false;
    }
    // Kept as they were, as far as the file system keeps modes at all.
    if (exists) (void)::fchmod(fd, existing.st_mode & 0777);
    bool done = WriteFully(fd, content) && ::fsync(fd) == 0;
    error = errno;
    if (::close(fd) != 0 && done) {
        done = false;
        error = errno;
    }
    if (done && ::rename(temporary.c_str(), target.c_str()) != 0) {
        done = false;
        error = errno;
    }
    if (done) return true;
    ::unlink(temporary.c_str());
    return false;
}

bool ReplaceWhole(const std::string& file, std::string_view content, std::string& why) {
    int error = 0;
    if (ReplaceWhole(file, content, error)) return true;
    why = CannotWrite(file, error);
    return false;
}

}  // namespace quillmere::linux_edition
