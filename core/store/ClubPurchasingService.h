#pragma once

// The client's shop for goods paid inside the operator's system: loads the six
// lists of the club shop from the web API, keeps them for the forms, sends
// purchases, tells the asking form (or every listener) how each request
// ended, has the clubs refreshed after a purchase, and downloads and keeps the
// pictures of the player's shop products.
//
// At most one request per request type waits for its reply in the whole
// process; replies are matched to it by type. GUI thread only.

#include "base/strings/StringUtf8.h"
#include "core/net/IWebServicesRequestorEvents.h"
#include "core/net/NetworkClientEvents.h"
#include "core/store/ClubPurchasingRecords.h"
#include "core/store/IClubPurchasingServiceEvents.h"

#include <QImage>

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <vector>

namespace Vivor::cc {

class CNetworkClient;
class CWebServicesRequestor;
class IClubPurchasingHost;

// A request of the club shop that waits for its reply.
struct CClubPendingRequest
{
    int requestType = 0;
    std::uint32_t requestId = 0;
    // The product bought; null for a list.
    std::shared_ptr<CClubPurchasingProduct> product;
    // The form that asked; null when every listener hears the answer.
    IClubPurchasingServiceEvents* requester = nullptr;
};

class CClubPurchasingService : public IWebServicesRequestorEvents, public INetworkClientEvents
{
public:
    // The requestor, the HTTP client and the host must outlive the service.
    CClubPurchasingService(CWebServicesRequestor& requestor, CNetworkClient& networkClient, IClubPurchasingHost& host);
    // Ends its picture downloads: none of them reaches the service afterwards.
    virtual ~CClubPurchasingService();

    CClubPurchasingService(const CClubPurchasingService&) = delete;
    CClubPurchasingService& operator=(const CClubPurchasingService&) = delete;

    // The requests of the whole process that wait for their replies.
    static std::vector<CClubPendingRequest>& pendingRequests();

    // The request types of a list: its product list, its purchase (0 for the
    // lists that cannot be bought or an unknown entity).
    static int productsRequestType(int entity);
    static int purchaseRequestType(int entity);

    void addEventsListener(IClubPurchasingServiceEvents* listener);
    void removeEventsListener(IClubPurchasingServiceEvents* listener);

    void requestProducts(IClubPurchasingServiceEvents* requester, ClubPurchasingServiceEntityType entity,
                         std::uint32_t clubId, std::uint32_t unionId, bool fastPurchase, bool includeProducts);
    void purchaseProduct(IClubPurchasingServiceEvents* requester,
                         const std::shared_ptr<CClubPurchasingProduct>& product, ClubPurchasingServiceEntityType entity,
                         std::uint32_t clubId, std::uint32_t unionId, const qal::base::CStringUtf8& extraData,
                         std::uint32_t quantity);

    // The clubs' shop products of a category; category 0 gives all of them.
    TClubProducts productsByCategory(int category) const;
    // The player's shop products whose type starts with the letter, for the
    // letters of category 2 only.
    TClubProducts productsOfType(char letter) const;
    // Those further limited to a game type and a small blind inside the product's range.
    TClubProducts tableProducts(char letter, std::int32_t gameType, std::int64_t smallBlind) const;
    // The downloaded picture of the URL; false when none is kept.
    bool getImage(const qal::base::CStringUtf8& url, QImage& image) const;
    // The picture of the player's shop product with that letter and id.
    bool getProductImage(char letter, std::uint32_t productId, QImage& image) const;

    static std::shared_ptr<CClubPurchasingProduct> parseProduct(const CWebServicesDataItem& item);
    static void parseProducts(const CWebServicesDataItem& data, TClubProducts& products);

    // The six lists, as last received.
    TClubProducts m_inAppStoreProducts;
    TClubProducts m_internalProducts;
    TClubProducts m_playerProducts;
    TClubProducts m_clubsProducts;
    TClubPurchases m_purchases;
    TClubFeatures m_features;

    const std::set<qal::base::CStringUtf8>& iconsToDownload() const noexcept { return m_iconsToDownload; }

    // IWebServicesRequestorEvents.
    void webServiceRequestDidFinish(CWebServicesRequestor* requestor, WebServiceRequestType type,
                                    unsigned int requestId, bool succeeded, CWebServicesDataItem& reply) override;

    // INetworkClientEvents.
    bool networkRequestDataReceived(CNetworkClient* client, CNetworkRequest* request, bool complete, const char* data,
                                    std::size_t size) override;
    void networkRequestComplete(CNetworkClient* client, CNetworkRequest* request, bool succeeded,
                                const qal::base::CStringUtf8& text) override;

private:
    void onListReply(int type, bool succeeded, const CWebServicesDataItem& reply);
    void onPurchaseReply(int type, bool succeeded, const CWebServicesDataItem& reply);
    void notifyRequestFinished(IClubPurchasingServiceEvents* requester, int type, bool succeeded,
                               const qal::base::CStringUtf8& text);
    void notifyPurchaseFinished(IClubPurchasingServiceEvents* requester, int type, bool succeeded,
                                const qal::base::CStringUtf8& text,
                                const std::shared_ptr<CClubPurchasingProduct>& product);
    void tellPurchaseRefused(IClubPurchasingServiceEvents* requester, ClubPurchasingServiceEntityType entity,
                             const qal::base::CStringUtf8& text);
    std::vector<IClubPurchasingServiceEvents*> audience(IClubPurchasingServiceEvents* requester) const;
    bool isListed(IClubPurchasingServiceEvents* listener) const;
    void queueIcons();
    void startDownload();
    qal::base::CStringUtf8 replyError(const CWebServicesDataItem& reply) const;

    CWebServicesRequestor& m_requestor;
    CNetworkClient& m_networkClient;
    IClubPurchasingHost& m_host;
    std::vector<IClubPurchasingServiceEvents*> m_listeners;
    std::set<qal::base::CStringUtf8> m_iconsToDownload;
    bool m_downloading = false;
    std::map<qal::base::CStringUtf8, QImage> m_iconCache;
};

} // namespace Vivor::cc
