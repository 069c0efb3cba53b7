/*
 * Builds the About dialog's texts from the header's constants: the caption, the dotted version
 * line, two paragraphs joined by an empty line, and the site's http address.
 */
#include "linux/about/about_texts.h"

namespace quillmere {

QString AboutCaption(const QString& applicationTitle) { return QStringLiteral("About ") + applicationTitle; }

QString VersionLine(int major, int minor, int revision) {
    return QStringLiteral("Version %1.%2.%3").arg(major).arg(minor).arg(revision);
}

QString AboutDescription() {
    return QString::fromLatin1(kAuthorLine) + QStringLiteral("\r\n\r\n") + QString::fromLatin1(kCreditLine);
}

QString WebSiteUrl() { return QStringLiteral("http://") + QString::fromLatin1(kWebSiteHost); }

}  // namespace quillmere
