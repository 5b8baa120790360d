#include "core/update/Archive.h"

#include "base/files/Directory.h"
#include "config/common/QtText.h"
#include "core/update/ArchiveException.h"

#include <QFileInfo>
#include <QSaveFile>

#include <zip.h>

#include <sys/stat.h>

#include <cerrno>
#include <memory>

namespace Vivor::cc {

using qal::base::CStringUtf8;

namespace {

constexpr std::size_t kPieceSize = 16384;
const char* const kShortWrite = "Error writing file. Try to free some disk space or re-install the application.";

CStringUtf8 openErrorText(int code)
{
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    CStringUtf8 text(zip_error_strerror(&error));
    zip_error_fini(&error);
    if (text.empty()) {
        text = CStringUtf8("zip-error ");
        text += CStringUtf8::fromInt32(code);
    }
    return text;
}

struct EntryCloser
{
    void operator()(zip_file_t* entry) const noexcept { zip_fclose(entry); }
};

} // namespace

CArchive::CArchive(std::int32_t mode, const CStringUtf8& path) : m_mode(mode)
{
    open(path);
}

CArchive::~CArchive()
{
    close();
}

void CArchive::open(const CStringUtf8& path)
{
    close();
    if (m_mode != kModeRead)
        throw CArchiveException(CStringUtf8("Archive mode not implemented for target platform"));
    int code = 0;
    m_zip = zip_open(path.c_str(), 0, &code);
    if (!m_zip)
        throw CArchiveException(openErrorText(code), path);
}

void CArchive::close() noexcept
{
    if (m_zip) {
        // Read-only: nothing to write back, so the changes are dropped.
        zip_discard(m_zip);
        m_zip = nullptr;
    }
}

zip* CArchive::handle() const
{
    if (!m_zip)
        throw CArchiveException(CStringUtf8("The archive is not open"));
    return m_zip;
}

std::int64_t CArchive::entryCount() const
{
    return zip_get_num_entries(handle(), 0);
}

CStringUtf8 CArchive::entryName(std::int64_t index) const
{
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (index < 0 || zip_stat_index(handle(), static_cast<zip_uint64_t>(index), 0, &stat) != 0
        || !(stat.valid & ZIP_STAT_NAME))
        throw CArchiveException(CStringUtf8(zip_strerror(m_zip)));
    return CStringUtf8(stat.name);
}

bool CArchive::isSymbolicLink(std::int64_t index) const
{
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    if (index < 0
        || zip_file_get_external_attributes(handle(), static_cast<zip_uint64_t>(index), 0, &system, &attributes) != 0)
        throw CArchiveException(CStringUtf8(zip_strerror(m_zip)));
    return system == ZIP_OPSYS_UNIX && S_ISLNK(static_cast<mode_t>(attributes >> 16));
}

void CArchive::extract(std::int64_t index, const CStringUtf8& destination)
{
    zip* archive = handle();
    const QString target = toQString(destination);
    const QString folder = QFileInfo(target).absolutePath();
    if (!qal::base::createDirectories(fromQString(folder)))
        throw CArchiveException(fromQString(QStringLiteral("Cannot create folder ") + folder), destination);

    std::unique_ptr<zip_file_t, EntryCloser> entry(
        index < 0 ? nullptr : zip_fopen_index(archive, static_cast<zip_uint64_t>(index), 0));
    if (!entry)
        throw CArchiveException(CStringUtf8(zip_strerror(archive)), destination);

    QSaveFile file(target);
    if (!file.open(QIODevice::WriteOnly))
        throw CArchiveException(fromQString(file.errorString()), destination);
    std::unique_ptr<char[]> piece(new char[kPieceSize]);
    for (;;) {
        const zip_int64_t read = zip_fread(entry.get(), piece.get(), kPieceSize);
        if (read < 0)
            throw CArchiveException(CStringUtf8(zip_file_strerror(entry.get())), destination);
        if (read == 0)
            break;
        if (file.write(piece.get(), read) != read)
            throw CArchiveException(CStringUtf8(kShortWrite), destination);
    }
    // The complete copy replaces the file in one step.
    if (!file.commit())
        throw CArchiveException(fromQString(file.errorString()), destination);
}

void CArchive::zipSingleFile(const CStringUtf8& path)
{
    throw CArchiveException(CStringUtf8("CArchive::zipSingleFile() not implemented for target platform!"), path);
}

void CArchive::addFile(const CStringUtf8& path)
{
    throw CArchiveException(CStringUtf8("CArchive::addFile() not implemented for target platform!"), path);
}

} // namespace Vivor::cc
