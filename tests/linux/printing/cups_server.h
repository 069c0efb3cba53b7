#pragma once

// A CUPS server of the test's own: its own configuration folder, spool and
// socket, reached through CUPS_SERVER, with one queue that is its default and
// writes each job it receives to a file. The machine's printers are never
// touched. Needs Debian's cups and cups-client (cupsd, lpadmin).

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

namespace quillmere::testing {

class CupsServer {
public:
    // The queue's driver: Letter by default, with hardware margins of its
    // own (left, top, right, bottom) on the upright sheet, which Qt reports
    // alike for both orientations. A landscape page lies on that sheet
    // turned a quarter counter-clockwise, its top along the sheet's left
    // edge: LandscapeMarginsPoints.
    static constexpr double kPaperWidthPoints = 612;
    static constexpr double kPaperHeightPoints = 792;
    static constexpr double kMarginLeftPoints = 18;
    static constexpr double kMarginTopPoints = 54;
    static constexpr double kMarginRightPoints = 36;
    static constexpr double kMarginBottomPoints = 36;
    struct Margins {
        double Left, Top, Right, Bottom;
    };
    static constexpr Margins kLandscapeMarginsPoints{kMarginBottomPoints, kMarginLeftPoints, kMarginTopPoints,
                                                     kMarginRightPoints};

    // Whether the server keeps the jobs that have ended, as CUPS does by
    // default, or forgets each as it ends (PreserveJobHistory No).
    enum class JobHistory { Kept, None };

    explicit CupsServer(JobHistory history = JobHistory::Kept);
    ~CupsServer();

    // Points this process's print clients at the server's socket and away
    // from the machine's own defaults. Call before anything asks for printers.
    void UseForThisProcess() const;

    // The same for a program started by the test, whatever the test's own
    // process uses.
    QProcessEnvironment Environment() const;

    // Starts cupsd and adds the queue; false, with the reason, if it fails.
    bool Start(QString& why);
    void Stop();
    // Stops cupsd with SIGSTOP, as a hung server: it still takes
    // connections, and answers nothing; Resume lets it go on.
    void Pause();
    void Resume();

    QString QueueName() const { return QStringLiteral("pattern-capture"); }
    // The files of the jobs that a capture queue received so far, oldest
    // first: of the default queue above when none is named.
    QStringList JobFiles(const QString& queue = {}) const;
    // The jobs that a slow queue has begun to print and not yet captured.
    int JobsPrinting(const QString& queue) const;

    // More queues: another capture queue, on Letter or on A4; the capture
    // queue's printer taken as a PostScript printer, whose jobs run through
    // CUPS's own filters and arrive as PostScript on its Letter with its
    // margins; a capture queue with margins of 0.25 in at the sides and
    // 0.5 in at the top and bottom of its Letter (18 36 594 756); one whose
    // backend fails every job, which CUPS then aborts; and a
    // label printer with Debian's DYMO driver, whose paper is a label about
    // an inch wide. A slow queue prints each job for a minute before it
    // captures it.
    enum class QueueKind { Capture, CaptureA4, PostScriptCapture, HalfInchTopAndBottom, Failing, LabelPrinter, Slow };
    bool AddQueue(const QString& name, QueueKind kind, QString& why);
    // The queues that go wrong, each named for what it does: "refusing"
    // refuses jobs, "paused" keeps them waiting, "failing" takes them and
    // then fails each one.
    bool AddTroubledQueues(QString& why);
    // A CUPS client program (lpadmin, cupsreject, cupsdisable, ...) run on
    // this server; false, with what it said, when it fails.
    bool Run(const QString& program, const QStringList& arguments, QString& why) const;
    QString ErrorLog() const;

private:
    QString Path(const QString& name) const { return folder_.filePath(name); }
    bool RunLpadmin(const QStringList& arguments, QString& why) const;

    QString JobFolder(const QString& queue) const;

    JobHistory history_;
    QTemporaryDir folder_;
    std::unique_ptr<QProcess> cupsd_;
};

}  // namespace quillmere::testing
