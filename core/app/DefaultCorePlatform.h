#pragma once

// The platform services of this system behind the simple app manager's
// interface: the standard and program folders, the single-instance guard, the
// locale observer and the display hooks of core/platform, and the system's
// preferred languages as Qt gives them for the system locale.

#include "core/app/ICorePlatform.h"

namespace Vivor::cc {

class CDefaultCorePlatform : public ICorePlatform
{
public:
    qal::base::CStringUtf8 appDataFolderPath() const override;
    qal::base::CStringUtf8 cacheFolderPath() const override;
    qal::base::CStringUtf8 bundleContentPath() const override;
    qal::base::CStringUtf8 bundleFontsPath() const override;

    bool checkOtherInstance() override;
    void activateOtherInstance() override;
    void releaseInstanceGuard() override;
    std::unique_ptr<ILocaleObserver> createLocaleObserver(CCoreSimpleAppManager& manager) override;

    std::vector<qal::base::CStringUtf8> preferredLanguages() const override;
    void applyDeviceOrientation() override;
};

} // namespace Vivor::cc
