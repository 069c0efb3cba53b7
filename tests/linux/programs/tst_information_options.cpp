/*
 * Starts the built programs as child processes with no display named in their environment, and
 * checks what they print and the status they return. The --help and --version rows must answer on
 * standard output with status 0 and nothing on standard error, even with Qt told to use X, which
 * cannot connect here. The window program started with no arguments must instead fail with status
 * 1 and one exact line on standard error. RunWithoutDisplay builds each environment and gathers
 * the outcome into a Run, which both data-driven slots compare against their rows.
 */
#include <QProcess>
#include <QTest>

namespace {

struct Run {
    // True only for a normal exit within the time limit; when false, exitCode is not meaningful
    // and the slots report err instead.
    bool finished = false;
    int exitCode = -1;
    QString out;
    QString err;
};

// Runs a program as on a machine with no display at all: no X or Wayland
// display named, and Qt told to use X, the platform that a desktop session
// would pick.
Run RunWithoutDisplay(const QString& program, const QStringList& arguments,
                      const QString& platform = QStringLiteral("xcb")) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    // An empty platform removes the variable so that Qt makes its own choice, as the "Qt's
    // default" row needs; any other value, a list such as "wayland;xcb" included, is passed
    // through unchanged.
    if (platform.isEmpty())
        environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    else
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    Run run;
    // A crash or a run past thirty seconds counts as not finished, so the caller fails on that
    // rather than on a misleading exit code.
    run.finished = process.waitForFinished(30000) && process.exitStatus() == QProcess::NormalExit;
    run.exitCode = process.exitCode();
    // Both streams are read only after the process has ended, so each holds everything that was
    // written.
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

}  // namespace

class TestInformationOptions : public QObject {
    Q_OBJECT

private slots:
    void answersWithoutADisplay_data() {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("firstLine");
        // Paths and version come in as string-literal macros from the build, so the rows test the
        // programs just built.
        const QString window = QStringLiteral(QUILLMERE_PROGRAM);
        const QString exporter = QStringLiteral(QUILLMERE_PATTERN_PROGRAM);
        const QString version = QStringLiteral(QUILLMERE_DISPLAY_VERSION);
        QTest::newRow("quillmere --version") << window << QStringList{"--version"} << "quillmere " + version;
        QTest::newRow("quillmere --help")
            << window << QStringList{"--help"} << "Usage: quillmere [--help | --version] [Qt options]";
        // A Qt option before --help must not stop the program from seeing --help.
        QTest::newRow("quillmere with a Qt option, then --help")
            << window << QStringList{"-style", "fusion", "--help"}
            << "Usage: quillmere [--help | --version] [Qt options]";
        QTest::newRow("quillmere-pattern --version")
            << exporter << QStringList{"--version"} << "quillmere-pattern " + version;
        QTest::newRow("quillmere-pattern --help")
            << exporter << QStringList{"--help"} << "Usage: quillmere-pattern D1 D2 L (-o FILE | --print) [options]";
    }

    void answersWithoutADisplay() {
        QFETCH(QString, program);
        QFETCH(QStringList, arguments);
        QFETCH(QString, firstLine);
        const Run run = RunWithoutDisplay(program, arguments);
        QVERIFY2(run.finished, qPrintable(run.err));
        QCOMPARE(run.exitCode, 0);
        // Only the text before the first newline is compared, or all of it when there is none, so
        // the rest of the help can change freely.
        QCOMPARE(run.out.section(QLatin1Char('\n'), 0, 0), firstLine);
        // Any message on standard error fails the row, such as a warning from a platform that
        // could not connect.
        QCOMPARE(run.err, QString());
    }

    // The window itself, started with no display, says so in one line and
    // fails, whichever desktop platform Qt would take.
    void theWindowWithoutADisplaySaysSo_data() {
        QTest::addColumn<QString>("platform");
        QTest::newRow("X") << "xcb";
        // Empty means the variable is removed, not set to an empty value.
        QTest::newRow("Qt's default") << "";
        QTest::newRow("Wayland, then X") << "wayland;xcb";
    }
    void theWindowWithoutADisplaySaysSo() {
        QFETCH(QString, platform);
        const Run run = RunWithoutDisplay(QStringLiteral(QUILLMERE_PROGRAM), {}, platform);
        QVERIFY2(run.finished, qPrintable(run.err));
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(run.out, QString());
        // The newline is part of the expected text, so a second line or a missing newline fails.
        QCOMPARE(run.err, QStringLiteral("quillmere: there is no display to show the window on: neither DISPLAY nor "
                                         "WAYLAND_DISPLAY is set\n"));
    }
};

// The test itself shows nothing; it only starts processes, so a non-GUI application is enough.
QTEST_GUILESS_MAIN(TestInformationOptions)
#include "tst_information_options.moc"
