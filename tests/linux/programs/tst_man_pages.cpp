/*
 * Renders each man page with man at a fixed width and locale, and holds it against the program's
 * own --help output. The page must render with no warnings, give the expected NAME line and
 * version, and have text under each standard heading. Every option and every exit status that
 * --help lists must then have an entry under OPTIONS and EXIT STATUS. Run gathers a process's
 * outcome, Plain turns typographic dashes into typed ones, Section cuts out one heading's text,
 * and HelpOptions and HelpExitStatuses parse the help output into the lists that are looked up.
 */
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

namespace {

struct Output {
    bool finished = false;
    int exitCode = -1;
    QString out;
    QString err;
};

Output Run(const QString& program, const QStringList& arguments) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // A fixed width and locale keep the wrapping and characters the same on every machine, so the
    // patterns below see stable text; offscreen lets the window program answer --help with no
    // display.
    environment.insert(QStringLiteral("MANWIDTH"), QStringLiteral("80"));
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    Output output;
    output.finished = process.waitForFinished(30000) && process.exitStatus() == QProcess::NormalExit;
    output.exitCode = process.exitCode();
    output.out = QString::fromUtf8(process.readAllStandardOutput());
    output.err = QString::fromUtf8(process.readAllStandardError());
    return output;
}

// The page as man shows it, with its typographic hyphens and minus signs
// read as the minus that is typed.
QString Plain(QString rendered) {
    // Both replacements are needed so that options such as "--version" can be found as typed in
    // the rendered page.
    return rendered.replace(QChar(0x2010), QLatin1Char('-')).replace(QChar(0x2212), QLatin1Char('-'));
}

// The text of one section of a rendered page, up to the next heading.
QString Section(const QString& page, const QString& heading) {
    // The heading must fill a whole line; the lazy capture stops before the next line that starts
    // with a non-space, which is the next heading since body text is indented, or at the end. A
    // heading that is absent gives an empty string, which the callers' checks then fail on.
    const QRegularExpression pattern(
        QStringLiteral("^%1\\n(.*?)(?=^\\S|\\z)").arg(QRegularExpression::escape(heading)),
        QRegularExpression::MultilineOption | QRegularExpression::DotMatchesEverythingOption);
    return pattern.match(page).captured(1);
}

// The options that --help lists: the first word of each indented line.
QStringList HelpOptions(const QString& help) {
    QStringList options;
    // Only lines with exactly two spaces and then a dash count: "  -o FILE" gives "-o" and "
    // --print" gives "--print", while deeper-indented description lines are skipped.
    const QRegularExpression line(QStringLiteral("^  (-{1,2}[a-z][a-z-]*)"), QRegularExpression::MultilineOption);
    for (const QRegularExpressionMatch& match : line.globalMatch(help)) options << match.captured(1);
    return options;
}

// The exit statuses that --help names after "Exit status:".
QStringList HelpExitStatuses(const QString& help) {
    QStringList statuses;
    // Everything after the first "Exit status:"; if the words are absent this is empty, no
    // statuses are found, and the check for "0" fails.
    const QString listed = help.section(QStringLiteral("Exit status:"), 1);
    // A status is digits and a space, at a line start or after a colon or semicolon and
    // whitespace. The ": " prefix lets the first status on the heading's own line match: for "Exit
    // status: 0 on success; 1 on bad input" the list is 0 then 1.
    const QRegularExpression status(QStringLiteral("(?:^|[:;]\\s+)(\\d+) "), QRegularExpression::MultilineOption);
    for (const QRegularExpressionMatch& match : status.globalMatch(QStringLiteral(": ") + listed))
        statuses << match.captured(1);
    return statuses;
}

}  // namespace

class TestManPages : public QObject {
    Q_OBJECT

private slots:
    void pageShowsEveryOptionAndExitStatus_data() {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("name");
        QTest::newRow("quillmere(1)") << QStringLiteral(QUILLMERE_PROGRAM)
                                      << QStringLiteral(QUILLMERE_MAN_FOLDER "/quillmere.1")
                                      << "quillmere - flat patterns for conical model-rocket transitions";
        QTest::newRow("quillmere-pattern(1)")
            << QStringLiteral(QUILLMERE_PATTERN_PROGRAM) << QStringLiteral(QUILLMERE_MAN_FOLDER "/quillmere-pattern.1")
            << "quillmere-pattern - draw the flat pattern of a conical transition to a file or a printer";
    }

    void pageShowsEveryOptionAndExitStatus() {
        QFETCH(QString, program);
        QFETCH(QString, page);
        QFETCH(QString, name);
        const Output man = Run(QStringLiteral("man"), {QStringLiteral("--warnings"), QStringLiteral("-E"),
                                                       QStringLiteral("UTF-8"), QStringLiteral("-l"), page});
        QVERIFY2(man.finished, qPrintable(man.err));
        QCOMPARE(man.exitCode, 0);
        QCOMPARE(man.err, QString());  // neither man nor groff warns
        const QString shown = Plain(man.out);
        // simplified folds the wrapped, indented whatis text to single spaces so that it compares
        // against one line.
        QCOMPARE(Section(shown, QStringLiteral("NAME")).simplified(), name);  // the whatis line
        QVERIFY(shown.contains(QStringLiteral("Quillmere " QUILLMERE_DISPLAY_VERSION)));
        // The heading name doubles as the failure message, so a failing run names the empty or
        // missing section.
        for (const char* heading : {"SYNOPSIS", "DESCRIPTION", "OPTIONS", "EXIT STATUS", "EXAMPLES", "SEE ALSO"})
            QVERIFY2(!Section(shown, QLatin1String(heading)).trimmed().isEmpty(), heading);

        const Output help = Run(program, {QStringLiteral("--help")});
        QCOMPARE(help.exitCode, 0);
        const QStringList options = HelpOptions(help.out);
        // Requiring --version keeps a help text that parsed to nothing from passing with no
        // checks.
        QVERIFY(options.contains(QStringLiteral("--version")));
        const QString optionsSection = Section(shown, QStringLiteral("OPTIONS"));
        for (const QString& option : options) {
            // The word boundary keeps "--print" from matching an entry such as "--printer";
            // escaping keeps each dash literal.
            const QRegularExpression entry(QStringLiteral("^ +%1\\b").arg(QRegularExpression::escape(option)),
                                           QRegularExpression::MultilineOption);
            QVERIFY2(entry.match(optionsSection).hasMatch(), qPrintable(option + " is not under OPTIONS"));
        }
        const QStringList statuses = HelpExitStatuses(help.out);
        QVERIFY(statuses.contains(QStringLiteral("0")));
        const QString statusSection = Section(shown, QStringLiteral("EXIT STATUS"));
        for (const QString& status : statuses) {
            // Statuses are digits only, so they need no escaping; the trailing space keeps "1"
            // from matching "10".
            const QRegularExpression entry(QStringLiteral("^ +%1 ").arg(status), QRegularExpression::MultilineOption);
            QVERIFY2(entry.match(statusSection).hasMatch(), qPrintable(status + " is not under EXIT STATUS"));
        }
    }
};

QTEST_GUILESS_MAIN(TestManPages)
#include "tst_man_pages.moc"
