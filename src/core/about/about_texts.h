#pragma once

// The texts that the About dialog shows, character for character. They are
// ASCII, and so the same in UTF-8 and in every ANSI code page.

#include <string>
#include <string_view>

namespace quillmere {

inline constexpr const char* kAuthorLine = "Written by Morvane";
inline constexpr const char* kCreditLine =
    "Inspired by \"Rolling Your Own Transitions\" in Tern Hollow Flight Notes, issue 47, May 12, 2004, "
    "the newsletter of Tern Hollow Rocketry.";
inline constexpr const char* kWebSiteHost = "www.ternhollow-rocketry.example";

// Shown when System Info cannot start the tool.
inline constexpr const char* kSysInfoUnavailable = "System Information Is Unavailable At This Time";

// "About Quillmere".
std::string AboutCaption(std::string_view applicationTitle);

// "Version 1.0.1": plain decimal numbers, the build number left out.
std::string VersionLine(int major, int minor, int revision);

// The author line and the credit line with one empty line between them.
std::string AboutDescription();

// "http://" and the web site's host name.
std::string WebSiteUrl();

}  // namespace quillmere
