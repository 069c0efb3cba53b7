#pragma once

#include <QString>

namespace quillmere {

inline constexpr const char* kAuthorLine = "Written by Morvane";
inline constexpr const char* kCreditLine =
    "Inspired by \"Rolling Your Own Transitions\" in Tern Hollow Flight Notes, issue 47, May 12, 2004, "
    "the newsletter of Tern Hollow Rocketry.";
inline constexpr const char* kWebSiteHost = "www.ternhollow-rocketry.example";

// "About Quillmere".
QString AboutCaption(const QString& applicationTitle);

// "Version 1.0.1": plain decimal numbers, the build number left out.
QString VersionLine(int major, int minor, int revision);

// The author line and the credit line with one empty line between them.
QString AboutDescription();

// "http://" and the web site's host name.
QString WebSiteUrl();

}  // namespace quillmere
