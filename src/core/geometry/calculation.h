#pragma once

// What one press of Calculate does with the three entries, worked out without
// a window: which check fails, whether the diameters swap boxes, and the
// geometry. Form1 shows the outcome.

#include <optional>
#include <string>
#include <string_view>

#include "core/geometry/transition.h"

namespace quillmere {

// The note as set at the start of every run: two blanks after the colon,
// one at the end.
inline constexpr std::string_view kNote = "Note:  Transition prints on the default printer in landscape orientation. ";
inline constexpr std::string_view kNotNumericMessage = "Please enter values for all input values (D1, D2, and L)";
inline constexpr std::string_view kEqualDiametersMessage = "D1 and D2 can not be equal!";
inline constexpr std::string_view kErrorTitle = "Error";

enum class CalculationFailure {
    None,
    NotNumeric,      // an entry fails IsNumericEntry
    EqualDiameters,  // D1 and D2 read as the same number
    Limit,           // the geometry has no result
};

struct Calculation {
    CalculationFailure failure = CalculationFailure::None;
    // When D2 < D1: txtD1 takes txtD2's text as typed, txtD2 takes this text.
    bool swapDiameters = false;
    std::string d2TextAfterSwap;
    // The geometry, when the checks passed (a result or a limit).
    std::optional<TransitionOutcome> outcome;
    // The message for a failure, shown with kErrorTitle.
    std::string message;
};

// D1 = "1", D2 = "2", L = "2" -> a result; "3", "1", "0.5" -> a swap and the
// result of 1, 3, 0.5; "" in any box -> NotNumeric; "2", "2.0" -> EqualDiameters.
Calculation PlanCalculation(std::string_view d1Text, std::string_view d2Text, std::string_view lText);

// The size sentence of a result, with the mark that follows each length:
// (1, 2, 2), "\"" -> " Approximate transition size is 5.7\"W X 2.6\"H (plus tab)."
// (25.4, 50.8, 50.8), " mm " -> " Approximate transition size is 144.6 mm W X 66.8 mm H (plus tab)."
std::string SizeSentence(const TransitionResult& result, std::string_view unitMark);

// The note followed by the size sentence of a result in inches:
// kNote + " Approximate transition size is 5.7\"W X 2.6\"H (plus tab)."
std::string NoteWithSize(const TransitionResult& result);

}  // namespace quillmere
