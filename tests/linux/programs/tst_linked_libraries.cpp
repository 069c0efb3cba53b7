// The shared libraries each program loads, as the dynamic loader lists them:
// quillmere-pattern needs none of Qt's, so that it runs where Qt is not
// installed (a build server, a minimal container); the window needs them.

#include <QProcess>
#include <QRegularExpression>
#include <QTest>

namespace {

// The sonames that the loader resolves for the program, its libraries'
// own included; empty when ldd could not list them.
QStringList LoadedLibraries(const QString& program) {
    QProcess ldd;
    ldd.start(QStringLiteral("ldd"), {program});
    if (!ldd.waitForFinished(30000) || ldd.exitStatus() != QProcess::NormalExit || ldd.exitCode() != 0) return {};
    QStringList names;
    // "\tlibQt6Core.so.6 => /usr/lib/.../libQt6Core.so.6 (0x...)"
    for (const QString& line : QString::fromUtf8(ldd.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts))
        names << line.trimmed().section(QLatin1Char(' '), 0, 0);
    return names;
}

}  // namespace

class TestLinkedLibraries : public QObject {
    Q_OBJECT

private slots:
    void loadsQtOnlyForTheWindow_data() {
        QTest::addColumn<QString>("program");
        QTest::addColumn<bool>("needsQt");
        QTest::newRow("quillmere-pattern") << QStringLiteral(QUILLMERE_PATTERN_PROGRAM) << false;
        QTest::newRow("quillmere") << QStringLiteral(QUILLMERE_PROGRAM) << true;
    }

    void loadsQtOnlyForTheWindow() {
        QFETCH(QString, program);
        QFETCH(bool, needsQt);
        const QStringList libraries = LoadedLibraries(program);
        // A list that was read at all names the C library.
        QVERIFY2(libraries.contains(QStringLiteral("libc.so.6")), qPrintable(libraries.join(' ')));
        const QStringList qt =
            libraries.filter(QRegularExpression(QStringLiteral("^libQt"), QRegularExpression::CaseInsensitiveOption));
        QVERIFY2(qt.isEmpty() != needsQt, qPrintable(program + ": " + libraries.join(' ')));
    }
};

QTEST_GUILESS_MAIN(TestLinkedLibraries)
#include "tst_linked_libraries.moc"
