#pragma once

// Writing a finished document to where the user named it, whole or not at
// all. A regular file (or a name not yet taken) is replaced only once every
// byte is on disk; "-" is standard output; anything else that exists and is
// not a regular file (a FIFO, a device, a symlink to one) is written into
// as it is, never replaced by a file.

#include <QByteArray>
#include <QString>

#include <string>

#include "core/exporter/export_arguments.h"  // kStandardOutputName

namespace quillmere {

// False, with the reason naming the target, when any byte failed.
bool WriteWholeOutput(const QString& target, const QByteArray& content, std::string& why);

}  // namespace quillmere
