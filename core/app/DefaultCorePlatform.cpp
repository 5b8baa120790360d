#include "core/app/DefaultCorePlatform.h"

#include "config/common/BuildSettings.h"
#include "core/app/CoreAppValues.h"

#include <QCoreApplication>
#include <QLocale>
#include <QStandardPaths>

namespace Vivor::cc {

using qal::base::CStringUtf8;

namespace {

CStringUtf8 toUtf8(const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    return CStringUtf8(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

// The folder with exactly one "/" at its end.
CStringUtf8 withSeparator(const QString& folder)
{
    CStringUtf8 path = toUtf8(folder);
    if (!path.endsWith("/"))
        path += "/";
    return path;
}

} // namespace

CStringUtf8 CDefaultCorePlatform::dataFolderPath()
{
    CStringUtf8 path = withSeparator(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation));
    path += kApplicationTitle;
    path += "/";
    return path;
}

CStringUtf8 CDefaultCorePlatform::cacheFolder()
{
    CStringUtf8 path = withSeparator(QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation));
    path += kCacheFolderBaseName;
    path += settingsSuffix().trim();
    path += "/";
    return path;
}

CStringUtf8 CDefaultCorePlatform::resourcesFolderPath()
{
    CStringUtf8 path = withSeparator(QCoreApplication::applicationDirPath());
    path += "resources/";
    return path;
}

CStringUtf8 CDefaultCorePlatform::bundleContentPath() const
{
    return qal::base::concat(resourcesFolderPath(), kContentFolderName);
}

CStringUtf8 CDefaultCorePlatform::bundleFontsPath() const
{
    return qal::base::concat(resourcesFolderPath(), "fonts");
}

std::unique_ptr<ILocaleObserver> CDefaultCorePlatform::createLocaleObserver(CCoreSimpleAppManager& /*manager*/)
{
    return nullptr;
}

std::vector<CStringUtf8> CDefaultCorePlatform::preferredLanguages() const
{
    std::vector<CStringUtf8> languages;
    for (const QString& language : QLocale::system().uiLanguages())
        languages.push_back(toUtf8(language));
    return languages;
}

} // namespace Vivor::cc
