#pragma once

// The two windows' design tables and the page's own controls as one JSON
// record, from which the page's script makes its elements: every text,
// place and size comes from the core.

#include <string>

#include "core/forms/control_names.h"

namespace quillmere::web_edition {

std::string PageDesignJson();

// Whether the page shows a control of that name: one of Form1's or the
// About dialog's, either window itself, or one of the page's own.
bool PageHasControl(ControlName name);

// Throws UnknownControl for a name that the page does not show: the page's
// view refuses it rather than hand the script an id it would ignore.
void RequirePageControl(ControlName name);

}  // namespace quillmere::web_edition
