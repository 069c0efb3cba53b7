// The file of remembered printer scales: what is written reads back, a
// missing file is no problem and an unreadable one is. The lines themselves
// are the core's, tested with it.

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "linux/cups/printer_scale_store.h"

using namespace quillmere;

class PrinterScaleStoreTest : public QObject {
    Q_OBJECT

private slots:
    void WritesWhatItReadsBack() {
        QTemporaryDir folder;
        const QString file = folder.filePath("config/quillmere/printer-scales");
        const std::map<std::string, PrinterScale> scales{{"Office", {1.0123456789, 0.97}}, {"Hall", {2, 0.5}}};
        std::string why;
        QVERIFY2(WritePrinterScales(file, scales, why), why.c_str());
        const RememberedScales back = ReadPrinterScales(file);
        QVERIFY(back.Problems.empty());
        QCOMPARE(back.Scales, scales);
    }

    void WritesNamesWithSpacesThatReadBack() {
        QTemporaryDir folder;
        const QString file = folder.filePath("printer-scales");
        const std::map<std::string, PrinterScale> scales{{"Office Laser 2", {1.01, 0.99}}, {"Hall", {2, 0.5}}};
        std::string why;
        QVERIFY2(WritePrinterScales(file, scales, why), why.c_str());
        const RememberedScales back = ReadPrinterScales(file);
        QVERIFY(back.Problems.empty());
        QCOMPARE(back.Scales, scales);
    }

    // Nothing is written, and what the file held stays, when a name would
    // not read back as itself.
    void RefusesANameThatWouldNotReadBack_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("why");
        QTest::newRow("a blank at the end") << "Office " << "the printer name \"Office \" starts or ends with a blank";
        QTest::newRow("a line break") << "Office\nHall" << "the printer name \"Office\nHall\" holds a line break";
        QTest::newRow("empty") << "" << "a printer needs a name";
    }
    void RefusesANameThatWouldNotReadBack() {
        QFETCH(QString, name);
        QFETCH(QString, why);
        QTemporaryDir folder;
        const QString file = folder.filePath("printer-scales");
        std::string said;
        QVERIFY2(WritePrinterScales(file, {{"Office", {1.01, 1}}}, said), said.c_str());
        QVERIFY(!WritePrinterScales(file, {{"Hall", {1, 1}}, {name.toStdString(), {1.02, 1}}}, said));
        QCOMPARE(QString::fromStdString(said), why);
        const RememberedScales back = ReadPrinterScales(file);
        QCOMPARE(back.Scales, (std::map<std::string, PrinterScale>{{"Office", {1.01, 1}}}));
    }

    void AMissingFileIsNoProblemAnUnreadableOneIs() {
        QTemporaryDir folder;
        QVERIFY(ReadPrinterScales(folder.filePath("none")).Problems.empty());
        // A folder where the file should be cannot be read as one.
        const RememberedScales unreadable = ReadPrinterScales(folder.path());
        QVERIFY(unreadable.Scales.empty());
        QCOMPARE(unreadable.Problems.size(), std::size_t(1));
    }
};

QTEST_GUILESS_MAIN(PrinterScaleStoreTest)
#include "tst_printer_scale_store.moc"
