#pragma once

// What the main window's Calculate and Print do, over any window that shows
// Form1's controls: which fields they clear, swap, fill and enable, which
// message they show, and what they hand the printer. The window only
// forwards the clicks; Quit and About, which end the program and show the
// About dialog, are each toolkit's own.

#include <optional>
#include <string>

#include "core/forms/form_view.h"
#include "core/printing/pattern_fit.h"
#include "core/printing/printer.h"
#include "core/printing/shown_pattern.h"

namespace quillmere {

// The edition's way to the default printer: the pattern as shown, whole
// (no pieces) or cut into that many pieces each with its own tab, on one
// page or sheet, or on several tiled sheets once askToTile is answered yes.
// Nothing when the user said no.
class PatternPrintService {
public:
    virtual ~PatternPrintService() = default;
    virtual std::optional<PrintOutcome> Print(const ShownPattern& pattern, std::optional<int> pieces,
                                              const TilingQuestion& askToTile) = 0;
};

class Form1Commands {
public:
    Form1Commands(FormView& view, PatternPrintService& printing);

    // Calculate: clears the results, checks the entries, orders the
    // diameters, and shows the geometry or the reason there is none.
    void Command1_Click();

    // Print: the last result from what the window shows, the radii as
    // displayed and theta as stored, read once. The window stays as it is;
    // a job that the printer took says nothing, unless it waits in a paused
    // queue. A pattern whose radii draw nothing is not printed, and the user
    // is told so. A pattern whose tab would lie over its start is printed in
    // pieces, each with its own tab, once the user agrees; else not at all.
    void cmdPrint_Click();

    // The sector angle of the last successful Calculate, in radians; 0 until
    // then.
    float Theta() const { return theta_; }

private:
    void ResetResults();

    FormView& view_;
    PatternPrintService& printing_;
    float theta_ = 0;
};

}  // namespace quillmere
