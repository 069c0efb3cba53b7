#include "core/geometry/calculation.h"

#include "core/geometry/number_text.h"
#include "core/geometry/numeric_check.h"
#include "core/geometry/limit_message.h"

namespace quillmere {

Calculation PlanCalculation(std::string_view d1Text, std::string_view d2Text, std::string_view lText) {
    Calculation plan;
    // All three are tested, so that no check is skipped by an early failure.
    const bool d1Numeric = IsNumericEntry(d1Text);
    const bool d2Numeric = IsNumericEntry(d2Text);
    const bool lNumeric = IsNumericEntry(lText);
    if (!(d1Numeric && d2Numeric && lNumeric)) {
        plan.failure = CalculationFailure::NotNumeric;
        plan.message = kNotNumericMessage;
        return plan;
    }
    const double typedD1 = ParseLeadingNumber(d1Text);
    const double typedD2 = ParseLeadingNumber(d2Text);
    if (typedD2 == typedD1) {
        plan.failure = CalculationFailure::EqualDiameters;
        plan.message = kEqualDiametersMessage;
        return plan;
    }

    // The box D1 takes the other box's text unchanged; the box D2 takes D1 in
    // the general number form, so that a typed 3.50 comes back as 3.5. The
    // computation reads the boxes as they then are.
    double D1 = typedD1;
    double D2 = typedD2;
    if (typedD2 < typedD1) {
        plan.swapDiameters = true;
        plan.d2TextAfterSwap = NumberToText(typedD1);
        D1 = typedD2;
        D2 = ParseLeadingNumber(plan.d2TextAfterSwap);
    }

    const double L = ParseLeadingNumber(lText);
    plan.outcome = ComputeTransition(D1, D2, L);
    if (!*plan.outcome) {
        plan.failure = CalculationFailure::Limit;
        plan.message = LimitMessage(plan.outcome->limit(), D1, D2);
    }
    return plan;
}

std::string SizeSentence(const TransitionResult& result, std::string_view unitMark) {
    std::string sentence = " Approximate transition size is ";
    sentence += result.WText;
    sentence += unitMark;
    sentence += "W X ";
    sentence += result.HText;
    sentence += unitMark;
    sentence += "H (plus tab).";
    return sentence;
}

std::string NoteWithSize(const TransitionResult& result) { return std::string(kNote) + SizeSentence(result, "\""); }

}  // namespace quillmere
