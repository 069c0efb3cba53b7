#pragma once

// A CUPS server of the test's own: its own configuration folder, spool and
// socket, reached through CUPS_SERVER, with one queue that is its default and
// writes each job it receives to a file. The machine's printers are never
// touched. Needs Debian's cups and cups-client (cupsd, lpadmin).

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

namespace quillmere::testing {

class CupsServer {
public:
    // The queue's driver: Letter by default, with hardware margins of its
    // own (left, top, right, bottom), which Qt reports alike for both
    // orientations.
    static constexpr double kPaperWidthPoints = 612;
    static constexpr double kPaperHeightPoints = 792;
    static constexpr double kMarginLeftPoints = 18;
    static constexpr double kMarginTopPoints = 54;
    static constexpr double kMarginRightPoints = 36;
    static constexpr double kMarginBottomPoints = 36;

    CupsServer();
    ~CupsServer();

    // Points this process's print clients at the server's socket and away
    // from the machine's own defaults. Call before anything asks for printers.
    void UseForThisProcess() const;

    // Starts cupsd and adds the queue; false, with the reason, if it fails.
    bool Start(QString& why);
    void Stop();

    QString QueueName() const { return QStringLiteral("pattern-capture"); }
    // The files of the jobs received so far, oldest first.
    QStringList JobFiles() const;
    QString ErrorLog() const;

private:
    QString Path(const QString& name) const { return folder_.filePath(name); }
    bool RunLpadmin(const QStringList& arguments, QString& why) const;

    QTemporaryDir folder_;
    std::unique_ptr<QProcess> cupsd_;
};

}  // namespace quillmere::testing
