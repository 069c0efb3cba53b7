#pragma once

// A file system in memory for the scale store: files and folders by their
// whole names, each call recorded as a step, and any call made to fail with
// the words of an error, so that an unreadable, locked, folder-shaped or
// read-only store is a case for every user, the superuser too.

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/scales/scale_files.h"

namespace quillmere::testing {

class MemoryScaleFiles final : public ScaleFiles {
public:
    std::map<std::string, std::string> Files;         // by name, the bytes
    std::set<std::string> Folders;                    // made, or there before
    std::set<std::string> Devices;                    // not regular files
    std::map<std::string, std::string> FolderErrors;  // by name, the error's words
    std::map<std::string, std::string> LockErrors;
    std::map<std::string, std::string> ReadErrors;
    std::map<std::string, std::string> WriteErrors;
    // "make folder F", "lock F", "read F", "write F", "unlock F"; a read
    // changes nothing, but it is a step all the same.
    mutable std::vector<std::string> Steps;
    int Writes = 0;

    bool MakeFolder(const std::string& folder, std::string& error) override {
        Steps.push_back("make folder " + folder);
        if (Failed(FolderErrors, folder, error)) return false;
        Folders.insert(folder);
        return true;
    }

    std::unique_ptr<HeldLock> Lock(const std::string& file, std::string& error) override {
        Steps.push_back("lock " + file);
        if (Failed(LockErrors, file, error)) return nullptr;
        Files.try_emplace(file);
        return std::make_unique<Held>(*this, file);
    }

    WholeFileRead ReadWhole(const std::string& file, std::size_t limit) const override {
        Steps.push_back("read " + file);
        WholeFileRead read;
        if (const auto error = ReadErrors.find(file); error != ReadErrors.end()) {
            read.What = WholeFileRead::Kind::Unreadable;
            read.Error = error->second;
        } else if (Folders.count(file)) {
            read.What = WholeFileRead::Kind::Folder;
        } else if (Devices.count(file)) {
            read.What = WholeFileRead::Kind::NotAFile;
        } else if (const auto found = Files.find(file); found != Files.end()) {
            read.What = WholeFileRead::Kind::Bytes;
            read.Bytes = found->second.substr(0, limit + 1);
        }
        return read;
    }

    bool WriteWhole(const std::string& file, std::string_view bytes, std::string& error) override {
        Steps.push_back("write " + file);
        if (Failed(WriteErrors, file, error)) return false;
        ++Writes;
        Files[file] = std::string(bytes);
        return true;
    }

private:
    class Held final : public HeldLock {
    public:
        Held(MemoryScaleFiles& files, std::string file) : files_(files), file_(std::move(file)) {}
        ~Held() override { files_.Steps.push_back("unlock " + file_); }

    private:
        MemoryScaleFiles& files_;
        std::string file_;
    };

    static bool Failed(const std::map<std::string, std::string>& errors, const std::string& name, std::string& error) {
        const auto found = errors.find(name);
        if (found == errors.end()) return false;
        error = found->second;
        return true;
    }
};

}  // namespace quillmere::testing
