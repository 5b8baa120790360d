#pragma once

// The listener of an in-app purchasing service: the store panels of the forms.

#include "base/strings/StringUtf8.h"

namespace Vivor::cc {

class CInAppPurchasingProduct;
class CInAppPurchasingService;

class IInAppPurchasingServiceEvents
{
public:
    // Called just before a product list is asked for; the answer is not used.
    virtual bool wantsProductsReply(CInAppPurchasingService* service) = 0;
    // The product list completed (success, empty text) or failed.
    virtual void productsRequestDidFinish(CInAppPurchasingService* service, bool succeeded,
                                          const qal::base::CStringUtf8& errorText) = 0;
    // A purchase of the product starts; the answer is not used.
    virtual bool wantsPurchaseReply(CInAppPurchasingService* service, CInAppPurchasingProduct* product) = 0;
    // A purchase ended; the product is null when it is not in the offer.
    virtual void purchaseDidFinish(CInAppPurchasingService* service, CInAppPurchasingProduct* product, bool succeeded,
                                   const qal::base::CStringUtf8& errorText) = 0;

protected:
    // Listeners are never deleted through this interface.
    ~IInAppPurchasingServiceEvents() = default;
};

} // namespace Vivor::cc
