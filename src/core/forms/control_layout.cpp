#include "core/forms/control_layout.h"

namespace quillmere {

const ControlDesign* FindControl(const FormDesign& form, std::string_view name) {
    for (const ControlDesign& control : form.Controls)
        if (control.Name == name) return &control;
    return nullptr;
}

const ControlDesign* FindControl(const FormDesign& form, std::string_view name, int index) {
    for (const ControlDesign& control : form.Controls)
        if (control.Name == name && control.Index == index) return &control;
    return nullptr;
}

}  // namespace quillmere
