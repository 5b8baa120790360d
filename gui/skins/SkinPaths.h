#pragma once

// Paths inside skins: joining a folder and a relative path, the language
// variant of a file name, the names of a skin's own files, and the
// process-wide caches of file and folder existence that skin loading asks
// through. GUI thread only: the caches have no lock.

#include "base/strings/StringUtf8.h"

namespace Vivor::gui {

// The file names a skin folder holds.
inline constexpr const char* kSkinResXmlName = "res.xml";
inline constexpr const char* kSkinDescriptionName = "description.xml";
inline constexpr const char* kSkinPreviewName = "preview.png";
inline constexpr const char* kSkinLogoName = "logo.png";
inline constexpr const char* kSkinStringsName = "strings.txt";

// The folder and the relative path with one "/" between them: none is added
// when the folder is empty, already ends with one or the relative path starts
// with one. An empty relative path gives the folder with a trailing "/"; an
// empty folder gives the relative path.
qal::base::CStringUtf8 joinPath(const qal::base::CStringUtf8& folder, const qal::base::CStringUtf8& relative);

// The last component of a folder path, one trailing "/" or backslash dropped:
// "skins_mobile/cards/base/" gives "base".
qal::base::CStringUtf8 folderName(const qal::base::CStringUtf8& path);

// "." and the language code inserted before the last "." of the whole path,
// or appended when the path has none (img/ok.png with ru: img/ok.ru.png;
// sounds/click: sounds/click.ru); the path itself for an empty code.
qal::base::CStringUtf8 addLanguageSuffix(const qal::base::CStringUtf8& path, const qal::base::CStringUtf8& code);
// The language variant of the path for the default bundle's language now.
qal::base::CStringUtf8 nlsFileName(const qal::base::CStringUtf8& relative);

// Existence tests that, while caching is on, remember their answer per exact
// path text until the caches are emptied.
bool cachedFileExists(const qal::base::CStringUtf8& path);
bool cachedDirExists(const qal::base::CStringUtf8& path);
// Caching is on while more switches on than off have been made. Each change
// between on and off empties both caches.
bool isExistenceCacheEnabled();
void setExistenceCacheEnabled(bool enabled);
void clearExistenceCaches();

bool hasSkinResXml(const qal::base::CStringUtf8& folder);
qal::base::CStringUtf8 skinResXmlPath(const qal::base::CStringUtf8& folder);
qal::base::CStringUtf8 skinPreviewPath(const qal::base::CStringUtf8& folder);
qal::base::CStringUtf8 skinLogoPath(const qal::base::CStringUtf8& folder);
// The logo of the folder's parent.
qal::base::CStringUtf8 skinParentLogoPath(const qal::base::CStringUtf8& folder);

} // namespace Vivor::gui
