#pragma once

// The remembered printer scales of the Windows edition, in
// %LOCALAPPDATA%\Quillmere\printer-scales, in the same lines as on Linux,
// keyed by the printer's name. A change takes an exclusive LockFileEx on
// printer-scales.lock beside the file, reads the text, and writes the new
// one whole: a temporary file in the same folder moved over the old one.
//
// The folder is LOCALAPPDATA's, as Windows sets it for every process, when
// it is an absolute path; else the known folder FOLDERID_LocalAppData
// (CSIDL_LOCAL_APPDATA). The variable comes first: Windows sets it to that
// folder for every process, and a program started with another value (a
// test's, say) keeps the window and the console program on one folder.

#include <optional>
#include <string>

#include "core/exporter/scale_store.h"

namespace quillmere::win {

// The file's full path.
std::wstring PrinterScaleFile();

class LocalScaleStore final : public ScaleStore {
public:
    LocalScaleStore() = default;
    // A store of its own file, for tests.
    explicit LocalScaleStore(std::wstring file) : file_(std::move(file)) {}

    std::string Location() const override;
    ScaleFileText ReadText() const override;
    ScaleChange Change(const std::string& printer, const std::optional<PrinterScale>& scale) override;

private:
    std::wstring File() const;
    std::wstring file_;
};

}  // namespace quillmere::win
