/*
 * Runs a cupsd of the test's own from a temporary folder. Start writes the server's configuration,
 * pointing every root, spool, cache, state and log at subfolders, and installs three shell
 * backends beside links to the machine's CUPS programs. It then starts cupsd in the foreground,
 * waits for its socket and adds the default capture queue with lpadmin. AddQueue and
 * AddTroubledQueues need a started server. Run points every client program at the server through
 * Environment, and JobFiles and JobsPrinting read what the backends left in each queue's folder.
 * Stop, also called on destruction, resumes a paused cupsd before ending it.
 */
#include "cups_server.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QThread>

#include <algorithm>

#include <grp.h>
#include <signal.h>
#include <pwd.h>
#include <unistd.h>

namespace quillmere::testing {
namespace {

// The limit in seconds for cupsd to start, for its socket to appear, and for each client program
// run.
constexpr int kStartSeconds = 20;

// Truncates any earlier content; false when the file cannot be opened or its permissions cannot be
// set.
bool WriteFile(const QString& path, const QByteArray& content, QFileDevice::Permissions permissions) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    file.write(content);
    file.close();
    return file.setPermissions(permissions);
}

// The backend: copies the job (its file argument, or standard input) to the
// folder named by the device URI. Without arguments it lists no devices.
const char kCaptureBackend[] = R"(#!/bin/sh
[ $# -eq 0 ] && exit 0
folder="${DEVICE_URI#capture:}"
case "$CONTENT_TYPE" in *postscript*) kind=ps ;; *) kind=pdf ;; esac
if [ -n "$6" ]; then cp "$6" "$folder/job-$1.part"; else cat > "$folder/job-$1.part"; fi || exit 1
mv "$folder/job-$1.part" "$folder/job-$1.$kind"
)";

// The capture backend after a minute of printing, marked by a file of its
// own in the meantime.
const char kSlowBackend[] = R"(#!/bin/sh
[ $# -eq 0 ] && exit 0
folder="${DEVICE_URI#slow:}"
touch "$folder/job-$1.printing"
sleep 60
rm -f "$folder/job-$1.printing"
if [ -n "$6" ]; then cp "$6" "$folder/job-$1.pdf"; else cat > "$folder/job-$1.pdf"; fi
)";

// A backend whose every job fails, as a printer that is off would.
const char kFailingBackend[] = R"(#!/bin/sh
[ $# -eq 0 ] && exit 0
echo "ERROR: the printer does not answer" >&2
exit 1
)";

// A printer that takes PDF as it is, on Letter by default, with hardware
// margins of its own: left 0.25 in, bottom 0.5 in, right 0.5 in, top 0.75 in
// (the imageable area 18 36 576 738 in points), as in the header.
const char kCapturePpd[] = R"PPD(*PPD-Adobe: "4.3"
*FormatVersion: "4.3"
*FileVersion: "1.0"
*LanguageVersion: English
*LanguageEncoding: ISOLatin1
*PCFileName: "CAPTURE.PPD"
*Manufacturer: "Quillmere tests"
*Product: "(Pattern capture)"
*ModelName: "Pattern capture"
*ShortNickName: "Pattern capture"
*NickName: "Pattern capture"
*PSVersion: "(3010.000) 0"
*LanguageLevel: "3"
*ColorDevice: False
*DefaultColorSpace: Gray
*FileSystem: False
*Throughput: "1"
*LandscapeOrientation: Plus90
*TTRasterizer: Type42
*cupsFilter2: "application/pdf application/pdf 0 -"
*OpenUI *PageSize/Media Size: PickOne
*OrderDependency: 10 AnySetup *PageSize
*DefaultPageSize: Letter
*PageSize Letter/US Letter: "<</PageSize[612 792]>>setpagedevice"
*PageSize A4/A4: "<</PageSize[595 842]>>setpagedevice"
*CloseUI: *PageSize
*OpenUI *PageRegion: PickOne
*OrderDependency: 10 AnySetup *PageRegion
*DefaultPageRegion: Letter
*PageRegion Letter/US Letter: "<</PageSize[612 792]>>setpagedevice"
*PageRegion A4/A4: "<</PageSize[595 842]>>setpagedevice"
*CloseUI: *PageRegion
*DefaultImageableArea: Letter
*ImageableArea Letter/US Letter: "18 36 576 738"
*ImageableArea A4/A4: "18 36 559 788"
*DefaultPaperDimension: Letter
*PaperDimension Letter/US Letter: "612 792"
*PaperDimension A4/A4: "595 842"
)PPD";

}  // namespace

// With auto-removal the whole folder goes with the object: configuration, spool, socket and
// captured jobs.
CupsServer::CupsServer(JobHistory history) : history_(history) { folder_.setAutoRemove(true); }

// Ends cupsd before the members go, so the folder is removed only after the server has stopped
// using it.
CupsServer::~CupsServer() { Stop(); }

void CupsServer::UseForThisProcess() const {
    // A socket path in CUPS_SERVER makes CUPS clients connect through that socket instead of a
    // host.
    qputenv("CUPS_SERVER", Path("sock").toUtf8());
    // The client's own configuration and lpoptions come from here, not from
    // the machine or the user's home.
    qputenv("CUPS_SERVERROOT", Path("client").toUtf8());
    // A home of its own keeps the user's lpoptions from choosing another default printer or other
    // options.
    qputenv("HOME", Path("home").toUtf8());
    // PRINTER and LPDEST would override the server's default queue.
    qunsetenv("PRINTER");
    qunsetenv("LPDEST");
}

// Works on a copy of the system environment, so this process's own environment is left as it was.
QProcessEnvironment CupsServer::Environment() const {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("CUPS_SERVER", Path("sock"));
    environment.insert("CUPS_SERVERROOT", Path("client"));
    environment.insert("HOME", Path("home"));
    environment.remove("PRINTER");
    environment.remove("LPDEST");
    return environment;
}

bool CupsServer::Start(QString& why) {
    // Only the listed folders are searched, not PATH.
    const QString cupsd = QStandardPaths::findExecutable("cupsd", {"/usr/sbin", "/usr/local/sbin"});
    const QString lpadmin = QStandardPaths::findExecutable("lpadmin", {"/usr/sbin", "/usr/local/sbin"});
    if (cupsd.isEmpty() || lpadmin.isEmpty()) {
        why = "cupsd or lpadmin is missing: install Debian's cups and cups-client packages";
        return false;
    }
    // The temporary folder itself may have failed to be made.
    if (!folder_.isValid()) {
        why = "no temporary folder";
        return false;
    }
    QDir root(folder_.path());
    for (const char* sub : {"client", "home", "spool", "spool/tmp", "cache", "state", "log", "jobs", "bin/backend"}) {
        root.mkpath(sub);
    }
    // The server's own programs, with our backend in place of the machine's.
    for (const char* sub : {"cgi-bin", "daemon", "driver", "filter", "monitor", "notifier"}) {
        // Every program folder of the machine is linked except backend, which is a real folder, so
        // capture:, slow: and failing: are the only device schemes the server can use.
        const QString target = QStringLiteral("/usr/lib/cups/") + sub;
        if (QFileInfo::exists(target)) QFile::link(target, Path("bin/") + sub);
    }
    // The first is rwxr-xr-x, the second rw-r--r--.
    const auto executable = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup |
                            QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther;
    const auto readable = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther;
    const bool asRoot = geteuid() == 0;

    // cupsd listens only on the socket in the folder, browses and serves no web pages, and asks no
    // one to authenticate.
    const QByteArray cupsdConf = "Listen " + Path("sock").toUtf8() +
                                 "\nBrowsing Off\nWebInterface No\nLogLevel warn\nDefaultAuthType None\n" +
                                 (history_ == JobHistory::None ? "PreserveJobHistory No\n" : "") +
                                 "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n";
    // DataDir stays the machine's, so the data that ships with CUPS, such as the drv file that
    // LabelPrinter's driver URI names, can be found.
    QByteArray filesConf = "ServerRoot " + folder_.path().toUtf8() + "\nRequestRoot " + Path("spool").toUtf8() +
                           "\nTempDir " + Path("spool/tmp").toUtf8() + "\nCacheDir " + Path("cache").toUtf8() +
                           "\nStateDir " + Path("state").toUtf8() + "\nServerBin " + Path("bin").toUtf8() +
                           "\nDataDir /usr/share/cups\nAccessLog " + Path("log/access_log").toUtf8() + "\nErrorLog " +
                           Path("log/error_log").toUtf8() + "\nPageLog " + Path("log/page_log").toUtf8() + "\n";
    // cupsd refuses to run its jobs as root: they run as lp, which must be
    // able to reach and write the folders below.
    if (asRoot) filesConf += "User lp\nGroup lp\n";
    // All of these files must exist before cupsd starts, since it reads them only then.
    if (!WriteFile(Path("cupsd.conf"), cupsdConf, readable) ||
        !WriteFile(Path("cups-files.conf"), filesConf, readable) ||
        !WriteFile(Path("bin/backend/capture"), kCaptureBackend, executable) ||
        !WriteFile(Path("bin/backend/failing"), kFailingBackend, executable) ||
        !WriteFile(Path("bin/backend/slow"), kSlowBackend, executable)) {
        why = "the server's configuration could not be written";
        return false;
    }
    // Opens the temporary folder to every user, so that lp can reach the subfolders below it.
    QFile::setPermissions(folder_.path(), executable);
    if (asRoot) {
        const passwd* lp = getpwnam("lp");
        const group* lpGroup = getgrnam("lp");
        if (!lp || !lpGroup) {
            why = "there is no user lp for the server's jobs";
            return false;
        }
        // Only the folders the jobs write in go to lp; the configuration, the programs and the
        // home stay with root.
        for (const char* sub : {"spool", "spool/tmp", "cache", "state", "log", "jobs"}) {
            if (chown(Path(sub).toLocal8Bit().constData(), lp->pw_uid, lpGroup->gr_gid) != 0) {
                why = QStringLiteral("%1 could not be given to lp").arg(sub);
                return false;
            }
        }
    }

    cupsd_ = std::make_unique<QProcess>();
    cupsd_->setProcessChannelMode(QProcess::MergedChannels);
    // -f keeps cupsd in the foreground as this QProcess's child, so Pause, Resume and Stop can
    // signal it by its process id.
    cupsd_->start(cupsd, {"-f", "-c", Path("cupsd.conf"), "-s", Path("cups-files.conf")});
    // This only proves that the program was launched; cupsd is ready only once it has made its
    // socket.
    if (!cupsd_->waitForStarted(kStartSeconds * 1000)) {
        why = "cupsd did not start: " + cupsd_->errorString();
        return false;
    }
    // Ready when its socket exists.
    const QDeadlineTimer deadline(kStartSeconds * 1000);
    // Polls every 50 ms for up to 20 s; a cupsd that exits meanwhile is reported with its own
    // output and its error log.
    while (!QFileInfo::exists(Path("sock")) && !deadline.hasExpired()) {
        if (cupsd_->state() != QProcess::Running) {
            why = "cupsd stopped: " + QString::fromLocal8Bit(cupsd_->readAll()) + ErrorLog();
            return false;
        }
        QThread::msleep(50);
    }
    // The loop also ends at the deadline, so the socket is checked once more.
    if (!QFileInfo::exists(Path("sock"))) {
        why = "cupsd made no socket in time: " + ErrorLog();
        return false;
    }
    if (!WriteFile(Path("capture.ppd"), kCapturePpd, readable)) {
        why = "the queue's PPD could not be written";
        return false;
    }
    // -E enables the queue and lets it accept jobs, and the capture backend strips "capture:" from
    // the device URI to find its folder; -d then makes this queue the server's default. The second
    // call runs only if the first succeeded, so why holds the first failure.
    return RunLpadmin({"-p", QueueName(), "-E", "-v", "capture:" + Path("jobs"), "-P", Path("capture.ppd")}, why) &&
           RunLpadmin({"-d", QueueName()}, why);
}

// Each queue writes to a folder of its own, jobs-<name>, which JobFolder finds again by the same
// name. Capture, Slow and Failing reuse the capture.ppd that Start wrote.
bool CupsServer::AddQueue(const QString& name, QueueKind kind, QString& why) {
    const QString jobs = Path("jobs-" + name);
    QDir().mkpath(jobs);
    if (geteuid() == 0) {
        const passwd* lp = getpwnam("lp");
        // The folder goes to lp's own primary group here, whereas Start uses the group named lp.
        if (!lp || chown(jobs.toLocal8Bit().constData(), lp->pw_uid, lp->pw_gid) != 0) {
            why = "the queue's folder could not be given to lp";
            return false;
        }
    }
    QStringList arguments{"-p", name, "-E"};
    switch (kind) {
        case QueueKind::Capture:
            arguments << "-v"
                      << "capture:" + jobs << "-P" << Path("capture.ppd");
            break;
        // The four defaults change from Letter to A4, so the sheet is 595 x 842 points with the A4
        // area 18 36 559 788: left 18, bottom 36, right 36, top 54, the same margins as on Letter.
        case QueueKind::CaptureA4: {
            QByteArray ppd(kCapturePpd);
            for (const char* key :
                 {"*DefaultPageSize", "*DefaultPageRegion", "*DefaultImageableArea", "*DefaultPaperDimension"})
                ppd.replace(QByteArray(key) + ": Letter", QByteArray(key) + ": A4");
            // Each A4 queue writes this same file.
            if (!WriteFile(Path("capture-a4.ppd"), ppd, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther)) {
                why = "the queue's PPD could not be written";
                return false;
            }
            arguments << "-v"
                      << "capture:" + jobs << "-P" << Path("capture-a4.ppd");
            break;
        }
        case QueueKind::PostScriptCapture:
        case QueueKind::HalfInchTopAndBottom: {
            QByteArray ppd(kCapturePpd);
            QString file = Path("capture-postscript.ppd");
            if (kind == QueueKind::PostScriptCapture) {
                // Without a filter of its own the queue is a PostScript
                // printer: CUPS's filters turn the PDF into PostScript.
                ppd.replace("*cupsFilter2: \"application/pdf application/pdf 0 -\"\n", "");
            } else {
                // The printable area now ends at 594 and 756: margins of 18 points at the left and
                // right (612 - 594) and 36 at the bottom and top (792 - 756).
                ppd.replace("*ImageableArea Letter/US Letter: \"18 36 576 738\"",
                            "*ImageableArea Letter/US Letter: \"18 36 594 756\"");
                file = Path("capture-half-inch.ppd");
            }
            if (!WriteFile(file, ppd, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther)) {
                why = "the queue's PPD could not be written";
                return false;
            }
            arguments << "-v"
                      << "capture:" + jobs << "-P" << file;
            break;
        }
        // -m takes a driver that ships with CUPS, named by its drv URI, rather than a PPD file of
        // the test's own.
        case QueueKind::LabelPrinter:
            arguments << "-v"
                      << "capture:" + jobs << "-m"
                      << "drv:///sample.drv/dymo.ppd";
            break;
        // The slow: scheme selects the slow backend, which reads the folder after "slow:".
        case QueueKind::Slow:
            arguments << "-v"
                      << "slow:" + jobs << "-P" << Path("capture.ppd");
            break;
        case QueueKind::Failing:
            // With the abort-job policy CUPS aborts each failed job instead of stopping the queue,
            // so the queue stays ready for the next one.
            arguments << "-v"
                      << "failing:/"
                      << "-P" << Path("capture.ppd") << "-o"
                      << "printer-error-policy=abort-job";
            break;
    }
    return RunLpadmin(arguments, why);
}

bool CupsServer::AddTroubledQueues(QString& why) {
    // Stops at the first step that fails, leaving its reason in why; cupsreject makes the queue
    // refuse new jobs, and cupsdisable stops it printing while it still accepts them.
    return AddQueue("refusing", QueueKind::Capture, why) && Run("cupsreject", {"refusing"}, why) &&
           AddQueue("paused", QueueKind::Capture, why) && Run("cupsdisable", {"paused"}, why) &&
           AddQueue("failing", QueueKind::Failing, why);
}

bool CupsServer::RunLpadmin(const QStringList& arguments, QString& why) const {
    return Run(QStringLiteral("lpadmin"), arguments, why);
}

bool CupsServer::Run(const QString& program, const QStringList& arguments, QString& why) const {
    QProcess lpadmin;
    lpadmin.setProcessEnvironment(Environment());
    lpadmin.setProcessChannelMode(QProcess::MergedChannels);
    // A program that is not found leaves the path empty; start then fails, the wait fails, and the
    // failure is reported.
    lpadmin.start(QStandardPaths::findExecutable(program, {"/usr/sbin", "/usr/local/sbin", "/usr/bin"}), arguments);
    if (!lpadmin.waitForFinished(kStartSeconds * 1000) || lpadmin.exitStatus() != QProcess::NormalExit ||
        lpadmin.exitCode() != 0) {
        why = program + " " + arguments.join(' ') + " failed: " + QString::fromLocal8Bit(lpadmin.readAll());
        return false;
    }
    return true;
}

void CupsServer::Pause() {
    // Does nothing unless cupsd is running; SIGSTOP cannot be caught, so the server stops at once.
    if (cupsd_ && cupsd_->state() == QProcess::Running) ::kill(static_cast<pid_t>(cupsd_->processId()), SIGSTOP);
}

void CupsServer::Resume() {
    if (cupsd_ && cupsd_->state() == QProcess::Running) ::kill(static_cast<pid_t>(cupsd_->processId()), SIGCONT);
}

void CupsServer::Stop() {
    if (!cupsd_) return;
    if (cupsd_->state() != QProcess::NotRunning) {
        // A stopped process would not act on SIGTERM, so it is resumed first; if it has not ended
        // after 10 s it is killed.
        Resume();
        cupsd_->terminate();
        if (!cupsd_->waitForFinished(10000)) {
            cupsd_->kill();
            cupsd_->waitForFinished(5000);
        }
    }
    cupsd_.reset();
    // Start decides that the server is ready by the socket file alone, so an old socket must not
    // be left for a later Start.
    QFile::remove(Path("sock"));
}

QStringList CupsServer::JobFiles(const QString& queue) const {
    QStringList files;
    QDir jobs(JobFolder(queue));
    QList<QPair<int, QString>> numbered;
    // Only finished captures match; .part files and .printing markers do not.
    for (const QFileInfo& file : jobs.entryInfoList({"job-*.pdf", "job-*.ps"}, QDir::Files)) {
        // "job-12.pdf" has the base name "job-12", and mid(4) gives 12.
        numbered.append({file.baseName().mid(4).toInt(), file.filePath()});
    }
    // Sorting is by job number, so job-9 comes before job-10, which a sort by name would reverse.
    std::sort(numbered.begin(), numbered.end());
    for (const auto& [id, path] : numbered) files << path;
    return files;
}

int CupsServer::JobsPrinting(const QString& queue) const {
    // Counts the .printing markers that the slow backend keeps during its minute.
    return int(QDir(JobFolder(queue)).entryList({"job-*.printing"}, QDir::Files).size());
}

QString CupsServer::JobFolder(const QString& queue) const {
    // An empty name or the default queue's name gives "jobs"; any other name gives the folder that
    // AddQueue made for it.
    return Path(queue.isEmpty() || queue == QueueName() ? QStringLiteral("jobs") : "jobs-" + queue);
}

QString CupsServer::ErrorLog() const {
    QFile log(Path("log/error_log"));
    // Empty when there is no log yet.
    return log.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(log.readAll()) : QString();
}

}  // namespace quillmere::testing
