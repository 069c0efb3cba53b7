#include "linux/toolkit/fonts.h"

#include <QFontDatabase>
#include <QStringList>

namespace quillmere::linux_edition::toolkit {
namespace {

// The first design family the system has, else a common sans-serif, else
// the system's own font. Naming one family that exists, rather than a list
// that starts with missing ones, spares a fallback search per font.
QString StandInFamily() {
    static const QString family = [] {
        const QStringList installed = QFontDatabase::families();
        for (const char* candidate : {"MS Sans Serif", "Microsoft Sans Serif", "DejaVu Sans", "Liberation Sans"}) {
            if (installed.contains(QLatin1String(candidate), Qt::CaseInsensitive))
                return QString::fromLatin1(candidate);
        }
        return QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
    }();
    return family;
}

}  // namespace

QFont SansSerifFont(double pointSize, bool bold) {
    QFont font(StandInFamily());
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(pointSize);
    font.setWeight(bold ? QFont::Bold : QFont::Normal);
    return font;
}

QFont WindowFont() { return SansSerifFont(8.25); }

}  // namespace quillmere::linux_edition::toolkit
