#include "linux/cups/printer_scale_store.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include "core/geometry/number_text.h"
#include "core/geometry/numeric_check.h"

namespace quillmere {
namespace {

std::vector<std::string_view> Words(std::string_view line) {
    std::vector<std::string_view> words;
    std::size_t at = 0;
    while (at < line.size()) {
        const std::size_t start = line.find_first_not_of(" \t\r", at);
        if (start == std::string_view::npos) break;
        const std::size_t end = line.find_first_of(" \t\r", start);
        words.push_back(line.substr(start, end == std::string_view::npos ? end : end - start));
        at = end == std::string_view::npos ? line.size() : end;
    }
    return words;
}

// The factor, or why it is not one.
bool ReadFactor(std::string_view text, double& factor, std::string& why) {
    const std::string word(text);
    if (!IsNumericText(word)) {
        why = "\"" + word + "\" is not a number";
        return false;
    }
    factor = ParseLeadingNumber(word);
    if (!(factor >= kSmallestScale && factor <= kLargestScale)) {
        why = "the factor " + word + " is not from 0.5 to 2";
        return false;
    }
    return true;
}

}  // namespace

RememberedScales ParsePrinterScales(std::string_view text) {
    RememberedScales remembered;
    std::map<std::string, int> lines;
    int number = 0;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        ++number;
        const std::vector<std::string_view> words = Words(line);
        if (words.empty() || words.front().front() == '#') continue;
        const std::string where = "line " + std::to_string(number) + ": ";
        if (words.size() != 3) {
            remembered.Problems.push_back(where + "not a queue name and two factors");
            continue;
        }
        const std::string queue(words[0]);
        PrinterScale scale;
        std::string why;
        if (!ReadFactor(words[1], scale.X, why) || !ReadFactor(words[2], scale.Y, why)) {
            remembered.Problems.push_back(where + why + ", for " + queue);
            continue;
        }
        if (lines.count(queue)) {
            // Which of two is meant cannot be told: neither counts.
            remembered.Problems.push_back(where + queue + " is named again, after line " +
                                          std::to_string(lines[queue]));
            remembered.Scales.erase(queue);
            continue;
        }
        lines[queue] = number;
        remembered.Scales[queue] = scale;
    }
    return remembered;
}

std::string PrinterScalesText(const std::map<std::string, PrinterScale>& scales) {
    std::string text = "# Quillmere's printer scales: queue, factor across, factor down\n";
    for (const auto& [queue, scale] : scales)
        text += queue + " " + NumberToText(scale.X) + " " + NumberToText(scale.Y) + "\n";
    return text;
}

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

PrinterScale ScaleOfQueue(const RememberedScales& remembered, const std::string& queue) {
    const auto found = remembered.Scales.find(queue);
    return found == remembered.Scales.end() ? PrinterScale{} : found->second;
}

}  // namespace quillmere
