/*
 * Opens a web address with Qt's desktop services, which report whether some handler took it.
 */
#include "linux/shell/url_opener.h"

#include <QDesktopServices>

namespace quillmere::linux_edition {

bool DesktopUrlOpener::OpenUrl(const QUrl& url) const { return QDesktopServices::openUrl(url); }

}  // namespace quillmere::linux_edition
