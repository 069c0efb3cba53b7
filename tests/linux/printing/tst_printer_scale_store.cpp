// The file of remembered printer scales: what is read from it, what is
// ignored and why, and what is written back.

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "linux/cups/printer_scale_store.h"

using namespace quillmere;

class PrinterScaleStoreTest : public QObject {
    Q_OBJECT

private slots:
    void ReadsGoodLinesAndIgnoresBadOnes_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("queues");
        QTest::addColumn<QStringList>("problems");
        QTest::newRow("two queues, a comment and blank lines")
            << "# remembered\n\nOffice 1.012 0.994\r\n  Hall\t0.98  1.03\n"
            << QStringList{"Hall", "Office"} << QStringList{};
        QTest::newRow("not a number") << "Office abc 1\nHall 1 1" << QStringList{"Hall"}
                                      << QStringList{"line 1: \"abc\" is not a number, for Office"};
        QTest::newRow("out of range") << "Office 1 2.5" << QStringList{}
                                      << QStringList{"line 1: the factor 2.5 is not from 0.5 to 2, for Office"};
        QTest::newRow("a missing factor")
            << "Office 1.01" << QStringList{} << QStringList{"line 1: not a queue name and two factors"};
        QTest::newRow("a queue named twice counts neither time")
            << "Office 1.01 1\nOffice 1.02 1" << QStringList{}
            << QStringList{"line 2: Office is named again, after line 1"};
        QTest::newRow("trailing characters are not a number")
            << "Office 1.01x 1" << QStringList{} << QStringList{"line 1: \"1.01x\" is not a number, for Office"};
    }
    void ReadsGoodLinesAndIgnoresBadOnes() {
        QFETCH(QString, text);
        QFETCH(QStringList, queues);
        QFETCH(QStringList, problems);
        const RememberedScales remembered = ParsePrinterScales(text.toStdString());
        QStringList found;
        for (const auto& entry : remembered.Scales) found << QString::fromStdString(entry.first);
        QCOMPARE(found, queues);
        QStringList said;
        for (const std::string& problem : remembered.Problems) said << QString::fromStdString(problem);
        QCOMPARE(said, problems);
    }

    void UnknownQueuesPrintAtOneToOne() {
        const RememberedScales remembered = ParsePrinterScales("Office 1.012 0.994\n");
        QCOMPARE(ScaleOfQueue(remembered, "Office"), (PrinterScale{1.012, 0.994}));
        QCOMPARE(ScaleOfQueue(remembered, "Hall"), (PrinterScale{1, 1}));
    }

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
