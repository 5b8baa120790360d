#pragma once

// Putting an update's downloads in place. Each download arrives as a ".tmp"
// file beside its target; it replaces the target in one rename, archives are
// unpacked, and what cannot be put in place now is kept in the pending list
// "update.filelist" of the cache folder, finished at the next start or by
// replacement commands that run after the program has ended.

#include "core/update/UpdateFileList.h"

#include <chrono>
#include <functional>
#include <vector>

namespace Vivor::cc {

// Renames the temporary file over the target in one step; false when the
// rename failed (the target is then as it was).
bool replaceFile(const qal::base::CStringUtf8& temporaryPath, const qal::base::CStringUtf8& targetPath);

// Puts the listed files in place; afterwards the list holds the entries left
// pending. With installServerList the fetched server list ("Loader.ini.tmp")
// replaces the installed one too. The pending list is written to
// "update.filelist" (deleted when nothing is pending) unless an entry needs
// more than a rename. Throws EOSError when the pending list cannot be written.
void installUpdateFiles(TUpdateSections& files, bool installServerList);

using TSleep = std::function<void(std::chrono::milliseconds)>;

// Finishes what an earlier run left in "update.filelist", after a pause of
// 2 s that lets an ending program release its files.
void finishPendingInstall(const TSleep& sleep = {});

// Deletes the files of the content folder that the server's list does not
// name ("Loader.ini" stays); folders stay.
void deleteOutdatedContentFiles(const TUpdateSections& serverFiles);

// Deletes the ".tmp" file of every entry.
void removeTemporaryFiles(const TUpdateSections& files);

using TRelaunch = std::function<bool(const std::vector<qal::base::CStringUtf8>& commands)>;

// Starts the replacement of the pending files after the program ends; true
// when commands were collected. When the relaunch reports that it started,
// "update.filelist" is deleted.
bool scheduleReplacement(const TUpdateSections& pending, const TRelaunch& relaunch);

} // namespace Vivor::cc
