#include "core/settings/CacheFolder.h"

#include "base/errors/ErrorText.h"
#include "base/files/Directory.h"
#include "core/settings/SettingsSession.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdint>
#include <cstdio>

namespace Vivor::cc {

using qal::base::CStringUtf8;

namespace {

// The cache's errors carry no system error: the code is 0.
[[noreturn]] void throwCacheError(const CStringUtf8& text)
{
    qal::base::throwOSError(text, 0);
}

CStringUtf8 quoted(const char* before, const CStringUtf8& path)
{
    CStringUtf8 text(before);
    text += path;
    text += "'";
    return text;
}

void makeFolder(const CStringUtf8& path)
{
    if (!QDir().mkpath(toQString(path)))
        throwCacheError(concatenate("Cannot create directory - ", path));
}

} // namespace

CCacheFolder::CCacheFolder(const CStringUtf8& path) : m_path(path)
{
    if (!qal::base::directoryExists(m_path))
        throwCacheError(quoted("Directory doesn't exist - '", m_path));
    if (!m_path.empty() && !m_path.endsWith("/"))
        m_path += "/";
}

CStringUtf8 CCacheFolder::subFolderName(const CStringUtf8& name)
{
    std::uint32_t state = 0xFFFFFFFFu;
    const std::uint32_t crc = qal::base::crc32Update(state, name.c_str(), name.size());
    char digits[8];
    std::snprintf(digits, sizeof digits, "%03d", static_cast<int>(crc >> 26));
    return CStringUtf8(digits);
}

CStringUtf8 CCacheFolder::subFolderPath(const CStringUtf8& name) const
{
    const CStringUtf8 folder = concat(m_path, subFolderName(name));
    makeFolder(folder);
    return folder;
}

CStringUtf8 CCacheFolder::getCacheFilePath(const CStringUtf8& name, bool mustExist) const
{
    QString folderPart = QFileInfo(toQString(name)).path();
    folderPart.remove(QLatin1Char('.'));
    folderPart.remove(QLatin1Char('/'));

    CStringUtf8 fullPath;
    if (!folderPart.isEmpty()) {
        fullPath = concat(m_path, name);
        const QString folder = QFileInfo(toQString(fullPath)).path();
        if (!QDir().mkpath(folder))
            throwCacheError(concatenate("Cannot create directory - ", fromQString(folder)));
    } else {
        fullPath = concat(subFolderPath(name), "/");
        fullPath += name;
    }
    if (mustExist && !QFileInfo::exists(toQString(fullPath)))
        return CStringUtf8();
    return fullPath;
}

CStringUtf8 CCacheFolder::getCacheFileUrl(const CStringUtf8& name) const
{
    const CStringUtf8 path = getCacheFilePath(name, true);
    return path.empty() ? CStringUtf8() : concatenate("file://", path);
}

void CCacheFolder::addFile(const CStringUtf8& sourcePath, const CStringUtf8& name) const
{
    const QString source = toQString(sourcePath);
    if (!QFileInfo::exists(source))
        throwCacheError(quoted("File doesn't exist - '", sourcePath));
    const CStringUtf8 fileName = name.empty() ? fromQString(QFileInfo(source).fileName()) : name;
    CStringUtf8 destination = concat(subFolderPath(fileName), "/");
    destination += fileName;
    if (!QFile::copy(source, toQString(destination))) {
        CStringUtf8 text = quoted("Cannot copy file from - '", sourcePath);
        text += " to '";
        text += destination;
        text += "'";
        throwCacheError(text);
    }
}

void CCacheFolder::removeFile(const CStringUtf8& name) const
{
    const CStringUtf8 path = getCacheFilePath(name, true);
    if (path.empty())
        return;
    QFile file(toQString(path));
    if (!file.exists())
        return;
    const QFileDevice::Permissions permissions = file.permissions();
    if (!permissions.testFlag(QFileDevice::WriteOwner))
        file.setPermissions(permissions | QFileDevice::WriteOwner | QFileDevice::WriteUser
                            | QFileDevice::WriteGroup | QFileDevice::WriteOther);
    if (!file.remove())
        throwCacheError(quoted("Cannot delete - '", path));
}

bool CCacheFolder::containsFile(const CStringUtf8& name) const
{
    return !getCacheFilePath(name, true).empty();
}

} // namespace Vivor::cc
