#include "core/platform/PlatformFolders.h"

#include "config/common/BuildSettings.h"
#include "config/common/QtText.h"
#include "core/platform/ProgramIdentity.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace Vivor::cc {

using qal::base::CStringUtf8;

namespace {

constexpr char kCacheFolderBaseName[] = "KestravClubs";
constexpr char kContentFolderName[] = "content/";


QString withTrailingSlash(QString path)
{
    if (!path.endsWith(QLatin1Char('/')))
        path += QLatin1Char('/');
    return path;
}

QString programFolder()
{
    return QCoreApplication::applicationDirPath();
}

} // namespace

CStringUtf8 getAppDataFolderPath()
{
    const QString home = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return fromQString(withTrailingSlash(withTrailingSlash(home) + QString::fromUtf8(kApplicationTitle)));
}

CStringUtf8 getCacheFolderPath(const CStringUtf8& settingsSuffix)
{
    const QString home = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    const QString name = QString::fromUtf8(kCacheFolderBaseName) + QString::fromUtf8(settingsSuffix.c_str()).trimmed();
    return fromQString(withTrailingSlash(withTrailingSlash(home) + name));
}

CStringUtf8 getBundlePath()
{
    return fromQString(withTrailingSlash(programFolder()));
}

CStringUtf8 getBundleParentPath()
{
    QDir folder(programFolder());
    folder.cdUp();
    return fromQString(withTrailingSlash(folder.absolutePath()));
}

CStringUtf8 getBundleResourcesPath()
{
    return bundleResourcesPathFor(programFolder());
}

CStringUtf8 getBundleContentPath()
{
    CStringUtf8 path = getBundleResourcesPath();
    path += kContentFolderName;
    return path;
}

CStringUtf8 bundleResourcesPathFor(const QString& programFolder)
{
    const QString installed =
        QDir::cleanPath(programFolder + QStringLiteral("/../share/") + QString::fromUtf8(kInstallName));
#ifdef CLIENT_BUILD_RESOURCES_DIR
    if (!QFileInfo(installed).isDir())
        return fromQString(withTrailingSlash(QStringLiteral(CLIENT_BUILD_RESOURCES_DIR)));
#endif
    return fromQString(withTrailingSlash(installed));
}

} // namespace Vivor::cc
