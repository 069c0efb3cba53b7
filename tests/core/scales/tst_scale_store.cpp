// The store's steps over a file system in memory: the name checked, the
// folder made, the lock taken, the text read whole, changed and written
// whole in the file's own encoding, each failure told in the words of the
// error that happened, for any user, the superuser too.

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/scales/scale_store.h"
#include "row_name.h"
#include "scales/encoded_bytes.h"
#include "scales/memory_scale_files.h"
#include "scales/queue_name_fixtures.h"

namespace quillmere::testing {
namespace {

using namespace std::string_literals;

// The lock is a file of its own beside the scales, named after them.
const std::string kFolder = "/config/quillmere";
const std::string kFile = "/config/quillmere/printer-scales";
const std::string kLock = "/config/quillmere/printer-scales.lock";

// The full order of steps the in-memory files record for a change that writes: the folder, the
// lock, one whole read and one whole write, then the unlock.
const std::vector<std::string> kAllSteps = {"make folder " + kFolder, "lock " + kLock, "read " + kFile,
                                            "write " + kFile, "unlock " + kLock};
// When the store stops after reading, it still unlocks, and it never writes.
const std::vector<std::string> kStepsUpToTheRead = {"make folder " + kFolder, "lock " + kLock, "read " + kFile,
                                                    "unlock " + kLock};

// Before sets up the in-memory files. Steps is the exact record expected, which also shows how far
// the store got before it stopped.
struct ChangeRow {
    std::string name;
    std::function<void(MemoryScaleFiles&)> Before;
    std::string Printer;
    std::optional<PrinterScale> Scale;
    bool Done;
    std::string Why;
    std::optional<std::string> After;  // the file's bytes; nothing: no file
    std::vector<std::string> Steps;
};

// gtest shows a failing row by its name, not by its bytes or its std::function.
void PrintTo(const ChangeRow& row, std::ostream* out) { *out << row.name; }

// The bytes are copied into the lambda, so the setup keeps them after File returns.
auto File(std::string bytes) {
    return [bytes](MemoryScaleFiles& files) { files.Files[kFile] = bytes; };
}

// A name that would not read back is refused before any step. A failure to make the folder or take
// the lock stops at that step, with no unlock, since the lock was never held. Failures on read,
// size or encoding unlock without writing and leave the file as it was. Forgetting a queue the
// file does not name reads but does not write.
const std::vector<ChangeRow> kChangeRows = {
    {"a new file", [](MemoryScaleFiles&) {}, "Office", PrinterScale{1.01, 0.99}, true, "",
     "# Quillmere's printer scales: queue, factor across the paper, factor along it\nOffice 1.01 0.99\n", kAllSteps},
    {"a name that would not read back touches nothing",
     File("Hall 1 1\n"),
     "Office ",
     PrinterScale{1, 1},
     false,
     "the printer name \"Office \" starts or ends with a blank",
     "Hall 1 1\n",
     {}},
    {"the folder cannot be made",
     [](MemoryScaleFiles& files) { files.FolderErrors[kFolder] = "Read-only file system"; },
     "Office",
     PrinterScale{1, 1},
     false,
     "cannot make the folder /config/quillmere: Read-only file system",
     std::nullopt,
     {"make folder " + kFolder}},
    {"the lock cannot be taken",
     [](MemoryScaleFiles& files) { files.LockErrors[kLock] = "Access is denied"; },
     "Office",
     PrinterScale{1, 1},
     false,
     "cannot lock /config/quillmere/printer-scales.lock: Access is denied",
     std::nullopt,
     {"make folder " + kFolder, "lock " + kLock}},
    {"an unreadable file",
     [](MemoryScaleFiles& files) {
         // The file exists but can't be read, so its bytes must still be there afterwards.
         files.Files[kFile] = "Hall 1 1\n";
         files.ReadErrors[kFile] = "Permission denied";
     },
     "Office", PrinterScale{1, 1}, false,
     "the printer scales in /config/quillmere/printer-scales cannot be read: Permission denied; nothing was changed",
     "Hall 1 1\n", kStepsUpToTheRead},
    {"a folder at the file's name", [](MemoryScaleFiles& files) { files.Folders.insert(kFile); }, "Office",
     PrinterScale{1, 1}, false,
     "the printer scales in /config/quillmere/printer-scales cannot be read: it is a folder; nothing was changed",
     std::nullopt, kStepsUpToTheRead},
    {"a device at the file's name", [](MemoryScaleFiles& files) { files.Devices.insert(kFile); }, "Office",
     PrinterScale{1, 1}, false,
     "the printer scales in /config/quillmere/printer-scales cannot be read: it is not a regular file; nothing was "
     "changed",
     std::nullopt, kStepsUpToTheRead},
    {"a file larger than 64 KiB", File(std::string(64 * 1024 + 1, '\n')), "Office", PrinterScale{1, 1}, false,
     "the printer scales in /config/quillmere/printer-scales refused: it is larger than 64 KiB; nothing was changed",
     std::string(64 * 1024 + 1, '\n'), kStepsUpToTheRead},
    {"a read-only file",
     [](MemoryScaleFiles& files) {
         // The write is tried and fails, so every step is recorded, the unlock too, and the old
         // bytes stay.
         files.Files[kFile] = "Hall 1 1\n";
         files.WriteErrors[kFile] = "Access is denied";
     },
     "Office", PrinterScale{1, 1}, false, "cannot write /config/quillmere/printer-scales: Access is denied",
     "Hall 1 1\n", kAllSteps},
    {"forgetting what was not remembered writes nothing", File("Hall 1 1\n"), "Office", std::nullopt, true, "",
     "Hall 1 1\n", kStepsUpToTheRead},
    {"forgetting in another case", File("# mine\r\nOFFICE 1.1 0.9\r\nHall 1 1\r\n"), "office", std::nullopt, true, "",
     "# mine\r\nHall 1 1\r\n", kAllSteps},
    {"a mark of UTF-8 is kept and its first line replaced", File(kUtf8Mark + "Office 1.1 0.9\r\nHall 1 1\r\n"),
     "Office", PrinterScale{1.02, 0.98}, true, "", kUtf8Mark + "Office 1.02 0.98\r\nHall 1 1\r\n", kAllSteps},
    {"a mark of UTF-8 alone", File(kUtf8Mark), "Office", PrinterScale{1.02, 0.98}, true, "",
     kUtf8Mark + "# Quillmere's printer scales: queue, factor across the paper, factor along it\nOffice 1.02 0.98\n",
     kAllSteps},
    {"UTF-16 is written back in UTF-16", File(kUtf16Mark + Wide("Office 1.1 0.9\r\nHall 1 1\r\n")), "Home",
     PrinterScale{1.02, 0.98}, true, "", kUtf16Mark + Wide("Office 1.1 0.9\r\nHall 1 1\r\nHome 1.02 0.98\r\n"),
     kAllSteps},
    {"UTF-16 with its first line replaced", File(kUtf16Mark + Wide("Office 1.1 0.9\r\nHall 1 1\r\n")), "office",
     PrinterScale{1.02, 0.98}, true, "", kUtf16Mark + Wide("office 1.02 0.98\r\nHall 1 1\r\n"), kAllSteps},
    {"UTF-16 forgotten", File(kUtf16Mark + Wide("Office 1.1 0.9\r\nHall 1 1\r\n")), "Office", std::nullopt, true, "",
     kUtf16Mark + Wide("Hall 1 1\r\n"), kAllSteps},
    {"big-endian UTF-16 with its first line replaced",
     File(kUtf16BigEndianMark + WideBigEndian("Office 1.1 0.9\r\nHall 1 1\r\n")), "office", PrinterScale{1.02, 0.98},
     true, "", kUtf16BigEndianMark + WideBigEndian("office 1.02 0.98\r\nHall 1 1\r\n"), kAllSteps},
    {"UTF-16 that ends in half a character", File(kUtf16Mark + Wide("Hall 1 1\n") + "x"), "Office", PrinterScale{1, 1},
     false,
     "the printer scales in /config/quillmere/printer-scales refused: it is UTF-16 and ends in half a character; "
     "nothing was changed",
     kUtf16Mark + Wide("Hall 1 1\n") + "x", kStepsUpToTheRead},
    {"UTF-16 cannot hold a name that is not UTF-8", File(kUtf16Mark + Wide("Hall 1 1\n")), "B\xFCro",
     PrinterScale{1, 1}, false,
     "cannot write /config/quillmere/printer-scales: the printer name is not UTF-8, which a UTF-16 file cannot hold",
     kUtf16Mark + Wide("Hall 1 1\n"), kStepsUpToTheRead},
};

class ScaleStoreChange : public ::testing::TestWithParam<ChangeRow> {};

// Each row starts from empty files. The store is given only the folder and the file, yet the lock
// path shows up in the steps.
TEST_P(ScaleStoreChange, TakesItsStepsAndSaysWhatHappened) {
    const ChangeRow& row = GetParam();
    MemoryScaleFiles files;
    row.Before(files);
    ScaleStore store({kFolder, kFile}, files, SameIgnoringAsciiCase);
    const ScaleChange change = store.Change(row.Printer, row.Scale);
    EXPECT_EQ(change.Done, row.Done);
    EXPECT_EQ(change.Why, row.Why);
    const auto file = files.Files.find(kFile);
    // Looking the file up tells "no file", nullopt, from an empty file.
    EXPECT_EQ(file == files.Files.end() ? std::nullopt : std::optional<std::string>(file->second), row.After);
    EXPECT_EQ(files.Steps, row.Steps);
}

INSTANTIATE_TEST_SUITE_P(Rows, ScaleStoreChange, ::testing::ValuesIn(kChangeRows), RowName<ChangeRow>);

struct ReadRow {
    std::string name;
    std::function<void(MemoryScaleFiles&)> Before;
    std::string Printer;
    PrinterScale Scale;
    std::vector<std::string> Problems;
};

void PrintTo(const ReadRow& row, std::ostream* out) { *out << row.name; }

// The first line names the printer even right after a mark, so the mark is no part of the first
// name.
const std::vector<ReadRow> kReadRows = {
    {"no file is no problem", [](MemoryScaleFiles&) {}, "Office", {1, 1}, {}},
    {"a first line after a mark of UTF-8 names its printer",
     File(kUtf8Mark + "Office 1.02 0.98\r\n"),
     "Office",
     {1.02, 0.98},
     {}},
    {"UTF-16 of 64 KiB is taken, though its UTF-8 is larger",
     File(kUtf16Mark +
          [] {
              // Wide doubles each ASCII byte into UTF-16 LE.
              std::string lines = Wide("Office 1.02 0.98\r\n");
              // U+5370 as UTF-16 LE takes two bytes, as UTF-8 three.
              std::string letters;
              // 100 letters take 200 bytes in UTF-16 and 300 in UTF-8. The line for printer 0 is
              // 200 bytes plus 14 for "0 1 1\r\n", 214 in all, while its UTF-8 is 307.
              for (int i = 0; i < 100; ++i) letters += "\x70\x53"s;
              for (int printer = 0;; ++printer) {
                  const std::string line = letters + Wide(std::to_string(printer) + " 1 1\r\n");
                  // The 2 counts the mark that File puts in front, so the file stays at most 64
                  // KiB on disk while its UTF-8 is about 1.4 times larger. The store must
                  // therefore measure the file as it lies on disk.
                  if (lines.size() + line.size() + 2 > 64 * 1024) return lines;
                  lines += line;
              }
          }()),
     "Office",
     {1.02, 0.98},
     {}},
    {"a first line of UTF-16 names its printer",
     File(kUtf16Mark + Wide("Office 1.02 0.98\r\nHall 1 1\r\n")),
     "Office",
     {1.02, 0.98},
     {}},
    {"UTF-16 is not a number in every line",
     File(kUtf16Mark + Wide("Hall 1 1\r\nOffice 1.02 x\r\n")),
     "Hall",
     {1, 1},
     {"line 2: \"x\" is not a number, for Office"}},
    {"an unreadable file remembers nothing, and says why",
     [](MemoryScaleFiles& files) {
         // With a read error, nothing is remembered: the printer falls back to {1, 1}, and the
         // problem says why.
         files.Files[kFile] = "Office 1.02 0.98\n";
         files.ReadErrors[kFile] = "Permission denied";
     },
     "Office",
     {1, 1},
     {"cannot be read: Permission denied"}},
    {"a folder remembers nothing",
     [](MemoryScaleFiles& files) { files.Folders.insert(kFile); },
     "Office",
     {1, 1},
     {"cannot be read: it is a folder"}},
};

class ScaleStoreRead : public ::testing::TestWithParam<ReadRow> {};

// The printers' factors, or {1, 1}, and the problems, exactly.
TEST_P(ScaleStoreRead, FindsThePrintersFactors) {
    const ReadRow& row = GetParam();
    MemoryScaleFiles files;
    row.Before(files);
    const ScaleStore store({kFolder, kFile}, files, SameIgnoringAsciiCase);
    EXPECT_EQ(store.ScaleOf(row.Printer), row.Scale);
    EXPECT_EQ(store.Remembered().Problems, row.Problems);
    // Building the store, ScaleOf and Remembered together must record just two reads of the file:
    // reading takes no lock, makes no folder and never writes.
    EXPECT_EQ(files.Steps, std::vector<std::string>(2, "read " + kFile)) << "a read takes no lock and makes nothing";
}

INSTANTIATE_TEST_SUITE_P(Rows, ScaleStoreRead, ::testing::ValuesIn(kReadRows), RowName<ReadRow>);

// The store compares names as its print system does: the spooler takes
// BÜRO DRUCKER 2 for Büro Drucker 2, and its line is replaced, found and
// forgotten under either spelling.
TEST(ScaleStore, ComparesNamesAsThePrintSystemDoes) {
    // Under the spooler's comparison, the upper-case name finds the line written in mixed case.
    // The change replaces that line in place with the new spelling and keeps the UTF-8 mark and
    // the CRLF line ends. WasRemembered is true because a line was there, and forgetting under the
    // other spelling then removes it.
    const std::string buero = "B\xC3\xBCro Drucker 2";
    const std::string upper = "B\xC3\x9CRO DRUCKER 2";
    MemoryScaleFiles files;
    files.Files[kFile] = kUtf8Mark + buero + " 1.1 0.9\r\nHall 1 1\r\n";
    ScaleStore spooler({kFolder, kFile}, files, SameIgnoringLatinCase);
    EXPECT_EQ(spooler.ScaleOf(upper), (PrinterScale{1.1, 0.9}));
    ScaleChange change = spooler.Change(upper, PrinterScale{1.02, 0.98});
    EXPECT_TRUE(change.Done) << change.Why;
    EXPECT_TRUE(change.WasRemembered);
    EXPECT_EQ(files.Files[kFile], kUtf8Mark + upper + " 1.02 0.98\r\nHall 1 1\r\n");
    change = spooler.Change(buero, std::nullopt);
    EXPECT_TRUE(change.WasRemembered);
    EXPECT_EQ(files.Files[kFile], kUtf8Mark + "Hall 1 1\r\n");

    // The same name under CUPS's comparison does not match. ScaleOf falls back to {1, 1}, and
    // forgetting succeeds with WasRemembered false and the file left byte for byte.
    files.Files[kFile] = buero + " 1.1 0.9\n";
    ScaleStore cups({kFolder, kFile}, files, SameIgnoringAsciiCase);
    EXPECT_EQ(cups.ScaleOf(upper), (PrinterScale{1, 1}));
    change = cups.Change(upper, std::nullopt);
    EXPECT_TRUE(change.Done);
    EXPECT_FALSE(change.WasRemembered);
    EXPECT_EQ(files.Files[kFile], buero + " 1.1 0.9\n");
}

// Replace writes the whole map without reading first, so no read step appears between the lock and
// the write. The next ScaleOf sees the new scales and finds "office" without case. A write error
// and a name that would not read back both come through why, and Replace returns false.
TEST(ScaleStore, ReplaceWritesTheScalesWholeUnderTheLock) {
    MemoryScaleFiles files;
    ScaleStore store({kFolder, kFile}, files, SameIgnoringAsciiCase);
    std::string why;
    ASSERT_TRUE(store.Replace({{"Office", {1.01, 0.99}}}, why)) << why;
    EXPECT_EQ(files.Steps, (std::vector<std::string>{"make folder " + kFolder, "lock " + kLock, "write " + kFile,
                                                     "unlock " + kLock}));
    EXPECT_EQ(store.ScaleOf("office"), (PrinterScale{1.01, 0.99}));
    files.WriteErrors[kFile] = "Disk full";
    EXPECT_FALSE(store.Replace({{"Hall", {1, 1}}}, why));
    EXPECT_EQ(why, "cannot write /config/quillmere/printer-scales: Disk full");
    EXPECT_FALSE(store.Replace({{"Hall ", {1, 1}}}, why));
    EXPECT_EQ(why, "the printer name \"Hall \" starts or ends with a blank");
}

}  // namespace
}  // namespace quillmere::testing
