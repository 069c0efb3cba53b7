// The same command writes the same bytes: run twice a second apart, in two
// time zones and with SOURCE_DATE_EPOCH set or not, quillmere-pattern's PDF,
// SVG and DXF are byte for byte alike, and carry no date; and each PDF
// passes qpdf's check. The rows that the Windows program's tests also run
// give the bytes, the words and the statuses that both editions share.

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <string>
#include <vector>

#include "core/documents/byte_hash.h"
#include "core/exporter/export_file_rows.h"
#include "exporter_run.h"

using namespace quillmere::testing;

class ExportBytesTest : public QObject {
    Q_OBJECT

private slots:
    // folder_ is one temporary folder for the whole object, shared by every row, so init only
    // checks that it was created.
    void init() { QVERIFY(folder_.isValid()); }

    void SameBytesASecondApartInTwoTimeZones_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("file");
        // Each row names its own file, so rows sharing folder_ never read a file written by an
        // earlier row.
        QTest::newRow("one page PDF") << QStringList{"1", "2", "2", "--paper", "letter"} << "p.pdf";
        QTest::newRow("tiled PDF with marks") << QStringList{"4", "16", "8", "--paper", "letter", "--marks"} << "t.pdf";
        QTest::newRow("roll PDF") << QStringList{"4", "16", "8", "--roll", "24in"} << "r.pdf";
        QTest::newRow("PDF in pieces in mm")
            << QStringList{"25", "50", "0.3", "--unit", "mm", "--pieces", "4"} << "g.pdf";
        QTest::newRow("calibration sheet") << QStringList{"--calibrate", "--paper", "a4"} << "c.pdf";
        QTest::newRow("SVG with marks in pieces")
            << QStringList{"1", "2", "0.01", "--pieces", "3", "--marks"} << "s.svg";
        QTest::newRow("DXF in mm") << QStringList{"25", "50", "50", "--unit", "mm", "--marks"} << "d.dxf";
    }
    void SameBytesASecondApartInTwoTimeZones() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, file);
        // inZone builds a prepare hook that copies the test's environment, sets TZ, and sets or
        // removes SOURCE_DATE_EPOCH. The first run gets UTC with no epoch and the second gets
        // Pacific/Kiritimati with the epoch, so both the zone and the epoch differ between the two
        // runs.
        const auto inZone = [](const char* zone, bool epoch) {
            return [zone, epoch](QProcess& process) {
                QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
                environment.insert(QStringLiteral("TZ"), QString::fromLatin1(zone));
                if (epoch)
                    environment.insert(QStringLiteral("SOURCE_DATE_EPOCH"), QStringLiteral("1700000000"));
                else
                    environment.remove(QStringLiteral("SOURCE_DATE_EPOCH"));
                process.setProcessEnvironment(environment);
            };
        };
        const ProgramRun first =
            RunPatternProgram(arguments + QStringList{"-o", "first-" + file}, folder_.path(), inZone("UTC", false));
        QUILLMERE_COMPARE_EXIT(first, 0);
        // The one-second wait makes any clock time written into the file differ between the runs,
        // whole-second stamps included.
        QThread::sleep(1);
        const ProgramRun second = RunPatternProgram(arguments + QStringList{"-o", "second-" + file}, folder_.path(),
                                                    inZone("Pacific/Kiritimati", true));
        QUILLMERE_COMPARE_EXIT(second, 0);
        // Read gives an empty array for a missing file, so a run that exits 0 without writing
        // fails the next check.
        const QByteArray a = Read("first-" + file), b = Read("second-" + file);
        QVERIFY(!a.isEmpty());
        QVERIFY2(a == b, qPrintable(file + " differs between the runs"));
        // The raw bytes are searched for these PDF keys whatever the format, so the SVG and DXF
        // rows must not contain them either.
        QVERIFY2(!a.contains("CreationDate") && !a.contains("ModDate") && !a.contains("/ID"),
                 qPrintable(file + " carries a date or an id"));
        if (!file.endsWith(QLatin1String(".pdf"))) return;
        QProcess qpdf;
        // qpdf is started by name from PATH, and only the first file is checked because the two
        // files were just shown to be equal.
        qpdf.start(QStringLiteral("qpdf"), {"--check", QDir(folder_.path()).filePath("first-" + file)});
        QVERIFY2(qpdf.waitForFinished(60000), "qpdf did not finish");
        // Both streams are joined, so a failure message shows whatever qpdf said on either one.
        const QString said = QString::fromUtf8(qpdf.readAllStandardOutput() + qpdf.readAllStandardError());
        QVERIFY2(qpdf.exitStatus() == QProcess::NormalExit && qpdf.exitCode() == 0, qPrintable(said));
        // Exit 0 alone is not enough; qpdf's sentence for a clean file must also appear.
        QVERIFY2(said.contains(QLatin1String("No syntax or stream encoding errors found")), qPrintable(said));
    }

    void SharedRowsWriteTheBytesBothEditionsWrite_data() {
        QTest::addColumn<int>("row");
        // One data row for each shared row, tagged with its name and carrying its index, because
        // the row itself is looked up again in the test.
        for (std::size_t k = 0; k < ExportFileRows().size(); ++k)
            QTest::newRow(ExportFileRows()[k].name.c_str()) << int(k);
    }
    void SharedRowsWriteTheBytesBothEditionsWrite() {
        QFETCH(int, row);
        const ExportFileRow& expected = ExportFileRows()[std::size_t(row)];
        // A fresh folder per row, removed at the end of the row, so the row's file is the only one
        // there.
        QTemporaryDir folder;
        const ProgramRun run =
            RunPatternProgram(Arguments(expected.arguments) + QStringList{"-o", QString::fromStdString(expected.file)},
                              folder.path(), WithoutLocalePaper);
        QUILLMERE_COMPARE_EXIT(run, 0);
        // Standard output and standard error must match the shared text exactly, whole and in
        // order.
        QCOMPARE(run.Out, QString::fromStdString(expected.out));
        QCOMPARE(run.Err, QString::fromStdString(expected.err));
        QFile file(QDir(folder.path()).filePath(QString::fromStdString(expected.file)));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        // The hashes are compared as strings, so a mismatch prints both of them.
        QCOMPARE(QString::fromStdString(ByteHash(std::string_view(bytes.constData(), std::size_t(bytes.size())))),
                 QString::fromStdString(expected.hash));
    }

    void SharedRefusalsSayTheWordsBothEditionsSay_data() {
        QTest::addColumn<int>("row");
        for (std::size_t k = 0; k < ExportRefusalRows().size(); ++k)
            QTest::newRow(ExportRefusalRows()[k].name.c_str()) << int(k);
    }
    void SharedRefusalsSayTheWordsBothEditionsSay() {
        QFETCH(int, row);
        const ExportRefusalRow& expected = ExportRefusalRows()[std::size_t(row)];
        QTemporaryDir folder;
        // Refusal rows get no -o; their arguments run as given.
        const ProgramRun run = RunPatternProgram(Arguments(expected.arguments), folder.path(), WithoutLocalePaper);
        QUILLMERE_COMPARE_EXIT(run, expected.status);
        // A refusal prints nothing on standard output and leaves the folder empty, hidden entries
        // included.
        QCOMPARE(run.Out, QString());
        QCOMPARE(run.Err, QString::fromStdString(expected.err));
        QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
    }

private:
    // Each std::string becomes a QString, in the same order.
    static QStringList Arguments(const std::vector<std::string>& arguments) {
        QStringList list;
        for (const std::string& argument : arguments) list << QString::fromStdString(argument);
        return list;
    }
    // No row depends on the locale's paper: a row that forgot its --paper
    // would take A4 here, and the Windows prefix's Letter there.
    static void WithoutLocalePaper(QProcess& process) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // LC_PAPER set to C pins the locale's paper, so the platform's own locale cannot decide
        // it.
        environment.insert(QStringLiteral("LC_PAPER"), QStringLiteral("C"));
        process.setProcessEnvironment(environment);
    }

    QByteArray Read(const QString& name) const {
        QFile input(QDir(folder_.path()).filePath(name));
        // A missing or unreadable file gives an empty array rather than an error.
        return input.open(QIODevice::ReadOnly) ? input.readAll() : QByteArray();
    }

    QTemporaryDir folder_;
};

QTEST_GUILESS_MAIN(ExportBytesTest)
#include "tst_export_bytes.moc"
