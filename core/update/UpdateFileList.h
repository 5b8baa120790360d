#pragma once

// The update file list: an INI-like text of sections of "path=version"
// entries, used for the server's list, the installed copy of it ("Loader.ini"
// in the content folder) and the pending-install list ("update.filelist" in
// the cache folder). Only five sections are read: "Version" and
// "Version-MacOSX" (the major version) and "Content", "App" and "App-MacOSX"
// (the files). Also the rules the updater decides with: the folder and the
// server prefix of a section's files, the files to download, and the refusal
// of an update across major versions.

#include "base/strings/StringUtf8.h"

#include <map>
#include <unordered_map>

namespace qal::base {
class CFile;
}

namespace Vivor::cc {

class IDefaultStrings;

using TUpdateSection =
    std::unordered_map<qal::base::CStringUtf8, qal::base::CStringUtf8, qal::base::CStringUtf8Hash>;
using TUpdateSections = std::map<qal::base::CStringUtf8, TUpdateSection>;

// The cache folder followed by "update.filelist".
qal::base::CStringUtf8 updateFileListPath();
// The content folder for "Content" (in any letter case), else the folder
// that holds the program.
qal::base::CStringUtf8 sectionFolder(const qal::base::CStringUtf8& section);
// "content/" for "Content" (in any letter case), else empty.
qal::base::CStringUtf8 sectionUrlPrefix(const qal::base::CStringUtf8& section);

// Reads one section from the file's start into the map (a later key
// replaces an earlier one).
void readIniSection(qal::base::CFile& file, const qal::base::CStringUtf8& section, TUpdateSection& entries);
// Adds the five sections to the maps, each present even when the file lacks
// it. A file that cannot be read leaves the maps as they are.
void readFileList(const qal::base::CStringUtf8& path, TUpdateSections& files, TUpdateSections& versions);
// Replaces the file; sections without entries are left out. Throws EOSError.
void writeFileList(const qal::base::CStringUtf8& path, const TUpdateSections& files);

// Throws EIncorrectVersionError when the installed major version of the
// section differs from the server's or is missing while the server names one.
void checkMajorVersion(const qal::base::CStringUtf8& section, const TUpdateSections& installed,
                       const TUpdateSections& server, const IDefaultStrings& strings);
// Adds to the output every server entry that is new, changed, or whose file
// is missing. Entries whose path would leave their section's folder are
// never added.
void collectChangedFiles(const TUpdateSections& installed, const TUpdateSections& server, TUpdateSections& changed);

// The text of the key with "%1" filled with the argument.
qal::base::CStringUtf8 formatTranslatedText(const IDefaultStrings& strings, const qal::base::CStringUtf8& key,
                                            const char* argument);

// The major version of a version section: "Major", else "major"; false when
// neither is there.
bool majorVersionOf(const TUpdateSection& section, qal::base::CStringUtf8& major);
// A relative path without a ".." component.
bool isPathInsideFolder(const qal::base::CStringUtf8& path);

} // namespace Vivor::cc
