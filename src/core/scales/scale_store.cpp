/*
 * Keeps the remembered printer scales in one file reached through ScaleFiles. Reading goes through
 * ReadText, which refuses a folder, a special file, an unreadable or oversized file or a line that
 * is too long. It then hands the bytes to DecodeScaleText and ParsePrinterScales; a missing file
 * reads as empty text. Change and Replace first check the printer names, make the folder and take
 * the lock on a separate file, and they write only while holding it. Change reads the file under
 * that lock, so its edit starts from the latest text and keeps the file's encoding and other
 * lines. Replace writes fresh UTF-8 lines without reading what was there.
 */
#include "core/scales/scale_store.h"

#include <utility>

namespace quillmere {
namespace {

// Bytes and Missing give no words: a missing file is no problem, and the reader goes on with empty
// text.
std::string Refusal(const WholeFileRead& read) {
    switch (read.What) {
        case WholeFileRead::Kind::Folder:
            return "cannot be read: it is a folder";
        case WholeFileRead::Kind::NotAFile:
            return "cannot be read: it is not a regular file";
        case WholeFileRead::Kind::Unreadable:
            return "cannot be read: " + read.Error;
        case WholeFileRead::Kind::Bytes:
        case WholeFileRead::Kind::Missing:
            break;
    }
    return {};
}

std::string CannotWrite(const std::string& file, const std::string& error) {
    return "cannot write " + file + ": " + error;
}

}  // namespace

// Only a pointer to the files is kept, so they must outlive the store.
ScaleStore::ScaleStore(ScaleFilePlace place, ScaleFiles& files, QueueNameComparison same)
        : place_(std::move(place)), files_(&files), same_(same) {}

ScaleFileText ScaleStore::ReadText() const {
    ScaleFileText read;
    const WholeFileRead whole = files_->ReadWhole(place_.File, kLargestScaleText);
    read.Problem = Refusal(whole);
    // For Missing this returns empty text, no problem and the UTF-8 encoding, so a first change
    // creates the file as plain UTF-8.
    if (whole.What != WholeFileRead::Kind::Bytes) return read;
    // The size is the file's own, whatever its encoding: UTF-8 of UTF-16's
    // letters may take more bytes than the file. A line's is the text's.
    if (whole.Bytes.size() > kLargestScaleText) {
        read.Problem = "refused: " + ScaleTextProblem(whole.Bytes);
        return read;
    }
    DecodedScaleText decoded = DecodeScaleText(whole.Bytes);
    // An odd-length UTF-16 file is refused for that reason before its lines are measured.
    const std::string problem = decoded.Problem.empty() ? LongLineProblem(decoded.Text) : decoded.Problem;
    if (!problem.empty()) {
        read.Problem = "refused: " + problem;
        return read;
    }
    read.Text = std::move(decoded.Text);
    read.Encoding = decoded.Encoding;
    return read;
}

RememberedScales ScaleStore::Remembered() const {
    const ScaleFileText read = ReadText();
    // A refused file gives no scales at all, only the one problem, so ScaleOf falls back to 1 and
    // 1 for every printer.
    if (!read.Problem.empty()) {
        RememberedScales unreadable;
        unreadable.Problems.push_back(read.Problem);
        return unreadable;
    }
    return ParsePrinterScales(read.Text, same_);
}

PrinterScale ScaleStore::ScaleOf(const std::string& printer) const {
    return ScaleOfQueue(Remembered(), printer, same_);
}

bool ScaleStore::MakeFolder(std::string& why) {
    std::string error;
    if (files_->MakeFolder(place_.Folder, error)) return true;
    why = "cannot make the folder " + place_.Folder + ": " + error;
    return false;
}

std::unique_ptr<HeldLock> ScaleStore::Lock(std::string& why) {
    // The lock is a file of its own: the store itself is replaced by each
    // write, and a lock on the replaced file would guard nothing.
    const std::string lockName = place_.File + ".lock";
    std::string error;
    std::unique_ptr<HeldLock> lock = files_->Lock(lockName, error);
    if (!lock) why = "cannot lock " + lockName + ": " + error;
    return lock;
}

ScaleChange ScaleStore::Change(const std::string& printer, const std::optional<PrinterScale>& scale) {
    ScaleChange change;
    change.Why = PrinterNameProblem(printer);
    // Each step sets Why when it fails, so the first step that fails is the one reported.
    if (!change.Why.empty() || !MakeFolder(change.Why)) return change;

    const std::unique_ptr<HeldLock> lock = Lock(change.Why);
    if (!lock) return change;

    // The file is read under the lock, so a write by another holder cannot land between this read
    // and the write below and be lost.
    const ScaleFileText read = ReadText();
    if (!read.Problem.empty()) {
        change.Why = "the printer scales in " + place_.File + " " + read.Problem + "; nothing was changed";
        return change;
    }
    change.Ignored = ParsePrinterScales(read.Text, same_).Problems;
    change.WasRemembered = NamesQueue(read.Text, printer, same_);
    // Forgetting a printer that the file never named writes nothing and still counts as done.
    if (!scale && !change.WasRemembered) {
        change.Done = true;
        return change;
    }
    const std::optional<std::string> bytes =
        EncodeScaleText(ChangePrinterScaleText(read.Text, printer, scale, same_), read.Encoding);
    // Only a UTF-16 file can fail here, when the new text holds bytes that are not UTF-8.
    if (!bytes) {
        change.Why = CannotWrite(place_.File, "the printer name is not UTF-8, which a UTF-16 file cannot hold");
        return change;
    }
    std::string error;
    // The lock is released only when it goes out of scope, after the write has finished.
    change.Done = files_->WriteWhole(place_.File, *bytes, error);
    if (!change.Done) change.Why = CannotWrite(place_.File, error);
    return change;
}

bool ScaleStore::Replace(const std::map<std::string, PrinterScale>& scales, std::string& why) {
    // Every name is checked before anything is made or locked, so one bad name leaves the file
    // untouched.
    for (const auto& entry : scales) {
        why = PrinterNameProblem(entry.first);
        if (!why.empty()) return false;
    }
    if (!MakeFolder(why)) return false;
    const std::unique_ptr<HeldLock> lock = Lock(why);
    if (!lock) return false;
    std::string error;
    // The old file's encoding, comments and unreadable lines are not kept: the new content is
    // PrinterScalesText in UTF-8 without a mark.
    if (files_->WriteWhole(place_.File, PrinterScalesText(scales), error)) return true;
    why = CannotWrite(place_.File, error);
    return false;
}

}  // namespace quillmere
