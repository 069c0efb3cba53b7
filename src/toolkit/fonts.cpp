/*
 * Builds the program's sans-serif fonts. The family list is tried in order, from the Windows faces
 * through common Linux faces to the generic sans-serif.
 */
#include "toolkit/fonts.h"

#include <QStringList>

namespace quillmere::toolkit {

QFont SansSerifFont(double pointSize, bool bold) {
    QFont font;
    font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif"),
                      QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans"),
                      QStringLiteral("sans-serif")});
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(pointSize);
    font.setWeight(bold ? QFont::Bold : QFont::Normal);
    return font;
}

QFont WindowFont() { return SansSerifFont(8.25); }

}  // namespace quillmere::toolkit
