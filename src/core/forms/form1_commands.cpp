#include "core/forms/form1_commands.h"

#include "core/forms/form1_texts.h"
#include "core/geometry/number_text.h"
#include "quillmere/build_info.h"

namespace quillmere {

Form1Commands::Form1Commands(FormView& view, PatternPrintService& printing) : view_(view), printing_(printing) {}

void Form1Commands::ResetResults() {
    view_.SetText("lblr1", "");
    view_.SetText("lblSi", "");
    view_.SetText("lblr2", "");
    view_.SetText("lblTheta", "");
    view_.SetText("Label8", kNote);
    view_.SetEnabled("cmdPrint", false);
}

void Form1Commands::Command1_Click() {
    ResetResults();
    const std::string d2Typed = view_.Text("txtD2");
    const Calculation plan = PlanCalculation(view_.Text("txtD1"), d2Typed, view_.Text("txtL"));
    if (plan.swapDiameters) {
        view_.SetText("txtD1", d2Typed);
        view_.SetText("txtD2", plan.d2TextAfterSwap);
    }
    if (plan.failure != CalculationFailure::None) {
        view_.ShowMessageBox(plan.message, kMessageBoxExclamation, kErrorTitle);
        return;
    }
    const TransitionResult& result = **plan.outcome;
    view_.SetText("lblSi", result.PhiText);
    theta_ = result.Theta;
    view_.SetText("lblTheta", result.ThetaText);
    view_.SetText("lblr1", result.R1Text);
    view_.SetText("lblr2", result.R2Text);
    view_.SetText("Label8", NoteWithSize(result));
    view_.SetEnabled("cmdPrint", true);
}

void Form1Commands::cmdPrint_Click() {
    const auto askToTile = [this](const std::string& question) {
        return view_.AskYesNo(question, build_info::kTitle);
    };
    const std::string r1Text = view_.Text("lblr1");
    const std::string r2Text = view_.Text("lblr2");
    const float r1 = static_cast<float>(ParseLeadingNumber(r1Text));
    const float r2 = static_cast<float>(ParseLeadingNumber(r2Text));
    const int pieces = PatternTabOverStart(theta_, r1, r2) ? printing_.PiecesNeeded(theta_, r1Text, r2Text) : 0;
    if (pieces > 1 && !view_.AskYesNo(PiecesQuestionText(pieces), build_info::kTitle)) return;
    const std::optional<PrintOutcome> printed = pieces > 1
                                                    ? printing_.PrintPieces(theta_, r1Text, r2Text, pieces, askToTile)
                                                    : printing_.PrintPattern(theta_, r1Text, r2Text, askToTile);
    if (!printed) return;
    switch (printed->State) {
        case PrintOutcome::Result::Printed: break;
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
