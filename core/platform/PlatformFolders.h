#pragma once

// The standard folders of the desktop and the folders of the installed
// program. Every folder path ends with "/" (never with two).
//
// The user's folders follow the XDG base directories: the data home
// ($XDG_DATA_HOME, else ~/.local/share) and the cache home ($XDG_CACHE_HOME,
// else ~/.cache). The installed program is the folder that holds the
// executable; its shipped files lie in <prefix>/share/<install name>/ when it
// is installed, and in the source tree's resources folder when it runs from a
// build.

#include "base/strings/StringUtf8.h"

class QString;

namespace Vivor::cc {

// The data home followed by the application title.
qal::base::CStringUtf8 getAppDataFolderPath();

// The cache home followed by "KestravClubs" and the settings suffix without
// its surrounding white space ("KestravClubsMobile" for " Mobile").
qal::base::CStringUtf8 getCacheFolderPath(const qal::base::CStringUtf8& settingsSuffix);

// The folder that holds the running executable.
qal::base::CStringUtf8 getBundlePath();

// The folder that holds getBundlePath.
qal::base::CStringUtf8 getBundleParentPath();

// The folder of the shipped files: content, fonts.
qal::base::CStringUtf8 getBundleResourcesPath();

// getBundleResourcesPath followed by "content/": the shipped content.
qal::base::CStringUtf8 getBundleContentPath();

// The folder of the shipped files for an executable in programFolder:
// <programFolder>/../share/<install name>/ when that folder exists, else the
// build's resources folder.
qal::base::CStringUtf8 bundleResourcesPathFor(const QString& programFolder);

} // namespace Vivor::cc
