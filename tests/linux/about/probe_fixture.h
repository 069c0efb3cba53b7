#pragma once

#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

// Copies of the stand-in tool in a folder of the test's own, and the marker
// by which a started copy shows that it ran.
class ProbeFixture {
public:
    ProbeFixture() {
        qputenv("QUILLMERE_PROBE_MARKER", QFile::encodeName(MarkerPath()));
        qunsetenv("QUILLMERE_PROBE_HOLD");
    }

    QString Folder() const { return folder_.path(); }
    QString MarkerPath() const { return folder_.filePath(QStringLiteral("marker")); }

    // A copy of the stand-in at a name relative to the folder, made runnable
    // or not; its full path.
    QString CopyProbe(const QString& relativeName, bool runnable = true) const {
        const QString target = folder_.filePath(relativeName);
        QDir().mkpath(QFileInfo(target).path());
        QFile::remove(target);
        QFile::copy(QStringLiteral(QUILLMERE_SYSINFO_PROBE), target);
        QFile::Permissions permissions = QFile::ReadOwner | QFile::WriteOwner;
        if (runnable) permissions |= QFile::ExeOwner;
        QFile::setPermissions(target, permissions);
        return target;
    }

    // What a started copy wrote; empty while none has run.
    QByteArray Marker() const {
        QFile file(MarkerPath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    void ClearMarker() const {
        QFile::remove(MarkerPath());
        QFile::remove(MarkerPath() + QStringLiteral(".done"));
    }

private:
    QTemporaryDir folder_;
};
