#pragma once

// Where an edition keeps the remembered printer scales: one text file of the
// lines that core/printing/printer_scales.h reads and writes. Each edition
// implements the store over its own file system calls; the scale commands
// and the prints see only this.

#include <optional>
#include <string>
#include <vector>

#include "core/printing/printer_scales.h"

namespace quillmere {

// The file's text, or why it cannot be taken: unreadable, not a regular file
// (nothing that could block, such as a FIFO, is read), too large, or a line
// too long. A missing file is an empty text and no problem.
struct ScaleFileText {
    std::string Text;
    std::string Problem;  // empty when the text can be used
};

// What remembering or forgetting one printer's factors did.
struct ScaleChange {
    bool Done = false;
    bool WasRemembered = false;        // some line named the printer before
    std::string Why;                   // when not done
    std::vector<std::string> Ignored;  // the lines of the file that were ignored, and why
};

class ScaleStore {
public:
    virtual ~ScaleStore() = default;
    // The file, as messages name it.
    virtual std::string Location() const = 0;
    virtual ScaleFileText ReadText() const = 0;
    // Remembers the printer's factors, or forgets them when there are none:
    // under the store's lock, the text is read, changed by
    // ChangeOfScaleText and, when that gives a new text, written whole.
    virtual ScaleChange Change(const std::string& printer, const std::optional<PrinterScale>& scale) = 0;
};

// The remembered scales; a text that cannot be taken remembers nothing, with
// its problem as the only one.
RememberedScales ReadRememberedScales(const ScaleStore& store);

// What a change makes of the text read under the lock: the change's report,
// and the text to write whole, when there is one to write. Nothing changes
// when the text cannot be taken whole, or a forgotten printer had no line.
struct ScaleTextChange {
    ScaleChange Report;
    std::optional<std::string> NewText;
};
ScaleTextChange ChangeOfScaleText(const ScaleFileText& read, const std::string& location, const std::string& printer,
                                  const std::optional<PrinterScale>& scale);

}  // namespace quillmere
