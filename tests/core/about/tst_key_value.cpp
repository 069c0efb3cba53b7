/*
 * Checks GetKeyValue against an in-memory hive. Each row stores one value, with the row's type and
 * bytes, at SOFTWARE\Test under the name V. It then reads the value back through the row's own key
 * and value names and compares the flag returned and the resulting text. Every read must leave no
 * handle open and must ask for read access alone. Depending on the row, the caller's string is
 * replaced, cleared or left as it was.
 */
#include <ostream>
#include <string>
#include <vector>

#include "row_name.h"
#include "core/about/key_value.h"
#include "core/about/registry_hive.h"

using namespace quillmere;

namespace {

const std::string kKey = "SOFTWARE\\Test";
const std::string kValue = "V";
// The string's content before each call; rows expecting kOld show that the call left the text
// alone.
const std::string kOld = "left from before";
const std::string kPath = "C:\\Program Files\\Tools\\MSINFO32.EXE";

// Copies every character as a byte, embedded zeros included, since the string's size counts them.
std::vector<BYTE> Bytes(const std::string& bytes) { return {bytes.begin(), bytes.end()}; }

struct KeyValueRow {
    const char* name;
    DWORD type;
    std::string stored;
    std::string keyName;
    std::string valueName;
    bool result;
    std::string keyVal;
};

void PrintTo(const KeyValueRow& row, std::ostream* os) { *os << row.name; }

std::vector<KeyValueRow> KeyValueRows() {
    using std::string;
    // Text of 1024 bytes reads whether or not it ends in a zero, losing only that zero, while 1025
    // bytes fail and clear the text. A zero in the middle stays in the text. Expand-string and
    // binary data leave the text untouched, but a DWORD or binary value with no bytes gives empty
    // text. DWORD bytes are read least significant first, so 00 01 00 00 gives 256. Key and value
    // names match in any case, and a missing key or value fails and clears the text.
    return {
        {"text with closing zero", kRegSz, kPath + '\0', kKey, kValue, true, kPath},
        {"text without closing zero", kRegSz, kPath, kKey, kValue, true, kPath},
        {"only the closing zero", kRegSz, string(1, '\0'), kKey, kValue, true, ""},
        {"no data at all", kRegSz, "", kKey, kValue, true, ""},
        {"zero inside keeps the rest", kRegSz, string("ab\0cd", 5), kKey, kValue, true, string("ab\0cd", 5)},
        {"UTF-8 text", kRegSz, string("/opt/Syst\xc3\xa8me\0", 13), kKey, kValue, true, "/opt/Syst\xc3\xa8me"},
        {"1024 bytes ending in zero", kRegSz, string(1023, 'x') + '\0', kKey, kValue, true, string(1023, 'x')},
        {"1024 bytes without zero", kRegSz, string(1024, 'x'), kKey, kValue, true, string(1024, 'x')},
        {"1025 bytes ending in zero", kRegSz, string(1024, 'x') + '\0', kKey, kValue, false, ""},
        {"1025 bytes without zero", kRegSz, string(1025, 'x'), kKey, kValue, false, ""},
        {"type 2 leaves the text", kRegExpandSz, string("%SystemRoot%\\x\0", 15), kKey, kValue, true, kOld},
        {"type 3 leaves the text", kRegBinary, string("\x01\x02\x03", 3), kKey, kValue, true, kOld},
        {"type 4 number", kRegDword, string("\x78\x56\x34\x12", 4), kKey, kValue, true, "305419896"},
        {"type 4 high byte zero", kRegDword, string("\x00\x01\x00\x00", 4), kKey, kValue, true, "256"},
        {"type 4 zero", kRegDword, string(4, '\0'), kKey, kValue, true, "0"},
        {"type 4 with no data", kRegDword, "", kKey, kValue, true, ""},
        {"type 3 with no data", kRegBinary, "", kKey, kValue, true, ""},
        {"type 4 largest", kRegDword, string(4, '\xff'), kKey, kValue, true, "4294967295"},
        {"names in other case", kRegSz, kPath, "software\\TEST", "v", true, kPath},
        {"missing key", kRegSz, kPath, "SOFTWARE\\Other", kValue, false, ""},
        {"missing value", kRegSz, kPath, kKey, "W", false, ""},
    };
}

class AboutKeyValue : public ::testing::TestWithParam<KeyValueRow> {};

TEST_P(AboutKeyValue, ReadsTheValueAsText) {
    const KeyValueRow& row = GetParam();
    RegistryKey machine;
    // The stored bytes always live at the same place, so the row's own names alone decide whether
    // the lookup finds them.
    machine.Key("SOFTWARE\\Test").Set("V", RawValue(row.type, Bytes(row.stored)));
    HiveRegistry registry({{kHkeyLocalMachine, std::move(machine)}});

    // Starting from kOld tells a call that clears the text apart from one that leaves it alone.
    std::string KeyVal = kOld;
    EXPECT_EQ(GetKeyValue(registry, kHkeyLocalMachine, row.keyName, row.valueName, KeyVal), row.result);
    EXPECT_EQ(KeyVal, row.keyVal);
    // No handle may stay open after the call, whether it succeeded or failed.
    EXPECT_EQ(registry.OpenHandleCount(), 0u);
    // Exactly one access request may be recorded, and it must be kKeyRead alone.
    EXPECT_EQ(registry.RequestedAccess(), std::vector<REGSAM>{kKeyRead});
}

INSTANTIATE_TEST_SUITE_P(Table, AboutKeyValue, ::testing::ValuesIn(KeyValueRows()),
                         quillmere::testing::RowName<KeyValueRow>);

// Keys that refuse write rights, as they do for most users, still read.
TEST(AboutKeyValueRights, ReadsWhereWritingIsRefused) {
    RegistryKey machine;
    machine.Key("SOFTWARE\\Test").Set("V", TextValue("ok"));
    HiveRegistry registry({{kHkeyLocalMachine, std::move(machine)}});
    HKEY key = 0;
    // This first expectation proves the hive really refuses these wider rights, so the read that
    // follows shows GetKeyValue does not ask for them.
    EXPECT_EQ(registry.RegOpenKeyExA(kHkeyLocalMachine, "SOFTWARE\\Test", 0, 0x2003F, &key), kErrorAccessDenied);
    std::string KeyVal;
    EXPECT_TRUE(GetKeyValue(registry, kHkeyLocalMachine, "SOFTWARE\\Test", "V", KeyVal));
    EXPECT_EQ(KeyVal, "ok");
}

}  // namespace
