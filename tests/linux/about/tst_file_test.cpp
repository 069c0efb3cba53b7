/*
 * Checks DiskFileTest::IsOrdinaryFile against a temporary folder holding each kind of entry the
 * rows name. initTestCase builds the folder once for all rows: two empty files, a folder whose
 * name looks like a file's, a symbolic link and a named pipe made with mkfifo.
 */
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "linux/about/file_test.h"

using namespace quillmere;
using namespace quillmere::linux_edition;

class TestFileTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QVERIFY(folder_.isValid());
        QDir(folder_.path()).mkpath(QStringLiteral("Shared Tools/MSINFO32.EXE.d"));
        for (const char* name : {"Shared Tools/MSINFO32.EXE", ".hidden"}) {
            QFile file(folder_.filePath(QString::fromLatin1(name)));
            // Opening for writing is enough to create each file, left empty.
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        QVERIFY(QFile::link(folder_.filePath(QStringLiteral("Shared Tools/MSINFO32.EXE")),
                            folder_.filePath(QStringLiteral("link"))));
        QCOMPARE(::mkfifo(QFile::encodeName(folder_.filePath(QStringLiteral("pipe"))).constData(), 0600), 0);
    }

    // The rows pin down the rules: a backslash works as a folder separator, a link to a file
    // counts, case matters, and folders, names starting with a dot, pipes, missing names and an
    // empty name do not count.
    void isOrdinaryFile_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("ordinary");
        const QString base = folder_.path();
        QTest::newRow("ordinary file") << base + QStringLiteral("/Shared Tools/MSINFO32.EXE") << true;
        QTest::newRow("folder joined with a backslash") << base + QStringLiteral("/Shared Tools\\MSINFO32.EXE") << true;
        QTest::newRow("link to a file") << base + QStringLiteral("/link") << true;
        QTest::newRow("name in other case") << base + QStringLiteral("/Shared Tools/msinfo32.exe") << false;
        QTest::newRow("folder") << base + QStringLiteral("/Shared Tools") << false;
        QTest::newRow("folder with a file's name") << base + QStringLiteral("/Shared Tools/MSINFO32.EXE.d") << false;
        QTest::newRow("hidden file") << base + QStringLiteral("/.hidden") << false;
        QTest::newRow("pipe") << base + QStringLiteral("/pipe") << false;
        QTest::newRow("missing") << base + QStringLiteral("/missing") << false;
        QTest::newRow("empty name") << QString() << false;
    }
    void isOrdinaryFile() {
        QFETCH(QString, name);
        QFETCH(bool, ordinary);
        // The name goes in as bytes of the local encoding.
        QCOMPARE(DiskFileTest().IsOrdinaryFile(name.toLocal8Bit().toStdString()), ordinary);
    }

private:
    // Lives as long as the test object, so the entries outlast every row.
    QTemporaryDir folder_;
};

QTEST_GUILESS_MAIN(TestFileTest)
#include "tst_file_test.moc"
