#include "linux/main/display_check.h"

#include <algorithm>
#include <cstdlib>

namespace quillmere::linux_edition {
namespace {

// The platforms that draw on a desktop's display; Qt's list may name several,
// apart by semicolons, and tries them in turn.
bool EveryPlatformNeedsADisplay(std::string_view platforms) {
    if (platforms.empty()) return true;  // Qt's default: X, or Wayland
    while (!platforms.empty()) {
        const std::size_t end = std::min(platforms.find(';'), platforms.size());
        const std::string_view name = platforms.substr(0, end);
        if (!(name == "xcb" || name.starts_with("wayland"))) return false;
        platforms.remove_prefix(std::min(end + 1, platforms.size()));
    }
    return true;
}

std::string_view Variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::string_view(value) : std::string_view();
}

}  // namespace

bool LacksDisplay(const DisplayEnvironment& environment, const std::vector<std::string>& arguments) {
    if (std::find(arguments.begin(), arguments.end(), "-platform") != arguments.end()) return false;
    return EveryPlatformNeedsADisplay(environment.Platform) && environment.Display.empty() &&
           environment.WaylandDisplay.empty();
}

DisplayEnvironment ProcessDisplayEnvironment() {
    return {Variable("QT_QPA_PLATFORM"), Variable("DISPLAY"), Variable("WAYLAND_DISPLAY")};
}

}  // namespace quillmere::linux_edition
