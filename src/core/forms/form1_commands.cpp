/*
 * Runs Calculate and Print against any FormView. Calculate resets the results, lets
 * PlanCalculation judge the three entries, then writes either an error box or the results, and
 * keeps theta in theta_ for Print. Print rebuilds the pattern from theta_ and the radius labels as
 * shown, refuses it when ShownPatternRefusal gives a reason, asks about pieces when the tab would
 * overlap the start, and reports what the printing service returns.
 */
#include "core/forms/form1_commands.h"

#include "core/forms/form1_texts.h"
#include "core/sheets/pattern_outline.h"
#include "quillmere/build_info.h"

namespace quillmere {

Form1Commands::Form1Commands(FormView& view, PatternPrintService& printing) : view_(view), printing_(printing) {}

// Runs first on every Calculate, so a failed one leaves the results empty, the note without a size
// and Print disabled.
void Form1Commands::ResetResults() {
    view_.SetText(Form1Names::lblr1, "");
    view_.SetText(Form1Names::lblSi, "");
    view_.SetText(Form1Names::lblr2, "");
    view_.SetText(Form1Names::lblTheta, "");
    view_.SetText(Form1Names::Label8, kNote);
    view_.SetEnabled(Form1Names::cmdPrint, false);
}

void Form1Commands::Command1_Click() {
    ResetResults();
    // D2's text is read once and kept as typed, because after a swap txtD1 takes it unchanged.
    const std::string d2Typed = view_.Text(Form1Names::txtD2);
    const Calculation plan = PlanCalculation(view_.Text(Form1Names::txtD1), d2Typed, view_.Text(Form1Names::txtL));
    // The swap is written before the failure check, so when the geometry then fails the boxes
    // still show the smaller diameter in D1.
    if (plan.swapDiameters) {
        view_.SetText(Form1Names::txtD1, d2Typed);
        view_.SetText(Form1Names::txtD2, plan.d2TextAfterSwap);
    }
    if (plan.failure != CalculationFailure::None) {
        view_.ShowMessageBox(plan.message, kMessageBoxExclamation, kErrorTitle);
        return;
    }
    // With no failure the outcome holds a result: the first dereference opens the optional, the
    // second the outcome.
    const TransitionResult& result = **plan.outcome;
    view_.SetText(Form1Names::lblSi, result.PhiText);
    // theta_ keeps the angle as stored, since Print takes theta from here but the radii from the
    // labels' text.
    theta_ = result.Theta;
    view_.SetText(Form1Names::lblTheta, result.ThetaText);
    view_.SetText(Form1Names::lblr1, result.R1Text);
    view_.SetText(Form1Names::lblr2, result.R2Text);
    view_.SetText(Form1Names::Label8, NoteWithSize(result));
    view_.SetEnabled(Form1Names::cmdPrint, true);
}

void Form1Commands::cmdPrint_Click() {
    const auto askToTile = [this](const std::string& question) { return view_.AskYesNo(question, build_info::kTitle); };
    const ShownPattern pattern = ReadShownPattern(theta_, view_.Text(Form1Names::lblr1), view_.Text(Form1Names::lblr2));
    if (const std::optional<std::string> refusal = ShownPatternRefusal(pattern)) {
        view_.ShowMessageBox(NotPrintedMessage(*refusal), kMessageBoxExclamation, kErrorTitle);
        return;
    }
    // Where Print's tab would lie over the start, the pieces whose own tabs
    // lie clear; one such piece is the pattern whole.
    std::optional<int> pieces;
    if (PatternTabOverStart(pattern.Theta, pattern.R1, pattern.R2)) {
        const int needed = FewestClearPieces(pattern.Theta, pattern.R1Shown, pattern.R2Shown);
        // A count of one is the pattern whole, so only more pieces need asking; a No prints
        // nothing.
        if (needed > 1) {
            if (!view_.AskYesNo(PiecesQuestionText(needed), build_info::kTitle)) return;
            pieces = needed;
        }
    }
    const std::optional<PrintOutcome> printed = printing_.Print(pattern, pieces, askToTile);
    // No outcome means the user declined tiling, so nothing more is shown.
    if (!printed) return;
    switch (printed->State) {
        case PrintOutcome::Result::Printed:
            break;
        case PrintOutcome::Result::Waiting:
            view_.ShowMessageBox(PrintWaitingMessage(printed->Queue, printed->JobId), kMessageBoxInformation,
                                 build_info::kTitle);
            break;
        case PrintOutcome::Result::NotPrinted:
            view_.ShowMessageBox(NotPrintedMessage(printed->Reason), kMessageBoxExclamation, kErrorTitle);
            break;
    }
}

}  // namespace quillmere
