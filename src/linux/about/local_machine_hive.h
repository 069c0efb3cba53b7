#pragma once

#include <QStringList>

#include "core/about/registry.h"
#include "core/about/registry_hive.h"

namespace quillmere::linux_edition {

// System-information programs of Linux desktops, the preferred first.
QStringList SystemInformationPrograms();

// The full path of the first of the programs found in the folders (the PATH
// when none are given); empty when none is installed.
QString FindFirstProgram(const QStringList& programs, const QStringList& folders = {});

// kHkeyLocalMachine as this machine would have it: the tool's path under
// the key and value that name it, and no value when there is no tool.
RegistryKey LocalMachineHive(const QString& sysInfoProgram);

// The registry of the running program: kHkeyLocalMachine as this machine has
// it when a lookup asks. Each lookup searches the PATH again, so a tool
// installed or removed while the program runs counts from the next lookup on,
// and a start that never asks pays nothing.
Registry& ProductRegistry();

}  // namespace quillmere::linux_edition
