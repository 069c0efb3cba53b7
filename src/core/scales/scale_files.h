#pragma once

// What the store of remembered scales asks of an edition's file system, and
// no more: POSIX calls on Linux, the W functions on Windows, a fixture in
// the tests. Names are UTF-8 and whole paths, as the edition made them.
// Each failure is told in the words of the error that happened, as the
// system says it ("Permission denied", "Access is denied"); the store adds
// what it was doing and where.

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace quillmere {

// What reading a file whole found.
struct WholeFileRead {
    enum class Kind {
        Bytes,       // the file's bytes, at most the limit and one more
        Missing,     // no such file (nor its folder)
        Folder,      // a folder stands at the name
        NotAFile,    // a FIFO, a device or the like: nothing that could block is read
        Unreadable,  // it cannot be opened or read: Error says why
    };
    Kind What = Kind::Missing;
    std::string Bytes;
    std::string Error;
};

// Held while it lives; another holder of the same lock, in this program or
// another, waits meanwhile.
class HeldLock {
public:
    virtual ~HeldLock() = default;
};

class ScaleFiles {
public:
    virtual ~ScaleFiles() = default;
    // The folder with every missing parent; false with the error's words
    // when it cannot be made.
    virtual bool MakeFolder(const std::string& folder, std::string& error) = 0;
    // An exclusive lock on the file, made when it is missing; it waits for
    // another holder. Nothing, with the error's words, when it cannot.
    virtual std::unique_ptr<HeldLock> Lock(const std::string& file, std::string& error) = 0;
    // At most limit bytes and one more, which tells a file that is larger.
    virtual WholeFileRead ReadWhole(const std::string& file, std::size_t limit) const = 0;
    // The bytes whole under a new name beside the file, on disk before they
    // take its place: a reader finds the old file or the new one, never a
    // part. False with the error's words, the file as it was.
    virtual bool WriteWhole(const std::string& file, std::string_view bytes, std::string& error) = 0;
};

}  // namespace quillmere
