/*
 * Tests HiveRegistry, an in-memory registry, against the conventions of RegOpenKeyExA,
 * RegQueryValueExA and RegCloseKey. The tests cover which opens succeed and which error each
 * failing open returns. A handle must exist only after a successful open and be counted until it
 * is closed. A query must fill the buffer, size and type only as far as the room given allows.
 * MakeRegistry builds the same small hive for every test: a Name text value, a default value and
 * an empty binary value under SOFTWARE\Vendor\Tool.
 */
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "row_name.h"
#include "core/about/registry_hive.h"

using namespace quillmere;

namespace {

// Returns a new hive that the caller owns; each test wraps it in a unique_ptr, so no handles or
// counts carry from one test to another.
HiveRegistry* MakeRegistry() {
    RegistryKey machine;
    machine.Key("SOFTWARE\\Vendor\\Tool")
        .Set("Name", TextValue("tool"))
        .Set("", TextValue("default"))
        .Set("Empty", RawValue(kRegBinary, {}));
    return new HiveRegistry({{kHkeyLocalMachine, std::move(machine)}});
}

class AboutRegistryHive : public ::testing::Test {
protected:
    // A fresh hive for each test, so a handle left open by one test never counts in another.
    void SetUp() override { registry_.reset(MakeRegistry()); }
    HiveRegistry& Hive() { return *registry_; }

private:
    std::unique_ptr<HiveRegistry> registry_;
};

struct OpenRow {
    const char* name;
    HKEY root;
    std::string path;
    DWORD options;
    REGSAM access;
    LONG result;
};

void PrintTo(const OpenRow& row, std::ostream* os) { *os << row.name; }

class AboutRegistryHiveOpen : public ::testing::TestWithParam<OpenRow> {};

TEST_P(AboutRegistryHiveOpen, GivesAHandleOnlyOnSuccess) {
    const OpenRow& row = GetParam();
    std::unique_ptr<HiveRegistry> registry(MakeRegistry());
    // Starting from a nonzero handle checks that a failed open sets it to 0 rather than leaving it
    // as it was.
    HKEY key = 0xDEAD;
    EXPECT_EQ(registry->RegOpenKeyExA(row.root, row.path.c_str(), row.options, row.access, &key), row.result);
    EXPECT_EQ(key != 0, row.result == kErrorSuccess);
    EXPECT_EQ(registry->OpenHandleCount(), row.result == kErrorSuccess ? 1u : 0u);
    // Closing the single handle a success gave must bring the open count back to zero.
    if (key != 0) {
        EXPECT_EQ(registry->RegCloseKey(key), kErrorSuccess);
        EXPECT_EQ(registry->OpenHandleCount(), 0u);
    }
}

// Names match in any case and a trailing backslash is accepted, while a leading or doubled
// backslash is a bad path. An empty path opens the root. Any request with write or set-value
// rights is denied, but a missing key reports not found even then. A root holding no keys reports
// not found, a handle the hive never issued is invalid, and a nonzero option is an invalid
// parameter.
INSTANTIATE_TEST_SUITE_P(
    Table, AboutRegistryHiveOpen,
    ::testing::Values(
        OpenRow{"read access", kHkeyLocalMachine, "SOFTWARE\\Vendor\\Tool", 0, kKeyRead, kErrorSuccess},
        OpenRow{"query right alone", kHkeyLocalMachine, "SOFTWARE\\Vendor", 0, kKeyQueryValue, kErrorSuccess},
        OpenRow{"names in other case", kHkeyLocalMachine, "software\\VENDOR\\tool", 0, kKeyRead, kErrorSuccess},
        OpenRow{"trailing backslash", kHkeyLocalMachine, "SOFTWARE\\Vendor\\", 0, kKeyRead, kErrorSuccess},
        OpenRow{"the root itself", kHkeyLocalMachine, "", 0, kKeyRead, kErrorSuccess},
        OpenRow{"rights to change the key", kHkeyLocalMachine, "SOFTWARE\\Vendor\\Tool", 0, REGSAM{0x2003F},
                kErrorAccessDenied},
        OpenRow{"set value right", kHkeyLocalMachine, "SOFTWARE", 0, kKeyRead | kKeySetValue, kErrorAccessDenied},
        OpenRow{"missing key", kHkeyLocalMachine, "SOFTWARE\\Other", 0, kKeyRead, kErrorFileNotFound},
        OpenRow{"missing key with write rights", kHkeyLocalMachine, "SOFTWARE\\Other", 0, REGSAM{0x2003F},
                kErrorFileNotFound},
        OpenRow{"key of another root", kHkeyCurrentUser, "SOFTWARE\\Vendor", 0, kKeyRead, kErrorFileNotFound},
        OpenRow{"leading backslash", kHkeyLocalMachine, "\\SOFTWARE", 0, kKeyRead, kErrorBadPathname},
        OpenRow{"doubled backslash", kHkeyLocalMachine, "SOFTWARE\\\\Vendor", 0, kKeyRead, kErrorBadPathname},
        OpenRow{"unknown handle", HKEY{0x1234}, "SOFTWARE", 0, kKeyRead, kErrorInvalidHandle},
        OpenRow{"unknown option", kHkeyLocalMachine, "SOFTWARE", 1, kKeyRead, kErrorInvalidParameter}),
    quillmere::testing::RowName<OpenRow>);

TEST_F(AboutRegistryHive, OpensBelowAnOpenKey) {
    HKEY vendor = 0;
    HKEY tool = 0;
    ASSERT_EQ(Hive().RegOpenKeyExA(kHkeyLocalMachine, "SOFTWARE\\Vendor", 0, kKeyRead, &vendor), kErrorSuccess);
    // The second open is relative to the first handle, not to the root.
    ASSERT_EQ(Hive().RegOpenKeyExA(vendor, "Tool", 0, kKeyRead, &tool), kErrorSuccess);
    // A key opened below another gets a handle of its own.
    EXPECT_NE(tool, vendor);
    DWORD size = 0;
    // With no buffer, the query still reports the size needed: four letters of tool plus the
    // closing zero make 5.
    EXPECT_EQ(Hive().RegQueryValueExA(tool, "Name", nullptr, nullptr, nullptr, &size), kErrorSuccess);
    EXPECT_EQ(size, DWORD{5});
    Hive().RegCloseKey(tool);
    Hive().RegCloseKey(vendor);
    // Each handle was counted on its own, so closing both brings the count to zero.
    EXPECT_EQ(Hive().OpenHandleCount(), 0u);
}

TEST_F(AboutRegistryHive, ClosedHandleIsGone) {
    HKEY key = 0;
    ASSERT_EQ(Hive().RegOpenKeyExA(kHkeyLocalMachine, "SOFTWARE", 0, kKeyRead, &key), kErrorSuccess);
    EXPECT_EQ(Hive().RegCloseKey(key), kErrorSuccess);
    // A second close of the same handle fails, and a query on it fails with the same error.
    EXPECT_EQ(Hive().RegCloseKey(key), kErrorInvalidHandle);
    DWORD size = 8;
    BYTE buffer[8] = {};
    EXPECT_EQ(Hive().RegQueryValueExA(key, "", nullptr, nullptr, buffer, &size), kErrorInvalidHandle);
    // Closing a root key succeeds although it was never opened through RegOpenKeyExA.
    EXPECT_EQ(Hive().RegCloseKey(kHkeyLocalMachine), kErrorSuccess);
}

struct QueryRow {
    const char* name;
    std::string valueName;
    DWORD room;
    LONG result;
    DWORD sizeAfter;
    std::string bufferAfter;
};

void PrintTo(const QueryRow& row, std::ostream* os) { *os << row.name; }

class AboutRegistryHiveQuery : public ::testing::TestWithParam<QueryRow> {};

TEST_P(AboutRegistryHiveQuery, FillsTheBufferOnlyWhenTheValueFits) {
    const QueryRow& row = GetParam();
    std::unique_ptr<HiveRegistry> registry(MakeRegistry());
    HKEY key = 0;
    ASSERT_EQ(registry->RegOpenKeyExA(kHkeyLocalMachine, "SOFTWARE\\Vendor\\Tool", 0, kKeyRead, &key), kErrorSuccess);
    // The buffer starts filled with 0x7f bytes, so each expectation sees which bytes the query
    // wrote and which it left.
    std::string buffer(8, '\x7f');
    DWORD size = row.room;
    EXPECT_EQ(registry->RegQueryValueExA(key, row.valueName.c_str(), nullptr, nullptr,
                                         reinterpret_cast<BYTE*>(buffer.data()), &size),
              row.result);
    EXPECT_EQ(size, row.sizeAfter);
    EXPECT_EQ(buffer, row.bufferAfter);
    registry->RegCloseKey(key);
}

// A successful read of Name leaves the four letters, the closing zero and three untouched bytes.
const std::string kTextAndSpare("tool\0\x7f\x7f\x7f", 8);
const std::string kUntouched(8, '\x7f');

// One byte short returns more data, reports the 5 bytes needed and writes nothing. A missing value
// leaves size at the room given. The default value is default plus its zero, 8 bytes, filling the
// buffer exactly. The empty value reports size 0 and writes nothing.
INSTANTIATE_TEST_SUITE_P(
    Table, AboutRegistryHiveQuery,
    ::testing::Values(QueryRow{"fits with room to spare", "Name", 8, kErrorSuccess, 5, kTextAndSpare},
                      QueryRow{"fits exactly", "Name", 5, kErrorSuccess, 5, kTextAndSpare},
                      QueryRow{"one byte short", "Name", 4, kErrorMoreData, 5, kUntouched},
                      QueryRow{"name in other case", "NAME", 8, kErrorSuccess, 5, kTextAndSpare},
                      QueryRow{"default value", "", 8, kErrorSuccess, 8, std::string("default\0", 8)},
                      QueryRow{"no data", "Empty", 8, kErrorSuccess, 0, kUntouched},
                      QueryRow{"missing value", "Other", 8, kErrorFileNotFound, 8, kUntouched}),
    quillmere::testing::RowName<QueryRow>);

TEST(AboutRegistryHiveTypes, QueryReportsTheTypeEvenWhenTheBufferIsShort) {
    // The root key itself holds a DWORD value, which is queried through the root handle with no
    // open at all.
    HiveRegistry registry({{kHkeyLocalMachine, [] {
                                RegistryKey root;
                                root.Set("Number", DwordValue(7));
                                return root;
                            }()}});
    DWORD type = kRegNone;
    BYTE buffer[2] = {};
    DWORD size = sizeof buffer;
    // With two bytes of room for a four-byte DWORD, the query fails with more data yet still sets
    // the type and the 4 bytes needed.
    EXPECT_EQ(registry.RegQueryValueExA(kHkeyLocalMachine, "Number", nullptr, &type, buffer, &size), kErrorMoreData);
    EXPECT_EQ(type, kRegDword);
    EXPECT_EQ(size, DWORD{4});
}

TEST_F(AboutRegistryHive, QueryArgumentsFollowTheConventions) {
    HKEY key = 0;
    ASSERT_EQ(Hive().RegOpenKeyExA(kHkeyLocalMachine, "SOFTWARE\\Vendor\\Tool", 0, kKeyRead, &key), kErrorSuccess);
    BYTE buffer[8] = {};
    DWORD size = sizeof buffer;
    DWORD reserved = 0;
    // A non-null reserved argument is refused, and so is a buffer with no size; with neither
    // buffer nor size, the query succeeds.
    EXPECT_EQ(Hive().RegQueryValueExA(key, "Name", &reserved, nullptr, buffer, &size), kErrorInvalidParameter);
    EXPECT_EQ(Hive().RegQueryValueExA(key, "Name", nullptr, nullptr, buffer, nullptr), kErrorInvalidParameter);
    EXPECT_EQ(Hive().RegQueryValueExA(key, "Name", nullptr, nullptr, nullptr, nullptr), kErrorSuccess);
    Hive().RegCloseKey(key);
}

TEST_F(AboutRegistryHive, QueryNeedsTheQueryRight) {
    HKEY key = 0;
    // Opening with only the right to enumerate subkeys succeeds, but that access lacks the query
    // right, so the value query below is refused.
    ASSERT_EQ(Hive().RegOpenKeyExA(kHkeyLocalMachine, "SOFTWARE\\Vendor\\Tool", 0, kKeyEnumerateSubKeys, &key),
              kErrorSuccess);
    DWORD size = 0;
    EXPECT_EQ(Hive().RegQueryValueExA(key, "Name", nullptr, nullptr, nullptr, &size), kErrorAccessDenied);
    Hive().RegCloseKey(key);
}

}  // namespace
