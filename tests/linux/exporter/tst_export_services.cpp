// The exporter over services of the test's own: what it would write goes to
// the test, the printers it asks for are none, and the remembered scales are
// in memory. No file is written, no print server asked, nothing printed.

#include <QFile>
#include <QTest>

#include <sstream>

#include "linux/exporter/pattern_export.h"
#include "scale_fixtures.h"

using namespace quillmere;

namespace {

// One call that the exporter made to WriteOutput: where it would write, and the bytes.
struct Written {
    QString Target;
    QByteArray Content;
};

// Records what the exporter asks of its services. The lambdas capture this, so the fixture must
// outlive every run, and Store keeps its state across the Run calls of one test.
struct Fixture {
    testing::MemoryScaleStore Store;
    std::vector<Written> Writes;
    std::vector<std::string> QueuesAskedFor;
    int Prints = 0;
    std::string WriteError;

    ExportServices Services() {
        ExportServices services;
        // Every lookup fails after recording the name asked for. An empty name is a request for
        // the default printer, and the reason differs.
        services.FindQueue = [this](const std::string& name, std::string& why) -> std::optional<PrintQueue> {
            QueuesAskedFor.push_back(name);
            why = name.empty() ? "there is no default printer" : "there is no printer " + name;
            return std::nullopt;
        };
        services.Scales = &Store;
        // Counts print requests; no test here expects any.
        services.Print = [this](const PagedDocument&, const PrintQueue&) {
            ++Prints;
            return PrintOutcome{};
        };
        // Every write is recorded; it succeeds only when WriteError is empty, and that text
        // becomes the reason given.
        services.WriteOutput = [this](const QString& target, const QByteArray& content, std::string& why) {
            Writes.push_back({target, content});
            why = WriteError;
            return WriteError.empty();
        };
        // Returns a default JobEnd at once, without waiting.
        services.WaitForJobEnd = [](const std::string&, int, std::chrono::milliseconds) { return JobEnd{}; };
        return services;
    }

    int Run(const std::vector<std::string>& arguments, std::string& out, std::string& err) {
        std::ostringstream o, e;
        // Each call builds fresh services and overwrites out and err.
        const int status = RunPatternExport(arguments, Services(), o, e);
        out = o.str();
        err = e.str();
        return status;
    }
};

}  // namespace

class ExportServicesTest : public QObject {
    Q_OBJECT

private slots:
    void APdfGoesToTheWriterAndNotToTheDisk() {
        Fixture fixture;
        std::string out, err;
        QCOMPARE(fixture.Run({"1", "2", "2", "-o", "never-written.pdf"}, out, err), kExitDone);
        QCOMPARE(fixture.Writes.size(), std::size_t(1));
        QCOMPARE(fixture.Writes[0].Target, QStringLiteral("never-written.pdf"));
        QVERIFY(fixture.Writes[0].Content.startsWith("%PDF-"));
        // Nothing appears in the current folder, so the PDF reached only the writer.
        QVERIFY(!QFile::exists(QStringLiteral("never-written.pdf")));
        QVERIFY2(out.find(", to never-written.pdf\n") != std::string::npos, out.c_str());
        QCOMPARE(err, std::string());
        // Writing a file never looks up a printer.
        QCOMPARE(fixture.QueuesAskedFor.size(), std::size_t(0));
    }

    void AnSvgGoesToTheWriterToo() {
        Fixture fixture;
        std::string out, err;
        QCOMPARE(fixture.Run({"1", "2", "2", "-o", "cone.svg"}, out, err), kExitDone);
        QCOMPARE(fixture.Writes.size(), std::size_t(1));
        QVERIFY(fixture.Writes[0].Content.contains("<svg"));
        QVERIFY(!QFile::exists(QStringLiteral("cone.svg")));
    }

    void AWriteThatFailsIsSaid() {
        Fixture fixture;
        // A failing writer must give kExitNotWritten and pass its reason into standard error.
        fixture.WriteError = "cannot write full.pdf: no room";
        std::string out, err;
        QCOMPARE(fixture.Run({"1", "2", "2", "-o", "full.pdf"}, out, err), kExitNotWritten);
        QVERIFY2(err.find("cannot write full.pdf: no room") != std::string::npos, err.c_str());
    }

    void PrintWithoutAPrinterAsksTheLookupAndPrintsNothing() {
        Fixture fixture;
        std::string out, err;
        QCOMPARE(fixture.Run({"1", "2", "2", "--print", "--printer", "Office"}, out, err), kExitNotWritten);
        QCOMPARE(err, std::string("quillmere-pattern: the pattern was not printed: there is no printer Office\n"));
        // Exactly one lookup, for Office, and nothing printed.
        QCOMPARE(fixture.QueuesAskedFor, std::vector<std::string>{"Office"});
        QCOMPARE(fixture.Prints, 0);
    }

    void TheScaleCommandsUseTheStoreGiven() {
        Fixture fixture;
        // One comment line and two printers, so the show, forget and remember steps each have an
        // entry to act on.
        fixture.Store.Text = "# mine\nOffice 1.01 0.99\ngone 1 1\n";
        std::string out, err;
        QCOMPARE(fixture.Run({"--show-scale"}, out, err), kExitDone);
        QCOMPARE(out, std::string("Office: --scale-x 1.01 --scale-y 0.99\ngone: --scale-x 1 --scale-y 1\n"));
        // Forgetting Gone removes the "gone 1 1" line, so names match without regard to case, and
        // the comment line stays.
        QCOMPARE(fixture.Run({"--forget-scale", "--printer", "Gone"}, out, err), kExitDone);
        QCOMPARE(out, std::string("Forgot the scale of printer Gone.\n"));
        QCOMPARE(fixture.Store.Text, std::string("# mine\nOffice 1.01 0.99\n"));
        // Without --printer, remember-scale asks for the default printer. The lookup fails, so
        // Store.Writes stays at the one write from forget.
        QCOMPARE(fixture.Run({"--remember-scale", "--scale-x", "1.1", "--scale-y", "1"}, out, err), kExitNotWritten);
        QCOMPARE(err, std::string("quillmere-pattern: there is no default printer\n"));
        QCOMPARE(fixture.Store.Writes, 1);
    }
};

QTEST_MAIN(ExportServicesTest)
#include "tst_export_services.moc"
