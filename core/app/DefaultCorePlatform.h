#pragma once

// The platform services of this system on Linux: the XDG folders stand for the
// user's application-support and cache folders, the "resources" folder beside
// the program stands for the application bundle's resources, and the system's
// preferred languages are Qt's user-interface languages of the system locale.

#include "core/app/ICorePlatform.h"

namespace Vivor::cc {

class CDefaultCorePlatform : public ICorePlatform
{
public:
    // $XDG_DATA_HOME (else ~/.local/share), "/", the application title, "/".
    static qal::base::CStringUtf8 dataFolderPath();
    // $XDG_CACHE_HOME (else ~/.cache), "/", "KestravClubs" and the settings
    // suffix without surrounding white space, "/".
    static qal::base::CStringUtf8 cacheFolder();
    // The program's folder followed by "/resources/".
    static qal::base::CStringUtf8 resourcesFolderPath();

    qal::base::CStringUtf8 appDataFolderPath() const override { return dataFolderPath(); }
    qal::base::CStringUtf8 cacheFolderPath() const override { return cacheFolder(); }
    qal::base::CStringUtf8 bundleContentPath() const override;
    qal::base::CStringUtf8 bundleFontsPath() const override;

    // The single-instance guard and the locale observer are the platform
    // services' own; until they are joined here no other copy is found and no
    // locale change is observed.
    bool checkOtherInstance() override { return false; }
    void activateOtherInstance() override {}
    void releaseInstanceGuard() override {}
    std::unique_ptr<ILocaleObserver> createLocaleObserver(CCoreSimpleAppManager& manager) override;

    std::vector<qal::base::CStringUtf8> preferredLanguages() const override;
    void applyDeviceOrientation() override {}
};

} // namespace Vivor::cc
