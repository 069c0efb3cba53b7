#include "linux/cups/printer_scale_store.h"

#include <cstdlib>
#include <filesystem>

#include "linux/cups/cups_queue_names.h"
#include "linux/cups/posix_scale_files.h"

namespace quillmere::linux_edition {
namespace {

// The folder a file's name puts it in: "." for a bare name.
std::string FolderOf(const std::string& file) {
    const std::size_t slash = file.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : file.substr(0, slash);
}

// $HOME, tidied as a path: no doubled or trailing slashes, no "." or ".."
// steps; the root folder when it is not set.
std::string HomeFolder() {
    const char* home = std::getenv("HOME");
    if (!home || !*home) return "/";
    std::string tidy = std::filesystem::path(home).lexically_normal().string();
    while (tidy.size() > 1 && tidy.back() == '/') tidy.pop_back();
    return tidy.empty() ? "." : tidy;
}

}  // namespace

std::string PrinterScaleFile() {
    // A relative XDG_CONFIG_HOME is invalid and ignored, as the XDG rules say.
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    const std::string home = HomeFolder();
    std::string config = xdg && xdg[0] == '/' ? std::string(xdg) : (home == "/" ? "" : home) + "/.config";
    if (config.size() > 1 && config.back() == '/') config.pop_back();
    if (config.back() != '/') config += '/';
    return config + "quillmere/printer-scales";
}

ScaleStore PrinterScaleStoreAt(const std::string& file) {
    return ScaleStore({FolderOf(file), file}, ThePosixScaleFiles(), SameCupsQueueName);
}

ScaleFileText ReadPrinterScaleText(const std::string& file) { return PrinterScaleStoreAt(file).ReadText(); }

RememberedScales ReadPrinterScales(const std::string& file) { return PrinterScaleStoreAt(file).Remembered(); }

bool WritePrinterScales(const std::string& file, const std::map<std::string, PrinterScale>& scales, std::string& why) {
    return PrinterScaleStoreAt(file).Replace(scales, why);
}

ScaleChange ChangePrinterScale(const std::string& file, const std::string& queue,
                               const std::optional<PrinterScale>& scale) {
    return PrinterScaleStoreAt(file).Change(queue, scale);
}

ConfigFolderScaleStore::ConfigFolderScaleStore() : ScaleStore(PrinterScaleStoreAt(PrinterScaleFile())) {}

}  // namespace quillmere::linux_edition
