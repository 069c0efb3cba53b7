/*
 * Tests HiveRegistry, an in-memory registry built from RegistryKey trees that answers
 * RegOpenKeyExA, RegQueryValueExA and RegCloseKey with Windows-style results. Each key opened by
 * path gets a fresh handle, counted by OpenHandleCount until RegCloseKey removes it. A path can be
 * opened below a root or below another open key, and names match without regard to case. Opening
 * is refused for write rights, and a query also needs the query-value right. Queries follow the
 * registry conventions for buffer size, reported type and missing values.
 */
#include <QTest>

#include "linux/about/registry_hive.h"

using namespace quillmere;

namespace {

// Builds one key with three values: a text value, the default value under the empty name, and a
// binary value of no bytes. Text values are stored with a closing zero, so Name takes 5 bytes and
// the default takes 8.
HiveRegistry MakeRegistry() {
    RegistryKey machine;
    machine.Key("SOFTWARE\\Vendor\\Tool")
        .Set("Name", TextValue("tool"))
        .Set("", TextValue("default"))
        .Set("Empty", RawValue(REG_BINARY, {}));
    return HiveRegistry({{HKEY_LOCAL_MACHINE, std::move(machine)}});
}

}  // namespace

class TestRegistryHive : public QObject {
    Q_OBJECT

private slots:
    void open_data() {
        QTest::addColumn<HKEY>("root");
        QTest::addColumn<QByteArray>("path");
        QTest::addColumn<DWORD>("options");
        QTest::addColumn<REGSAM>("access");
        QTest::addColumn<LONG>("result");
        // KEY_READ or KEY_QUERY_VALUE alone opens a key, while adding KEY_SET_VALUE or asking for
        // the wider mask below is refused.
        QTest::newRow("read access") << HKEY_LOCAL_MACHINE << QByteArray("SOFTWARE\\Vendor\\Tool") << DWORD{0}
                                     << KEY_READ << ERROR_SUCCESS;
        QTest::newRow("query right alone") << HKEY_LOCAL_MACHINE << QByteArray("SOFTWARE\\Vendor") << DWORD{0}
                                           << KEY_QUERY_VALUE << ERROR_SUCCESS;
        QTest::newRow("names in other case") << HKEY_LOCAL_MACHINE << QByteArray("software\\VENDOR\\tool")
                                             << DWORD{0} << KEY_READ << ERROR_SUCCESS;
        // A single trailing backslash is ignored, and an empty path opens the root itself as a new
        // handle.
        QTest::newRow("trailing backslash") << HKEY_LOCAL_MACHINE << QByteArray("SOFTWARE\\Vendor\\")
                                            << DWORD{0} << KEY_READ << ERROR_SUCCESS;
        QTest::newRow("the root itself") << HKEY_LOCAL_MACHINE << QByteArray("") << DWORD{0} << KEY_READ
                                         << ERROR_SUCCESS;
        QTest::newRow("rights to change the key") << HKEY_LOCAL_MACHINE << QByteArray("SOFTWARE\\Vendor\\Tool")
                                                  << DWORD{0} << REGSAM{0x2003F} << ERROR_ACCESS_DENIED;
        QTest::newRow("set value right") << HKEY_LOCAL_MACHINE << QByteArray("SOFTWARE") << DWORD{0}
                                         << (KEY_READ | KEY_SET_VALUE) << ERROR_ACCESS_DENIED;
        QTest::newRow("missing key") << HKEY_LOCAL_MACHINE << QByteArray("SOFTWARE\\Other") << DWORD{0}
                                     << KEY_READ << ERROR_FILE_NOT_FOUND;
        // A missing key reports not found even with rights that would be refused, so existence is
        // checked before access.
        QTest::newRow("missing key with write rights")
            << HKEY_LOCAL_MACHINE << QByteArray("SOFTWARE\\Other") << DWORD{0} << REGSAM{0x2003F}
            << ERROR_FILE_NOT_FOUND;
        // Each root has its own tree, and this hive holds nothing under HKEY_CURRENT_USER.
        QTest::newRow("key of another root") << HKEY_CURRENT_USER << QByteArray("SOFTWARE\\Vendor") << DWORD{0}
                                             << KEY_READ << ERROR_FILE_NOT_FOUND;
        // A leading or doubled backslash leaves an empty part in the path and is rejected as a bad
        // path, not as a missing key.
        QTest::newRow("leading backslash") << HKEY_LOCAL_MACHINE << QByteArray("\\SOFTWARE") << DWORD{0}
                                           << KEY_READ << ERROR_BAD_PATHNAME;
        QTest::newRow("doubled backslash") << HKEY_LOCAL_MACHINE << QByteArray("SOFTWARE\\\\Vendor") << DWORD{0}
                                           << KEY_READ << ERROR_BAD_PATHNAME;
        QTest::newRow("unknown handle") << HKEY{0x1234} << QByteArray("SOFTWARE") << DWORD{0} << KEY_READ
                                        << ERROR_INVALID_HANDLE;
        // An options value other than zero is refused as an invalid parameter.
        QTest::newRow("unknown option") << HKEY_LOCAL_MACHINE << QByteArray("SOFTWARE") << DWORD{1} << KEY_READ
                                        << ERROR_INVALID_PARAMETER;
    }
    void open() {
        QFETCH(HKEY, root);
        QFETCH(QByteArray, path);
        QFETCH(DWORD, options);
        QFETCH(REGSAM, access);
        QFETCH(LONG, result);
        HiveRegistry registry = MakeRegistry();
        // The nonzero start value shows that a failed open writes zero to the handle, while a
        // successful one writes a nonzero handle.
        HKEY key = 0xDEAD;
        QCOMPARE(registry.RegOpenKeyExA(root, path.constData(), options, access, &key), result);
        QCOMPARE(key != 0, result == ERROR_SUCCESS);
        // Each success adds exactly one open handle, and closing it brings the count back to zero.
        QCOMPARE(registry.OpenHandleCount(), result == ERROR_SUCCESS ? 1u : 0u);
        if (key != 0) {
            QCOMPARE(registry.RegCloseKey(key), ERROR_SUCCESS);
            QCOMPARE(registry.OpenHandleCount(), 0u);
        }
    }

    void openBelowAnOpenKey() {
        HiveRegistry registry = MakeRegistry();
        HKEY vendor = 0;
        HKEY tool = 0;
        QCOMPARE(registry.RegOpenKeyExA(HKEY_LOCAL_MACHINE, "SOFTWARE\\Vendor", 0, KEY_READ, &vendor), ERROR_SUCCESS);
        // A path relative to an open key opens the child with its own handle, and a query on it
        // reports Name's 5 bytes: four letters plus the closing zero.
        QCOMPARE(registry.RegOpenKeyExA(vendor, "Tool", 0, KEY_READ, &tool), ERROR_SUCCESS);
        QVERIFY(tool != vendor);
        DWORD size = 0;
        QCOMPARE(registry.RegQueryValueExA(tool, "Name", nullptr, nullptr, nullptr, &size), ERROR_SUCCESS);
        QCOMPARE(size, DWORD{5});
        registry.RegCloseKey(tool);
        registry.RegCloseKey(vendor);
        QCOMPARE(registry.OpenHandleCount(), 0u);
    }

    void closedHandleIsGone() {
        HiveRegistry registry = MakeRegistry();
        HKEY key = 0;
        QCOMPARE(registry.RegOpenKeyExA(HKEY_LOCAL_MACHINE, "SOFTWARE", 0, KEY_READ, &key), ERROR_SUCCESS);
        QCOMPARE(registry.RegCloseKey(key), ERROR_SUCCESS);
        // A closed handle is forgotten: closing it again or querying through it reports an invalid
        // handle.
        QCOMPARE(registry.RegCloseKey(key), ERROR_INVALID_HANDLE);
        DWORD size = 8;
        BYTE buffer[8] = {};
        QCOMPARE(registry.RegQueryValueExA(key, "", nullptr, nullptr, buffer, &size), ERROR_INVALID_HANDLE);
        // Closing a root key succeeds even though it was never opened.
        QCOMPARE(registry.RegCloseKey(HKEY_LOCAL_MACHINE), ERROR_SUCCESS);
    }

    void query_data() {
        QTest::addColumn<QByteArray>("valueName");
        QTest::addColumn<DWORD>("room");
        QTest::addColumn<LONG>("result");
        QTest::addColumn<DWORD>("sizeAfter");
        QTest::addColumn<QByteArray>("bufferAfter");
        // The buffer starts as eight 0x7f bytes so a row can see which bytes a query wrote. Size
        // goes in as the room and comes out as the byte count of the value.
        QTest::newRow("fits with room to spare") << QByteArray("Name") << DWORD{8} << ERROR_SUCCESS << DWORD{5}
                                                 << QByteArray("tool\0\x7f\x7f\x7f", 8);
        QTest::newRow("fits exactly") << QByteArray("Name") << DWORD{5} << ERROR_SUCCESS << DWORD{5}
                                      << QByteArray("tool\0\x7f\x7f\x7f", 8);
        // One byte short: nothing is copied, the result is ERROR_MORE_DATA, and size reports the 5
        // bytes needed.
        QTest::newRow("one byte short") << QByteArray("Name") << DWORD{4} << ERROR_MORE_DATA << DWORD{5}
                                        << QByteArray(8, '\x7f');
        QTest::newRow("name in other case") << QByteArray("NAME") << DWORD{8} << ERROR_SUCCESS << DWORD{5}
                                            << QByteArray("tool\0\x7f\x7f\x7f", 8);
        // The empty name reads the default value, whose seven letters and zero fill all 8 bytes.
        QTest::newRow("default value") << QByteArray("") << DWORD{8} << ERROR_SUCCESS << DWORD{8}
                                       << QByteArray("default\0", 8);
        // A value with no data succeeds, sets size to 0 and writes nothing.
        QTest::newRow("no data") << QByteArray("Empty") << DWORD{8} << ERROR_SUCCESS << DWORD{0}
                                 << QByteArray(8, '\x7f');
        // A missing value leaves size at the room given and the buffer untouched.
        QTest::newRow("missing value") << QByteArray("Other") << DWORD{8} << ERROR_FILE_NOT_FOUND << DWORD{8}
                                       << QByteArray(8, '\x7f');
    }
    void query() {
        QFETCH(QByteArray, valueName);
        QFETCH(DWORD, room);
        QFETCH(LONG, result);
        QFETCH(DWORD, sizeAfter);
        QFETCH(QByteArray, bufferAfter);
        HiveRegistry registry = MakeRegistry();
        HKEY key = 0;
        QCOMPARE(registry.RegOpenKeyExA(HKEY_LOCAL_MACHINE, "SOFTWARE\\Vendor\\Tool", 0, KEY_READ, &key),
                 ERROR_SUCCESS);
        QByteArray buffer(8, '\x7f');
        DWORD size = room;
        QCOMPARE(registry.RegQueryValueExA(key, valueName.constData(), nullptr, nullptr,
                                           reinterpret_cast<BYTE*>(buffer.data()), &size),
                 result);
        QCOMPARE(size, sizeAfter);
        QCOMPARE(buffer, bufferAfter);
        registry.RegCloseKey(key);
    }

    void queryReportsTheTypeEvenWhenTheBufferIsShort() {
        HiveRegistry registry({{HKEY_LOCAL_MACHINE, [] {
                                    RegistryKey root;
                                    // The value sits on the root itself, so it is queried through
                                    // HKEY_LOCAL_MACHINE without an open.
                                    root.Set("Number", DwordValue(7));
                                    return root;
                                }()}});
        DWORD type = REG_NONE;
        BYTE buffer[2] = {};
        DWORD size = sizeof buffer;
        // Two bytes cannot hold the 4-byte number, yet the type and the needed size are still
        // filled in.
        QCOMPARE(registry.RegQueryValueExA(HKEY_LOCAL_MACHINE, "Number", nullptr, &type, buffer, &size),
                 ERROR_MORE_DATA);
        QCOMPARE(type, REG_DWORD);
        QCOMPARE(size, DWORD{4});
    }

    void queryArgumentsFollowTheConventions() {
        HiveRegistry registry = MakeRegistry();
        HKEY key = 0;
        QCOMPARE(registry.RegOpenKeyExA(HKEY_LOCAL_MACHINE, "SOFTWARE\\Vendor\\Tool", 0, KEY_READ, &key),
                 ERROR_SUCCESS);
        BYTE buffer[8] = {};
        DWORD size = sizeof buffer;
        DWORD reserved = 0;
        // The reserved pointer must be null, and a buffer needs a size; asking for neither buffer
        // nor size still succeeds.
        QCOMPARE(registry.RegQueryValueExA(key, "Name", &reserved, nullptr, buffer, &size), ERROR_INVALID_PARAMETER);
        QCOMPARE(registry.RegQueryValueExA(key, "Name", nullptr, nullptr, buffer, nullptr), ERROR_INVALID_PARAMETER);
        QCOMPARE(registry.RegQueryValueExA(key, "Name", nullptr, nullptr, nullptr, nullptr), ERROR_SUCCESS);
        registry.RegCloseKey(key);
    }

    void queryNeedsTheQueryRight() {
        HiveRegistry registry = MakeRegistry();
        HKEY key = 0;
        // KEY_ENUMERATE_SUB_KEYS alone is enough to open the key but not to read a value, which
        // needs KEY_QUERY_VALUE.
        QCOMPARE(registry.RegOpenKeyExA(HKEY_LOCAL_MACHINE, "SOFTWARE\\Vendor\\Tool", 0, KEY_ENUMERATE_SUB_KEYS,
                                        &key),
                 ERROR_SUCCESS);
        DWORD size = 0;
        QCOMPARE(registry.RegQueryValueExA(key, "Name", nullptr, nullptr, nullptr, &size), ERROR_ACCESS_DENIED);
        registry.RegCloseKey(key);
    }
};

QTEST_GUILESS_MAIN(TestRegistryHive)
#include "tst_registry_hive.moc"
