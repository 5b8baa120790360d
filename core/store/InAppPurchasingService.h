#pragma once

// The goods the operator sells through the platform's in-app store: loads the
// offer from the web API, attaches the store's products to it, sends each
// purchased store transaction to the web API for verification, finishes the
// transaction once the web API accepts it, and tells the listeners and the
// player how each step ended. Two instances exist: the player's store and the
// clubs' store, which buys for a club. Both share the process-wide pending
// lists (InAppPendingLists.h).
//
// The platform store of this client offers no purchase: every purchase
// request fails at once. GUI thread only.

#include "base/strings/StringUtf8.h"
#include "core/net/IWebServicesRequestorEvents.h"
#include "core/store/IInAppPurchasingServiceEvents.h"
#include "core/store/InAppPurchasingProduct.h"
#include "core/store/InAppStore.h"
#include "core/store/RequestTimer.h"

#include <chrono>
#include <cstdint>
#include <memory>
#include <vector>

namespace Vivor::cc {

class CWebServicesRequestor;
class IInAppPurchasingHost;

class CInAppPurchasingService : public IInAppStoreEvents, public IWebServicesRequestorEvents
{
public:
    // How long a product list may wait for its reply.
    static constexpr std::chrono::milliseconds kProductsTimeout{30000};

    // The store, the requestor and the host must outlive the service; the
    // timers come from the Qt event loop unless a factory is given.
    CInAppPurchasingService(bool isClubsService, CInAppStore& store, CWebServicesRequestor& requestor,
                            IInAppPurchasingHost& host, RequestTimerFactory timerFactory = {});
    virtual ~CInAppPurchasingService();

    CInAppPurchasingService(const CInAppPurchasingService&) = delete;
    CInAppPurchasingService& operator=(const CInAppPurchasingService&) = delete;

    bool isClubsService() const noexcept { return m_isClubsService; }
    int productsRequestType() const noexcept { return 2 * static_cast<int>(m_isClubsService) + 13; }
    int verificationRequestType() const noexcept { return 4 * static_cast<int>(m_isClubsService) + 14; }

    void addEventsListener(IInAppPurchasingServiceEvents* listener);
    void removeEventsListener(IInAppPurchasingServiceEvents* listener);

    void requestProducts();
    // The player store buys with club 0, the clubs store for a club other than 0.
    void requestProductPurchase(const std::shared_ptr<CInAppPurchasingProduct>& product, std::uint32_t clubId);

    const std::vector<std::shared_ptr<CInAppPurchasingProduct>>& products() const noexcept { return m_products; }
    bool isLoaded() const noexcept { return m_loaded; }
    bool isLoading() const noexcept { return m_loading; }

    // IInAppStoreEvents.
    void InAppProductRegistered(CInAppStore* store, const std::shared_ptr<CInAppProduct>& product) override;
    void InAppProductNotExists(CInAppStore* store, const qal::base::CStringUtf8& productId) override;
    void InAppPurchaseResponse(CInAppStore* store, const std::shared_ptr<CInAppTransaction>& transaction) override;

    // IWebServicesRequestorEvents.
    void webServiceRequestDidFinish(CWebServicesRequestor* requestor, WebServiceRequestType type,
                                    unsigned int requestId, bool succeeded, CWebServicesDataItem& reply) override;

    // Reads and writes "PendingPurchases" of the user settings.
    static void loadPendingPurchases();
    static void savePendingPurchases();

private:
    void resetProducts();
    void checkProductsReady();
    void productsDidFinish(bool succeeded, const qal::base::CStringUtf8& text);
    void onProductsReply(bool succeeded, CWebServicesDataItem& reply);
    void onProductsTimeout(std::uint32_t requestId);
    void finishProductsRequest();
    std::shared_ptr<CInAppPurchasingProduct> readProduct(
        const CWebServicesDataItem& entry, const std::vector<std::shared_ptr<CInAppPurchasingProduct>>& old);
    void verifyTransaction(const std::shared_ptr<CInAppTransaction>& transaction);
    void onVerificationReply(unsigned int requestId, bool succeeded, CWebServicesDataItem& reply);
    void purchaseDidFinish(const std::shared_ptr<CInAppPurchasingProduct>& product, std::uint32_t clubId,
                           bool succeeded, const qal::base::CStringUtf8& errorText);
    std::shared_ptr<CInAppPurchasingProduct> productOfStoreId(const qal::base::CStringUtf8& storeProductId) const;
    using Products = std::vector<std::shared_ptr<CInAppPurchasingProduct>>;
    // Ends the store lookup of this store id; the offered product it was
    // for, or the end of the products when there is no such lookup or product.
    Products::iterator finishStoreLookup(const qal::base::CStringUtf8& storeProductId);
    qal::base::CStringUtf8 tr(const qal::base::CStringUtf8& key) const;
    qal::base::CStringUtf8 replyError(const CWebServicesDataItem& reply) const;

    const bool m_isClubsService;
    CInAppStore& m_store;
    CWebServicesRequestor& m_requestor;
    IInAppPurchasingHost& m_host;
    std::vector<IInAppPurchasingServiceEvents*> m_listeners;
    bool m_loading = false;
    bool m_loaded = false;
    std::vector<std::shared_ptr<CInAppPurchasingProduct>> m_products;
    std::vector<std::shared_ptr<CInAppPurchasingProduct>> m_storeLookups;
    std::unique_ptr<IRequestTimer> m_productsTimer;
};

} // namespace Vivor::cc
