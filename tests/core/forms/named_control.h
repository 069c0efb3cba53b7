#pragma once

// A design's control by its name as the tests' tables spell it by hand, so
// that a table states the design's names rather than restating the
// constants; null when there is none.

#include <string_view>

#include "core/forms/control_layout.h"

namespace quillmere::testing {

// The first member of an array, as FindControl.
inline const ControlDesign* NamedControl(const FormDesign& form, std::string_view name) {
    for (const ControlDesign& control : form.Controls)
        if (control.Name.Text() == name) return &control;
    return nullptr;
}

inline const ControlDesign* NamedControl(const FormDesign& form, std::string_view name, int index) {
    for (const ControlDesign& control : form.Controls)
        if (control.Name.Text() == name && control.Index == index) return &control;
    return nullptr;
}

}  // namespace quillmere::testing
