#pragma once

// A zip archive opened for reading, over libzip. Writing archives is not
// available on this platform; its operations always fail.

#include "base/strings/StringUtf8.h"

#include <cstdint>

struct zip;

namespace Vivor::cc {

class CArchive
{
public:
    static constexpr std::int32_t kModeRead = 1;

    CArchive() noexcept = default;
    // Opens the archive; throws CArchiveException.
    CArchive(std::int32_t mode, const qal::base::CStringUtf8& path);
    ~CArchive();

    CArchive(const CArchive&) = delete;
    CArchive& operator=(const CArchive&) = delete;

    // An open archive is closed first; a failed open leaves it closed.
    void open(const qal::base::CStringUtf8& path);
    void close() noexcept;
    bool isOpen() const noexcept { return m_zip != nullptr; }

    std::int64_t entryCount() const;
    // The name as stored in the archive.
    qal::base::CStringUtf8 entryName(std::int64_t index) const;
    // A symbolic link made by a Unix archiver.
    bool isSymbolicLink(std::int64_t index) const;
    // Writes the entry's bytes to the file, making its folders. The bytes go
    // to a temporary file beside it first, which replaces the file only once
    // complete: a failure leaves an existing file as it was.
    void extract(std::int64_t index, const qal::base::CStringUtf8& destination);

    void zipSingleFile(const qal::base::CStringUtf8& path);
    void addFile(const qal::base::CStringUtf8& path);

private:
    zip* handle() const;

    std::int32_t m_mode = 0;
    zip* m_zip = nullptr;
};

} // namespace Vivor::cc
