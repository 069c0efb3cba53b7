// Draws every picture of src/resources into the folder named on the command
// line. Usage: quillmere_picture_generator <output folder>

#include "drawing_aids.h"
#include "flat_pattern_drawing.h"
#include "pointing_hand_drawing.h"
#include "rocket_drawing.h"
#include "run_length_bitmap.h"
#include "side_view_drawing.h"
#include "windows_icon_file.h"

#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QGuiApplication>
#include <QImage>
#include <QTextStream>

#include <array>
#include <cstdlib>
#include <optional>
#include <vector>

namespace {

using namespace quillmere::pictures;

// Prints the path to standard error when writing failed and passes the result through, so callers
// can chain it.
bool Report(bool written, const QString& path) {
    if (!written) QTextStream(stderr) << "cannot write " << path << "\n";
    return written;
}

// An empty optional, or an image that QImage cannot save under this name, counts as a failure; the
// name's suffix picks the format.
bool SaveImage(const std::optional<QImage>& image, const QDir& folder, const QString& name) {
    const QString path = folder.filePath(name);
    return Report(image && image->save(path), path);
}

// This succeeds only when every byte is written; an empty optional from a producer that gave no
// data is reported like a write error.
bool SaveBytes(const std::optional<QByteArray>& bytes, const QDir& folder, const QString& name) {
    const QString path = folder.filePath(name);
    QFile file(path);
    return Report(bytes && file.open(QIODevice::WriteOnly) && file.write(*bytes) == bytes->size(), path);
}

// Writes every picture into the folder and returns whether each one was written.
bool DrawAll(const QDir& folder) {
    bool written = SaveImage(DrawSideView(), folder, QStringLiteral("side_view.bmp"));
    // Each save stands before the &&, so one failure does not skip the files after it; the result
    // is true only if all were written.
    written = SaveImage(DrawFlatPattern(), folder, QStringLiteral("flat_pattern.bmp")) && written;
    // The same diagrams drawn for screens of twice the density.
    written = SaveImage(DrawSideView(2), folder, QStringLiteral("side_view@2x.png")) && written;
    written = SaveImage(DrawFlatPattern(2), folder, QStringLiteral("flat_pattern@2x.png")) && written;
    // And as compressed bitmaps, for the Windows edition's resources.
    written = SaveBytes(RunLengthBitmap(DrawSideView(2)), folder, QStringLiteral("side_view@2x.bmp")) && written;
    written = SaveBytes(RunLengthBitmap(DrawFlatPattern(2)), folder, QStringLiteral("flat_pattern@2x.bmp")) && written;

    // Drawn once, and used both for the indexed PNG and as the icon file's 32-pixel image.
    const QImage rocket = DrawRocketIcon32();
    written = SaveImage(ToIndexedSixteenColours(rocket), folder, QStringLiteral("rocket_32.png")) && written;
    // Writes rocket_16.png up to rocket_256.png, each drawn at its own size.
    for (const int size : std::array{16, 48, 64, 128, 256}) {
        written = SaveImage(DrawRocketIcon(size), folder, QStringLiteral("rocket_%1.png").arg(size)) && written;
    }
    // The program file's icon: the 16-colour rocket is its only 32-pixel
    // image, so that a window asking for 32 pixels gets exactly that one.
    const std::vector<IconImage> iconImages{{DrawRocketIcon(16), IconForm::TrueColour},
                                            {rocket, IconForm::SixteenColours},
                                            {DrawRocketIcon(48), IconForm::TrueColour},
                                            {DrawRocketIcon(256), IconForm::Png}};
    written = SaveBytes(IconFile(iconImages), folder, QStringLiteral("rocket.ico")) && written;
    written = SaveBytes(RocketIconSvg().toUtf8(), folder, QStringLiteral("rocket.svg")) && written;

    // The same hand gives both the indexed preview and the cursor file with its hot spot.
    const QImage hand = DrawPointingHand();
    written = SaveImage(ToIndexedSixteenColours(hand), folder, QStringLiteral("pointing_hand.png")) && written;
    written = SaveBytes(SixteenColourCursor(hand, kPointingHandHotSpot), folder, QStringLiteral("pointing_hand.cur")) &&
              written;
    return written;
}

}  // namespace

int main(int argc, char* argv[]) {
    // Drawing needs no screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    const QStringList arguments = QGuiApplication::arguments();
    // Requires the program name plus exactly one folder; anything else stops with the usage line.
    if (arguments.size() != 2) {
        QTextStream(stderr) << "usage: quillmere_picture_generator <output folder>\n";
        return EXIT_FAILURE;
    }
    // Another font would move every label; better no pictures than those.
    const QString family = QFontInfo(LetteringFont(10)).family();
    if (family != QStringLiteral("DejaVu Sans")) {
        QTextStream(stderr) << "the lettering needs the font DejaVu Sans, found " << family << "\n";
        return EXIT_FAILURE;
    }
    const QDir folder(arguments.at(1));
    // mkpath creates any missing parents, and it also succeeds when the folder already exists.
    if (!QDir().mkpath(folder.path())) {
        QTextStream(stderr) << "cannot create " << folder.path() << "\n";
        return EXIT_FAILURE;
    }
    // The exit code is a failure when any file failed, even though all the others were still
    // written.
    return DrawAll(folder) ? EXIT_SUCCESS : EXIT_FAILURE;
}
