/*
 * Writes finished output to one of three places. The name "-" goes to standard output. An existing
 * file that is not a regular file is opened and written in place. Any other name goes through
 * ReplaceWhole.
 */
#include "linux/exporter/whole_output.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "linux/files/whole_file.h"

namespace quillmere::linux_edition {
namespace {

bool WriteInPlace(int fd, const std::string& name, std::string_view content, std::string& why) {
    // errno is read right after the failed write, before any other call can change it.
    if (WriteFully(fd, content)) return true;
    why = CannotWrite(name, errno);
    return false;
}

}  // namespace

bool WriteWholeOutput(const std::string& target, std::string_view content, std::string& why) {
    if (target == kStandardOutputName) return WriteInPlace(STDOUT_FILENO, "standard output", content, why);
    struct stat status {};
    // stat follows symlinks, so a link to a FIFO is written in place; a name that cannot be
    // stat-ed goes on to ReplaceWhole.
    if (::stat(target.c_str(), &status) == 0 && !S_ISREG(status.st_mode)) {
        // A FIFO or a device takes the bytes as they come; truncating or
        // renaming does not apply to it.
        const int fd = ::open(target.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
        if (fd < 0) {
            why = CannotWrite(target, errno);
            return false;
        }
        bool written = WriteInPlace(fd, target, content, why);
        // A close error counts only when the write succeeded, so the first reason is kept.
        if (::close(fd) != 0 && written) {
            why = CannotWrite(target, errno);
            written = false;
        }
        return written;
    }
    return ReplaceWhole(target, content, why);
}

}  // namespace quillmere::linux_edition
