/*
 * Gives the program Windows-shaped window and shell calls over Qt. FindWindowA walks the
 * application's top-level widgets for a match on class name and title and returns the widget
 * pointer as the handle. ShellExecuteA opens only http and https addresses that have a host,
 * through the given opener. QtCalls forwards both calls, using the desktop opener, and
 * ProductCalls hands out one shared instance.
 */
#include "linux/shell/module1.h"

#include <QApplication>
#include <QString>
#include <QWidget>

namespace quillmere::linux_edition::Module1 {

namespace {

// A widget's window class is its C++ class name without the namespace.
QString WindowClassOf(const QWidget& widget) {
    const QString name = QString::fromLatin1(widget.metaObject()->className());
    return name.mid(name.lastIndexOf(QLatin1String("::")) + 1);
}

bool IsWebAddress(const QUrl& url) {
    const QString scheme = url.scheme();
    return url.isValid() && !url.host().isEmpty() &&
           (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
}

}  // namespace

HWND FindWindowA(const char* lpClassName, const char* lpWindowName) {
    // Without a QApplication there are no widgets to search, so the answer is 0.
    if (qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr) return 0;
    const QString className = QString::fromLocal8Bit(lpClassName);
    const QString title = QString::fromLocal8Bit(lpWindowName);
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (lpClassName != nullptr && WindowClassOf(*widget).compare(className, Qt::CaseInsensitive) != 0) continue;
        if (lpWindowName != nullptr && widget->windowTitle() != title) continue;
        // The handle is the widget's own address.
        return reinterpret_cast<HWND>(widget);
    }
    return 0;
}

HINSTANCE ShellExecuteA(HWND /*hwnd*/, const char* lpOperation, const char* lpFile, const char* /*lpParameters*/,
                        const char* /*lpDirectory*/, int /*nShowCmd*/, const UrlOpener& opener) {
    if (lpFile == nullptr || *lpFile == '\0') return kErrorFileNotFound;
    if (lpOperation != nullptr &&
        QString::fromLocal8Bit(lpOperation).compare(QLatin1String("open"), Qt::CaseInsensitive) != 0)
        return kSeErrNoAssoc;
    // StrictMode rejects a malformed address, which then fails IsWebAddress as invalid.
    const QUrl url(QString::fromLocal8Bit(lpFile), QUrl::StrictMode);
    if (!IsWebAddress(url)) return kSeErrNoAssoc;
    // An opener that refuses the address also gives kSeErrNoAssoc.
    return opener.OpenUrl(url) ? kShellExecuteSucceeded : kSeErrNoAssoc;
}

HWND QtCalls::FindWindowA(const char* lpClassName, const char* lpWindowName) {
    return Module1::FindWindowA(lpClassName, lpWindowName);
}

HINSTANCE QtCalls::ShellExecuteA(HWND hwnd, const char* lpOperation, const char* lpFile, const char* lpParameters,
                                 const char* lpDirectory, int nShowCmd) {
    return Module1::ShellExecuteA(hwnd, lpOperation, lpFile, lpParameters, lpDirectory, nShowCmd);
}

Calls& ProductCalls() {
    // A single function-local static, made on the first call, serves every caller.
    static QtCalls calls;
    return calls;
}

}  // namespace quillmere::linux_edition::Module1
