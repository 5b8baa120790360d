#pragma once

// What the in-app purchasing services need of the application core: the
// default strings, the message boxes, the analytics and event-tracking
// reports, and money texts in the player's display money type.

#include "base/strings/StringUtf8.h"

#include <cstdint>

namespace Vivor::cc {

class IInAppPurchasingHost
{
public:
    // The text of a key in the default strings bundle; a text that is no key comes back unchanged.
    virtual qal::base::CStringUtf8 getText(const qal::base::CStringUtf8& key) = 0;
    // Message boxes with the application's title as caption, over the main dialog.
    virtual void showInformationMessage(const qal::base::CStringUtf8& text) = 0;
    virtual void showErrorMessage(const qal::base::CStringUtf8& text) = 0;
    virtual void reportAnalyticsException(const qal::base::CStringUtf8& text, bool fatal) = 0;
    virtual void reportApplicationFailure(const qal::base::CStringUtf8& text) = 0;
    // An amount of money 'R' as the player sees it in the display money type.
    virtual qal::base::CStringUtf8 formatStoreAmount(std::int64_t amount) = 0;

protected:
    ~IInAppPurchasingHost() = default;
};

} // namespace Vivor::cc
