#include "core/app/CoreAppPaths.h"

#include "config/common/QtText.h"
#include "core/app/CoreAppValues.h"
#include "core/platform/PlatformFolders.h"
#include "core/common/DesktopHelpers.h"

#include <QCoreApplication>
#include <QDateTime>

namespace Vivor::cc {

using qal::base::CStringUtf8;

CStringUtf8 getAppFolderPath()
{
    return getCachePath(kContentFolderName);
}

CStringUtf8 getCachePath(const CStringUtf8& relativePath)
{
    return qal::base::concat(getCacheFolderPath(settingsSuffix()), relativePath);
}

CStringUtf8 getApplicationDirPath()
{
    CStringUtf8 path = fromQString(QCoreApplication::applicationDirPath());
    if (!path.empty())
        path += "/";
    return path;
}

std::int32_t getUtcOffsetMinutes()
{
    // The local wall-clock time of now, read as if it were UTC, minus now.
    const QDateTime now = QDateTime::currentDateTime();
    QDateTime wallClockAsUtc(now.date(), now.time(), Qt::UTC);
    const qint64 seconds = now.secsTo(wallClockAsUtc);
    return static_cast<std::int32_t>(seconds / 60);
}

bool defaultLockTableOrientation()
{
    return true;
}

bool isTableOrientationFixed()
{
    return false;
}

void openExternalUrl(const CStringUtf8& url)
{
    common::openUrlInBrowser(url);
}

std::vector<CStringUtf8> getLaunchArguments()
{
    return launchArgumentsOf(QCoreApplication::arguments());
}

std::vector<CStringUtf8> launchArgumentsOf(const QStringList& arguments)
{
    std::vector<CStringUtf8> result;
    for (int i = 1; i < arguments.size(); ++i) {
        if (!arguments[i].startsWith(QLatin1String("-s=")))
            result.push_back(fromQString(arguments[i]));
    }
    return result;
}

} // namespace Vivor::cc
