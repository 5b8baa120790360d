#include "core/app/DefaultCorePlatform.h"

#include "core/app/CoreAppValues.h"
#include "core/app/CoreSimpleAppManager.h"
#include "core/platform/ILanguageChooser.h"
#include "core/platform/LocaleChangeObserver.h"
#include "core/platform/PlatformFolders.h"
#include "core/platform/SingleInstanceGuard.h"
#include "core/platform/SystemSettings.h"

#include <QLocale>

namespace Vivor::cc {

using qal::base::CStringUtf8;

namespace {

// Each system locale change has the manager choose the language again and
// apply it, for as long as this object lives.
class CPlatformLocaleObserver : public ILocaleObserver, public ILanguageChooser
{
public:
    explicit CPlatformLocaleObserver(CCoreSimpleAppManager& manager)
        : m_manager(manager), m_helper(createPlatformHelper(*this))
    {
    }
    ~CPlatformLocaleObserver() override { releasePlatformHelper(m_helper); }

    void selectLanguage() override { m_manager.selectLanguage(); }
    void applyLanguage() override { m_manager.applyLanguage(); }

private:
    CCoreSimpleAppManager& m_manager;
    std::unique_ptr<CLocaleChangeObserver> m_helper;
};

} // namespace

CStringUtf8 CDefaultCorePlatform::appDataFolderPath() const
{
    return getAppDataFolderPath();
}

CStringUtf8 CDefaultCorePlatform::cacheFolderPath() const
{
    return getCacheFolderPath(settingsSuffix());
}

CStringUtf8 CDefaultCorePlatform::bundleContentPath() const
{
    return getBundleContentPath();
}

CStringUtf8 CDefaultCorePlatform::bundleFontsPath() const
{
    return qal::base::concat(getBundleResourcesPath(), "fonts");
}

bool CDefaultCorePlatform::checkOtherInstance()
{
    CSingleInstanceGuard& guard = CSingleInstanceGuard::instance();
    guard.check();
    return guard.isOtherInstanceRunning();
}

void CDefaultCorePlatform::activateOtherInstance()
{
    CSingleInstanceGuard::instance().activateOtherInstance();
}

void CDefaultCorePlatform::releaseInstanceGuard()
{
    CSingleInstanceGuard::instance().release();
}

std::unique_ptr<ILocaleObserver> CDefaultCorePlatform::createLocaleObserver(CCoreSimpleAppManager& manager)
{
    return std::make_unique<CPlatformLocaleObserver>(manager);
}

std::vector<CStringUtf8> CDefaultCorePlatform::preferredLanguages() const
{
    std::vector<CStringUtf8> languages;
    for (const QString& language : QLocale::system().uiLanguages()) {
        const QByteArray bytes = language.toUtf8();
        languages.emplace_back(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    }
    return languages;
}

void CDefaultCorePlatform::applyDeviceOrientation()
{
    Vivor::cc::applyDeviceOrientation();
}

} // namespace Vivor::cc
