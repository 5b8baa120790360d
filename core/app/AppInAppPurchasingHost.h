#pragma once

// What the in-app stores get of the core app manager: its default strings,
// its message boxes with the application's title over the main dialog, its
// analytics and event-tracking reports, and money texts in the data model's
// display money type.

#include "core/store/InAppPurchasingHost.h"

namespace Vivor::cc {

class CCoreAppManager;

class CAppInAppPurchasingHost : public IInAppPurchasingHost
{
public:
    // The manager outlives the host.
    explicit CAppInAppPurchasingHost(CCoreAppManager& manager) : m_manager(manager) {}

    qal::base::CStringUtf8 getText(const qal::base::CStringUtf8& key) override;
    void showInformationMessage(const qal::base::CStringUtf8& text) override;
    void showErrorMessage(const qal::base::CStringUtf8& text) override;
    void reportAnalyticsException(const qal::base::CStringUtf8& text, bool fatal) override;
    void reportApplicationFailure(const qal::base::CStringUtf8& text) override;
    // Unconverted while there is no data model.
    qal::base::CStringUtf8 formatStoreAmount(std::int64_t amount) override;

private:
    CCoreAppManager& m_manager;
};

} // namespace Vivor::cc
