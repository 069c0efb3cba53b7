#pragma once

// The remembered printer scales of the Windows edition, in
// %LOCALAPPDATA%\Quillmere\printer-scales: the core's store
// (core/scales/scale_store.h) over the W functions, its printers' names
// compared as the spooler compares them.
//
// The folder is LOCALAPPDATA's, as Windows sets it for every process, when
// it is an absolute path; else the known folder FOLDERID_LocalAppData
// (CSIDL_LOCAL_APPDATA). The variable comes first: Windows sets it to that
// folder for every process, and a program started with another value (a
// test's, say) keeps the window and the console program on one folder.

#include <string>

#include "core/scales/scale_store.h"

namespace quillmere::windows_edition {

// The file's full path.
std::wstring PrinterScaleFile();

class LocalScaleStore final : public ScaleStore {
public:
    LocalScaleStore();
    // A store of its own file, for tests.
    explicit LocalScaleStore(const std::wstring& file);
};

}  // namespace quillmere::windows_edition
