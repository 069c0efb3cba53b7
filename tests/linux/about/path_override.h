#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

// Sets this process's PATH to one folder for as long as it lives.
class PathOverride {
public:
    explicit PathOverride(const QString& folder) : saved_(qgetenv("PATH")) {
        qputenv("PATH", QFile::encodeName(folder));
    }
    ~PathOverride() { qputenv("PATH", saved_); }
    PathOverride(const PathOverride&) = delete;
    PathOverride& operator=(const PathOverride&) = delete;

private:
    QByteArray saved_;
};
