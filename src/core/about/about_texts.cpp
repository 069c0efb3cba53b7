/*
 * Builds the About dialog's texts from the header's constants.
 */
#include "core/about/about_texts.h"

namespace quillmere {

std::string AboutCaption(std::string_view applicationTitle) { return "About " + std::string(applicationTitle); }

std::string VersionLine(int major, int minor, int revision) {
    return "Version " + std::to_string(major) + "." + std::to_string(minor) + "." + std::to_string(revision);
}

// The "\r\n\r\n" pair is two Windows line breaks, leaving one empty line between the author and
// credit lines.
std::string AboutDescription() { return std::string(kAuthorLine) + "\r\n\r\n" + kCreditLine; }

std::string WebSiteUrl() { return std::string("http://") + kWebSiteHost; }

}  // namespace quillmere
