#include "linux/cups/printer_scale_store.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace quillmere {

QString PrinterScaleFile() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
        .filePath(QStringLiteral("quillmere/printer-scales"));
}

RememberedScales ReadPrinterScales(const QString& file) {
    QFile input(file);
    if (!input.exists()) return {};
    if (!input.open(QIODevice::ReadOnly)) {
        RememberedScales unreadable;
        unreadable.Problems.push_back("cannot be read: " + input.errorString().toStdString());
        return unreadable;
    }
    const QByteArray text = input.readAll();
    return ParsePrinterScales(std::string_view(text.constData(), static_cast<std::size_t>(text.size())));
}

bool WritePrinterScales(const QString& file, const std::map<std::string, PrinterScale>& scales, std::string& why) {
    for (const auto& entry : scales) {
        why = PrinterNameProblem(entry.first);
        if (!why.empty()) return false;
    }
    QDir().mkpath(QFileInfo(file).path());
    QSaveFile output(file);
    const std::string text = PrinterScalesText(scales);
    // flush() reports a write that failed; commit() alone may not.
    if (output.open(QIODevice::WriteOnly) &&
        output.write(text.data(), static_cast<qint64>(text.size())) == static_cast<qint64>(text.size()) &&
        output.flush() && output.commit()) {
        return true;
    }
    why = "cannot write " + file.toStdString() + ": " + output.errorString().toStdString();
    return false;
}

}  // namespace quillmere
