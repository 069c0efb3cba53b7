#pragma once

// What the main window's Calculate and Print do, over any window that shows
// Form1's controls: which fields they clear, swap, fill and enable, which
// message they show, and what they hand the printer. The window only
// forwards the clicks; Quit and About, which end the program and show the
// About dialog, are each toolkit's own.

#include <optional>
#include <string>
#include <string_view>

#include "core/forms/form_view.h"
#include "core/printing/pattern_fit.h"
#include "core/printing/printer.h"

namespace quillmere {

// The edition's way to the default printer: the pattern on one page, or on
// several tiled sheets once the question is answered yes. Nothing when the
// user said no.
class PatternPrintService {
public:
    virtual ~PatternPrintService() = default;
    virtual std::optional<PrintOutcome> PrintPattern(float theta, std::string_view r1Text,
                                                     std::string_view r2Text, const TilingQuestion& askToTile) = 0;

    // The fewest pieces, each with its own tab, whose tabs lie clear of
    // them; 0 where the edition cannot print pieces, which then prints the
    // pattern whole.
    virtual int PiecesNeeded(float /*theta*/, std::string_view /*r1Text*/, std::string_view /*r2Text*/) { return 0; }
    // The pattern cut into that many pieces, tiled when they need more than
    // one sheet and the question is answered yes.
    virtual std::optional<PrintOutcome> PrintPieces(float /*theta*/, std::string_view /*r1Text*/,
                                                    std::string_view /*r2Text*/, int /*pieces*/,
                                                    const TilingQuestion& /*askToTile*/) {
        return std::nullopt;
    }
};

class Form1Commands {
public:
    Form1Commands(FormView& view, PatternPrintService& printing);

    // Calculate: clears the results, checks the entries, orders the
    // diameters, and shows the geometry or the reason there is none.
    void Command1_Click();

    // Print: the last result from what the window shows, the radii as
    // displayed and theta as stored. The window stays as it is; a job that
    // the printer took says nothing, unless it waits in a paused queue. A
    // pattern whose tab would lie over its start is printed in pieces, each
    // with its own tab, once the user agrees; else not at all.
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
