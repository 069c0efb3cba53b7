/*
 * Finds controls in a form design by name, and optionally by index, returning the first match or
 * null.
 */
#include "core/forms/control_layout.h"

namespace quillmere {

const ControlDesign* FindControl(const FormDesign& form, ControlName name) {
    for (const ControlDesign& control : form.Controls)
        if (control.Name == name) return &control;
    return nullptr;
}

const ControlDesign* FindControl(const FormDesign& form, ControlName name, int index) {
    for (const ControlDesign& control : form.Controls)
        if (control.Name == name && control.Index == index) return &control;
    return nullptr;
}

bool HasControl(const FormDesign& form, ControlName name) {
    // The default ControlName never counts as present, and the form's own name does.
    return name != ControlName{} && (name == form.Name || FindControl(form, name) != nullptr);
}

}  // namespace quillmere
