#pragma once

// A store of remembered scales over a file system in memory, and printers by
// name, in place of an edition's files and print system.

#include <optional>
#include <string>
#include <vector>

#include "core/exporter/printer_lookup.h"
#include "core/scales/scale_store.h"
#include "scales/memory_scale_files.h"
#include "scales/queue_name_fixtures.h"

namespace quillmere::testing {

inline const std::string kFixtureScaleFile = "/fixture/printer-scales";

// The files are a member that the store stands on: made before it.
struct MemoryScaleFilesMember {
    MemoryScaleFiles Files;
};

class MemoryScaleStore final : private MemoryScaleFilesMember, public ScaleStore {
public:
    explicit MemoryScaleStore(QueueNameComparison same = SameIgnoringAsciiCase)
            : ScaleStore({"/fixture", kFixtureScaleFile}, Files, same) {}
    // A copy stands on its own files.
    MemoryScaleStore(const MemoryScaleStore& other)
            : MemoryScaleFilesMember(other),
              ScaleStore({"/fixture", kFixtureScaleFile}, Files, other.NameComparison()) {}
    MemoryScaleStore& operator=(const MemoryScaleStore&) = delete;

    // The file's bytes.
    std::string& Text() { return Files.Files[kFixtureScaleFile]; }
    MemoryScaleFiles& FileSystem() { return Files; }
    int Writes() const { return Files.Writes; }
};

class NamedPrinters final : public PrinterLookup {
public:
    std::vector<std::string> Names;  // as the system has them
    std::string Default;             // empty: none
    QueueNameComparison Same = SameIgnoringAsciiCase;

    std::optional<std::string> FindPrinter(const std::string& name, std::string& why) const override {
        if (name.empty()) {
            if (Default.empty()) why = NoDefaultPrinterText();
            return Default.empty() ? std::nullopt : std::optional<std::string>(Default);
        }
        for (const std::string& known : Names)
            if (Same(known, name)) return known;
        why = NoSuchPrinterText(name);
        return std::nullopt;
    }
};

}  // namespace quillmere::testing
