#pragma once

// The listener of the club purchasing service: the club, store, table and
// chips-exchange forms.

#include "base/strings/StringUtf8.h"
#include "core/store/ClubPurchasingRecords.h"

#include <memory>

namespace Vivor::cc {

class CClubPurchasingService;

class IClubPurchasingServiceEvents
{
public:
    // A list request ended; on success the list is already replaced.
    virtual void clubServiceRequestDidFinish(CClubPurchasingService* service, ClubPurchasingServiceEntityType entity,
                                             bool succeeded, const qal::base::CStringUtf8& errorText) = 0;
    // A purchase ended; the product is the one bought on success, null on failure.
    virtual void onPurchaseFinished(CClubPurchasingService* service, ClubPurchasingServiceEntityType entity,
                                    bool succeeded, const qal::base::CStringUtf8& errorText,
                                    const std::shared_ptr<CClubPurchasingProduct>& product) = 0;

protected:
    // Listeners are never deleted through this interface.
    ~IClubPurchasingServiceEvents() = default;
};

} // namespace Vivor::cc
