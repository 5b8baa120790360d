#pragma once

// A folder of downloaded files (avatar images among them). A name with a
// folder part keeps that part below the folder; a plain file name goes into
// one of 64 sub-folders, "000" to "063", chosen by the CRC-32 of the name.
// Failures throw qal::base::EOSError. GUI thread.

#include "base/strings/StringUtf8.h"

namespace Vivor::cc {

class CCacheFolder
{
public:
    // Throws when the folder does not exist (an empty path counts as
    // existing). A path that is not empty ends with "/" afterwards.
    explicit CCacheFolder(const qal::base::CStringUtf8& path);

    const qal::base::CStringUtf8& path() const { return m_path; }

    // The full path of the name in the folder; the folder it goes into is
    // made when missing. With mustExist, empty when no file is there.
    qal::base::CStringUtf8 getCacheFilePath(const qal::base::CStringUtf8& name, bool mustExist) const;
    // "file://" and the path of an existing file; empty when there is none.
    qal::base::CStringUtf8 getCacheFileUrl(const qal::base::CStringUtf8& name) const;
    // Copies the source file into the sub-folder of the name (the source's
    // file name when the name is empty); an existing file is not replaced.
    void addFile(const qal::base::CStringUtf8& sourcePath, const qal::base::CStringUtf8& name) const;
    // Deletes the cached file, making it writable first; nothing when it is missing.
    void removeFile(const qal::base::CStringUtf8& name) const;
    bool containsFile(const qal::base::CStringUtf8& name) const;

    // The sub-folder name of a plain file name: the CRC-32 of its UTF-8 bytes
    // shifted right by 26 bits, in three decimal digits.
    static qal::base::CStringUtf8 subFolderName(const qal::base::CStringUtf8& name);

private:
    // The sub-folder of the name, made when missing.
    qal::base::CStringUtf8 subFolderPath(const qal::base::CStringUtf8& name) const;

    qal::base::CStringUtf8 m_path;
};

} // namespace Vivor::cc
