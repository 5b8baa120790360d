#pragma once

// The relaunch after an update: a shell script, started in the background,
// waits until this program has ended, runs the replacement commands
// (InstallCommand.h) one after the other, each only when the one before
// succeeded, and then starts the program again with the argument "-f". A
// failing command ends the script without starting the program.
//
// The script lies in a folder of its own, readable only by the user, which it
// removes as it starts.

#include "base/strings/StringUtf8.h"

#include <QString>

#include <vector>

namespace Vivor::cc {

// The argument with which the script starts the program again.
inline constexpr const char* kRelaunchArgument = "-f";

// Writes the script for the program at programPath, whose process is
// processId, and starts it with /bin/sh without waiting for it. Returns
// false, logging why, when it could not be written or started; on success
// scriptProcessId (when given) receives the shell's process id.
bool startRelaunchScript(const std::vector<qal::base::CStringUtf8>& commands, const QString& programPath,
                         qint64 processId, qint64* scriptProcessId = nullptr);

// startRelaunchScript for this process and its executable.
bool relaunchWithCommands(const std::vector<qal::base::CStringUtf8>& commands);

} // namespace Vivor::cc
