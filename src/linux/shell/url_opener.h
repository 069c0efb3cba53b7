#pragma once

#include <QUrl>

namespace quillmere::linux_edition {

// Hands a web address to whatever the desktop uses to show it. Tests put a
// recorder in place of the desktop.
class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    // True when some handler took the address.
    virtual bool OpenUrl(const QUrl& url) const = 0;
};

// The product form: the desktop's URL handler, normally the web browser.
// QDesktopServices never passes the address through a shell command line.
class DesktopUrlOpener final : public UrlOpener {
public:
    bool OpenUrl(const QUrl& url) const override;
};

}  // namespace quillmere::linux_edition
