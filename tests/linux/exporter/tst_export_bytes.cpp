// The same command writes the same bytes: run twice a second apart, in two
// time zones and with SOURCE_DATE_EPOCH set or not, quillmere-pattern's PDF,
// SVG and DXF are byte for byte alike, and carry no date; and each PDF
// passes qpdf's check.

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include "exporter_run.h"

using namespace quillmere::testing;

class ExportBytesTest : public QObject {
    Q_OBJECT

private slots:
    void init() { QVERIFY(folder_.isValid()); }

    void SameBytesASecondApartInTwoTimeZones_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("file");
        QTest::newRow("one page PDF") << QStringList{"1", "2", "2", "--paper", "letter"} << "p.pdf";
        QTest::newRow("tiled PDF with marks") << QStringList{"4", "16", "8", "--paper", "letter", "--marks"} << "t.pdf";
        QTest::newRow("roll PDF") << QStringList{"4", "16", "8", "--roll", "24in"} << "r.pdf";
        QTest::newRow("PDF in pieces in mm") << QStringList{"25", "50", "0.3", "--unit", "mm", "--pieces", "4"} << "g.pdf";
        QTest::newRow("calibration sheet") << QStringList{"--calibrate", "--paper", "a4"} << "c.pdf";
        QTest::newRow("SVG with marks in pieces") << QStringList{"1", "2", "0.01", "--pieces", "3", "--marks"} << "s.svg";
        QTest::newRow("DXF in mm") << QStringList{"25", "50", "50", "--unit", "mm", "--marks"} << "d.dxf";
    }
    void SameBytesASecondApartInTwoTimeZones() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, file);
        const auto inZone = [](const char* zone, bool epoch) {
            return [zone, epoch](QProcess& process) {
                QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
                environment.insert(QStringLiteral("TZ"), QString::fromLatin1(zone));
                if (epoch) environment.insert(QStringLiteral("SOURCE_DATE_EPOCH"), QStringLiteral("1700000000"));
                else environment.remove(QStringLiteral("SOURCE_DATE_EPOCH"));
                process.setProcessEnvironment(environment);
            };
        };
        const ProgramRun first =
            RunPatternProgram(arguments + QStringList{"-o", "first-" + file}, folder_.path(), inZone("UTC", false));
        QUILLMERE_COMPARE_EXIT(first, 0);
        QThread::sleep(1);
        const ProgramRun second = RunPatternProgram(arguments + QStringList{"-o", "second-" + file}, folder_.path(),
                                                    inZone("Pacific/Kiritimati", true));
        QUILLMERE_COMPARE_EXIT(second, 0);
        const QByteArray a = Read("first-" + file), b = Read("second-" + file);
        QVERIFY(!a.isEmpty());
        QVERIFY2(a == b, qPrintable(file + " differs between the runs"));
        QVERIFY2(!a.contains("CreationDate") && !a.contains("ModDate") && !a.contains("/ID"),
                 qPrintable(file + " carries a date or an id"));
        if (!file.endsWith(QLatin1String(".pdf"))) return;
        QProcess qpdf;
        qpdf.start(QStringLiteral("qpdf"), {"--check", QDir(folder_.path()).filePath("first-" + file)});
        QVERIFY2(qpdf.waitForFinished(60000), "qpdf did not finish");
        const QString said = QString::fromUtf8(qpdf.readAllStandardOutput() + qpdf.readAllStandardError());
        QVERIFY2(qpdf.exitStatus() == QProcess::NormalExit && qpdf.exitCode() == 0, qPrintable(said));
        QVERIFY2(said.contains(QLatin1String("No syntax or stream encoding errors found")), qPrintable(said));
    }

private:
    QByteArray Read(const QString& name) const {
        QFile input(QDir(folder_.path()).filePath(name));
        return input.open(QIODevice::ReadOnly) ? input.readAll() : QByteArray();
    }

    QTemporaryDir folder_;
};

QTEST_GUILESS_MAIN(ExportBytesTest)
#include "tst_export_bytes.moc"
