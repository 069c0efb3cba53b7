#pragma once

// Where an edition keeps the remembered printer scales: one text file of the
// lines that core/scales/printer_scales.h reads and writes, in the encoding
// the user saved it in (scale_encoding.h), beside a lock file of its own.
// The steps and every text are here; an edition gives the file's place, its
// file system (ScaleFiles) and how its print system compares printer names.
//
// A change: the name is checked, the folder made, the lock taken
// (FILE.lock), the text read whole, changed, and written whole, so that
// runs side by side lose none of their changes and the lines it does not
// change stay as the user left them.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/scales/printer_scales.h"
#include "core/scales/queue_name_comparison.h"
#include "core/scales/scale_encoding.h"
#include "core/scales/scale_files.h"

namespace quillmere {

// The file's text, or why it cannot be taken: unreadable, not a regular file
// (nothing that could block, such as a FIFO, is read), too large, or a line
// too long. A missing file is an empty text and no problem.
struct ScaleFileText {
    std::string Text;     // in UTF-8, whatever the file's encoding
    std::string Problem;  // empty when the text can be used
    ScaleTextEncoding Encoding = ScaleTextEncoding::Utf8;
};

// What remembering or forgetting one printer's factors did.
struct ScaleChange {
    bool Done = false;
    bool WasRemembered = false;        // some line named the printer before
    std::string Why;                   // when not done
    std::vector<std::string> Ignored;  // the lines of the file that were ignored, and why
};

// Where the file is: the folder to make, and the file in it, as messages
// name them.
struct ScaleFilePlace {
    std::string Folder;
    std::string File;
};

class ScaleStore {
public:
    ScaleStore(ScaleFilePlace place, ScaleFiles& files, QueueNameComparison same);

    // The file, as messages name it.
    const std::string& Location() const { return place_.File; }
    ScaleFileText ReadText() const;
    // The remembered scales; a text that cannot be taken remembers nothing,
    // with its problem as the only one.
    RememberedScales Remembered() const;
    // The factors for a printer: the remembered ones, else 1 and 1.
    PrinterScale ScaleOf(const std::string& printer) const;
    // Whether two names are one printer, as the edition's print system says.
    QueueNameComparison NameComparison() const { return same_; }

    // Remembers the printer's factors, or forgets them when there are none,
    // under the lock; every other line stays. Nothing is changed when the
    // file cannot be taken whole, or a forgotten printer had no line.
    ScaleChange Change(const std::string& printer, const std::optional<PrinterScale>& scale);
    // The file replaced by these scales alone (a new file: UTF-8); nothing
    // is written when a name would not read back as itself.
    bool Replace(const std::map<std::string, PrinterScale>& scales, std::string& why);

private:
    bool MakeFolder(std::string& why);
    std::unique_ptr<HeldLock> Lock(std::string& why);

    ScaleFilePlace place_;
    ScaleFiles* files_;
    QueueNameComparison same_;
};

}  // namespace quillmere
