#pragma once

// Whether the window can be shown at all: the X or Wayland platform that Qt
// takes by default needs a display named in the environment, and without
// one Qt aborts with a long note about reinstalling. A platform of the
// user's choosing (QT_QPA_PLATFORM=offscreen, -platform vnc) is Qt's to judge.
//
//   LacksDisplay({"", "", ""}, {})                 -> true
//   LacksDisplay({"xcb", ":0", ""}, {})            -> false
//   LacksDisplay({"offscreen", "", ""}, {})        -> false
//   LacksDisplay({"", "", ""}, {"-platform", "vnc"}) -> false

#include <string>
#include <string_view>
#include <vector>

namespace quillmere::linux_edition {

struct DisplayEnvironment {
    std::string_view Platform;        // QT_QPA_PLATFORM
    std::string_view Display;         // DISPLAY
    std::string_view WaylandDisplay;  // WAYLAND_DISPLAY
};

bool LacksDisplay(const DisplayEnvironment& environment, const std::vector<std::string>& arguments);

// The program's own environment.
DisplayEnvironment ProcessDisplayEnvironment();

}  // namespace quillmere::linux_edition
