#pragma once

// Small program-wide services of the application core: its folders, the
// process arguments, the local time's offset and the table orientation
// defaults of this platform.

#include "base/strings/StringUtf8.h"

#include <QStringList>

#include <cstdint>
#include <vector>

namespace Vivor::cc {

// The content folder: the cache folder followed by "content/".
qal::base::CStringUtf8 getAppFolderPath();
// The cache folder followed by the relative path.
qal::base::CStringUtf8 getCachePath(const qal::base::CStringUtf8& relativePath);
// Qt's application folder with "/" appended, empty when Qt gives none.
qal::base::CStringUtf8 getApplicationDirPath();

// The local time's offset from UTC in whole minutes, positive east of
// Greenwich.
std::int32_t getUtcOffsetMinutes();

// The default of the game option that locks the table orientation.
bool defaultLockTableOrientation();
// Whether the table orientation is fixed, so that its lock option is neither
// offered nor kept.
bool isTableOrientationFixed();

// Opens the URL in the system browser.
void openExternalUrl(const qal::base::CStringUtf8& url);

// The process arguments after the program path, without those that start
// with "-s=".
std::vector<qal::base::CStringUtf8> getLaunchArguments();
std::vector<qal::base::CStringUtf8> launchArgumentsOf(const QStringList& arguments);

} // namespace Vivor::cc
