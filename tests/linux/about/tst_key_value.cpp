/*
 * Checks GetKeyValue against an in-memory HiveRegistry holding one value under SOFTWARE\Test. Each
 * data row stores raw bytes of a given type, asks for a key and value name, and states both the
 * returned flag and the text left in the output string. The output starts as a known leftover, so
 * a row can tell a cleared output from an untouched one. Every row also checks that GetKeyValue
 * closes each handle it opens and asks for KEY_READ alone. The last slot shows that reading still
 * works where write access is refused.
 */
#include <QTest>

#include "linux/about/key_value.h"
#include "linux/about/registry_hive.h"

using namespace quillmere;

namespace {

// Copies the bytes into the vector that RawValue takes, keeping embedded zeros, so a row can store
// any exact byte sequence.
std::vector<BYTE> Bytes(const QByteArray& bytes) { return {bytes.begin(), bytes.end()}; }

}  // namespace

class TestKeyValue : public QObject {
    Q_OBJECT

private slots:
    void getKeyValue_data() {
        QTest::addColumn<DWORD>("type");
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QString>("keyName");
        QTest::addColumn<QString>("valueName");
        QTest::addColumn<bool>("result");
        QTest::addColumn<QString>("keyVal");

        const QString key = QStringLiteral("SOFTWARE\\Test");
        const QString value = QStringLiteral("V");
        const QString old = QStringLiteral("left from before");
        const QByteArray path("C:\\Program Files\\Tools\\MSINFO32.EXE");
        // A single closing zero is dropped from REG_SZ data, and data without one is read whole,
        // so both rows give the same path.
        QTest::newRow("text with closing zero") << REG_SZ << path + '\0' << key << value << true << QString(path);
        QTest::newRow("text without closing zero") << REG_SZ << path << key << value << true << QString(path);
        QTest::newRow("only the closing zero") << REG_SZ << QByteArray(1, '\0') << key << value << true << QString();
        QTest::newRow("no data at all") << REG_SZ << QByteArray() << key << value << true << QString();
        // Only the last zero is stripped; a zero in the middle stays in the result, so the text is
        // five characters, not two.
        QTest::newRow("zero inside keeps the rest")
            << REG_SZ << QByteArray("ab\0cd", 5) << key << value << true << QString::fromLatin1("ab\0cd", 5);
        // The stored bytes are decoded as UTF-8: the two bytes before the zero become one accented
        // character.
        QTest::newRow("UTF-8 text") << REG_SZ << QByteArray("/opt/Syst\xc3\xa8me\0", 13) << key << value << true
                                    << QStringLiteral("/opt/Syst\u00e8me");
        // 1024 stored bytes, counted with any closing zero, are the most accepted: 1023 letters
        // plus a zero and 1024 letters with none both read. The next two rows, at 1025 bytes, fail
        // and clear the output even when the last byte is a zero.
        QTest::newRow("1024 bytes ending in zero") << REG_SZ << QByteArray(1023, 'x') + '\0' << key << value << true
                                                   << QString(1023, QLatin1Char('x'));
        QTest::newRow("1024 bytes without zero") << REG_SZ << QByteArray(1024, 'x') << key << value << true
                                                 << QString(1024, QLatin1Char('x'));
        QTest::newRow("1025 bytes ending in zero") << REG_SZ << QByteArray(1024, 'x') + '\0' << key << value << false
                                                   << QString();
        QTest::newRow("1025 bytes without zero") << REG_SZ << QByteArray(1025, 'x') << key << value << false
                                                 << QString();
        // For REG_EXPAND_SZ and REG_BINARY with data, the call reports success but leaves the
        // output as it was.
        QTest::newRow("type 2 leaves the text") << REG_EXPAND_SZ << QByteArray("%SystemRoot%\\x\0", 15) << key
                                                << value << true << old;
        QTest::newRow("type 3 leaves the text") << REG_BINARY << QByteArray("\x01\x02\x03", 3) << key << value << true
                                                << old;
        // REG_DWORD data is read little-endian and printed in decimal: bytes 78 56 34 12 give
        // 0x12345678, which is 305419896.
        QTest::newRow("type 4 number") << REG_DWORD << QByteArray("\x78\x56\x34\x12", 4) << key << value << true
                                       << QStringLiteral("305419896");
        QTest::newRow("type 4 high byte zero") << REG_DWORD << QByteArray("\x00\x01\x00\x00", 4) << key << value
                                               << true << QStringLiteral("256");
        QTest::newRow("type 4 zero") << REG_DWORD << QByteArray(4, '\0') << key << value << true << QStringLiteral("0");
        // An empty value clears the output and still reports success, for type 4 and for type 3,
        // unlike type 3 with data above.
        QTest::newRow("type 4 with no data") << REG_DWORD << QByteArray() << key << value << true << QString();
        QTest::newRow("type 3 with no data") << REG_BINARY << QByteArray() << key << value << true << QString();
        // Four 0xff bytes give 4294967295, so the number is printed unsigned.
        QTest::newRow("type 4 largest") << REG_DWORD << QByteArray(4, '\xff') << key << value << true
                                        << QStringLiteral("4294967295");
        // Key path and value name are matched without regard to case.
        QTest::newRow("names in other case") << REG_SZ << path << QStringLiteral("software\\TEST")
                                             << QStringLiteral("v") << true << QString(path);
        // A missing key or value returns false and clears the output.
        QTest::newRow("missing key") << REG_SZ << path << QStringLiteral("SOFTWARE\\Other") << value << false
                                     << QString();
        QTest::newRow("missing value") << REG_SZ << path << key << QStringLiteral("W") << false << QString();
    }
    void getKeyValue() {
        QFETCH(DWORD, type);
        QFETCH(QByteArray, stored);
        QFETCH(QString, keyName);
        QFETCH(QString, valueName);
        QFETCH(bool, result);
        QFETCH(QString, keyVal);

        RegistryKey machine;
        // The value always sits at SOFTWARE\Test under V; rows vary the names they ask for
        // instead.
        machine.Key("SOFTWARE\\Test").Set("V", RawValue(type, Bytes(stored)));
        HiveRegistry registry({{HKEY_LOCAL_MACHINE, std::move(machine)}});

        // Matches the leftover text the data rows use, so rows expecting it show that the output
        // was not written.
        QString KeyVal = QStringLiteral("left from before");
        QCOMPARE(GetKeyValue(registry, HKEY_LOCAL_MACHINE, keyName, valueName, KeyVal), result);
        QCOMPARE(KeyVal, keyVal);
        // The call must close what it opened and open one key with KEY_READ only; asking for more
        // could be refused, as the next slot shows.
        QCOMPARE(registry.OpenHandleCount(), 0u);
        QCOMPARE(registry.RequestedAccess(), std::vector<REGSAM>{KEY_READ});
    }

    // Keys that refuse write rights, as they do for most users, still read.
    void readsWhereWritingIsRefused() {
        RegistryKey machine;
        machine.Key("SOFTWARE\\Test").Set("V", TextValue("ok"));
        HiveRegistry registry({{HKEY_LOCAL_MACHINE, std::move(machine)}});
        HKEY key = 0;
        // The hive refuses this wider access mask, yet GetKeyValue still reads, since it asks only
        // for KEY_READ.
        QCOMPARE(registry.RegOpenKeyExA(HKEY_LOCAL_MACHINE, "SOFTWARE\\Test", 0, 0x2003F, &key), ERROR_ACCESS_DENIED);
        QString KeyVal;
        QVERIFY(GetKeyValue(registry, HKEY_LOCAL_MACHINE, QStringLiteral("SOFTWARE\\Test"), QStringLiteral("V"),
                            KeyVal));
        QCOMPARE(KeyVal, QStringLiteral("ok"));
    }
};

QTEST_GUILESS_MAIN(TestKeyValue)
#include "tst_key_value.moc"
