#include "core/store/ClubPurchasingService.h"

#include "base/format/FormatText.h"
#include "base/logging/Logger.h"
#include "core/app/WebPageUrl.h"
#include "core/net/NetworkClient.h"
#include "core/net/NetworkRequest.h"
#include "core/net/WebServicesRequestor.h"
#include "core/store/ClubPurchasingHost.h"
#include "core/store/ClubShopJson.h"

#include <QString>
#include <QUrl>

#include <algorithm>

using qal::base::CStringUtf8;

namespace Vivor::cc {

namespace {

const char* const kOperationFailedKey = "error-message.operation-failed";
const char* const kPurchasePendingKey = "error-message.club-shop.purchase-pending";

qal::base::logging::CLogger& serviceLogger()
{
    static qal::base::logging::CLogger logger("CC.ClubPurchasingService");
    return logger;
}

bool isProductsType(int type)
{
    return type == wsrClubsAppStoreProducts || type == wsrInternalProducts || type == wsrMyPurchases
           || type == wsrMyFeatures || type == wsrPlayerInternalProducts || type == wsrClubsInternalProducts;
}

bool isPurchaseType(int type)
{
    return type == 0 || type == wsrInternalProductPurchase || type == wsrPlayerInternalProductPurchase
           || type == wsrClubInternalProductPurchase;
}

ClubPurchasingServiceEntityType entityOfProductsType(int type)
{
    switch (type) {
    case wsrClubsAppStoreProducts:
        return cpetInAppStoreProducts;
    case wsrInternalProducts:
        return cpetInternalProducts;
    case wsrMyPurchases:
        return cpetPurchases;
    case wsrMyFeatures:
        return cpetFeatures;
    case wsrPlayerInternalProducts:
        return cpetPlayerProducts;
    default:
        return cpetClubsProducts;
    }
}

ClubPurchasingServiceEntityType entityOfPurchaseType(int type)
{
    switch (type) {
    case wsrInternalProductPurchase:
        return cpetInternalProducts;
    case wsrPlayerInternalProductPurchase:
        return cpetPlayerProducts;
    case wsrClubInternalProductPurchase:
        return cpetClubsProducts;
    default:
        return cpetInAppStoreProducts;
    }
}

std::vector<CClubPendingRequest>::iterator findPending(int type)
{
    std::vector<CClubPendingRequest>& requests = CClubPurchasingService::pendingRequests();
    return std::find_if(requests.begin(), requests.end(),
                        [type](const CClubPendingRequest& request) { return request.requestType == type; });
}

bool hasPending(int type)
{
    return findPending(type) != CClubPurchasingService::pendingRequests().end();
}

void removeFirstPending(int type)
{
    const auto found = findPending(type);
    if (found != CClubPurchasingService::pendingRequests().end())
        CClubPurchasingService::pendingRequests().erase(found);
}

bool startsWithLetter(const CClubPurchasingProduct& product, char letter)
{
    return !product.m_type.empty() && product.m_type.c_str()[0] == letter;
}

// Pictures come only from the web: an icon address of any other kind (a
// local file, say) is not fetched.
bool isIconAddress(const CStringUtf8& url)
{
    return isWebLink(QUrl(QString::fromUtf8(url.c_str(), static_cast<int>(url.size())), QUrl::StrictMode));
}

} // namespace

std::vector<CClubPendingRequest>& CClubPurchasingService::pendingRequests()
{
    static std::vector<CClubPendingRequest> requests;
    return requests;
}

int CClubPurchasingService::productsRequestType(int entity)
{
    switch (entity) {
    case cpetInAppStoreProducts:
        return wsrClubsAppStoreProducts;
    case cpetInternalProducts:
        return wsrInternalProducts;
    case cpetPurchases:
        return wsrMyPurchases;
    case cpetFeatures:
        return wsrMyFeatures;
    case cpetPlayerProducts:
        return wsrPlayerInternalProducts;
    case cpetClubsProducts:
        return wsrClubsInternalProducts;
    default:
        return 0;
    }
}

int CClubPurchasingService::purchaseRequestType(int entity)
{
    switch (entity) {
    case cpetInternalProducts:
        return wsrInternalProductPurchase;
    case cpetPlayerProducts:
        return wsrPlayerInternalProductPurchase;
    case cpetClubsProducts:
        return wsrClubInternalProductPurchase;
    default:
        return 0;
    }
}

CClubPurchasingService::CClubPurchasingService(CWebServicesRequestor& requestor, CNetworkClient& networkClient,
                                               IClubPurchasingHost& host)
    : m_requestor(requestor), m_networkClient(networkClient), m_host(host)
{
    m_requestor.addEventsListener(this);
}

CClubPurchasingService::~CClubPurchasingService()
{
    m_requestor.removeEventsListener(this);
    m_networkClient.cancelRequests(this);
}

void CClubPurchasingService::addEventsListener(IClubPurchasingServiceEvents* listener)
{
    if (listener != nullptr && !isListed(listener))
        m_listeners.push_back(listener);
}

void CClubPurchasingService::removeEventsListener(IClubPurchasingServiceEvents* listener)
{
    const auto found = std::find(m_listeners.begin(), m_listeners.end(), listener);
    if (found != m_listeners.end())
        m_listeners.erase(found);
}

bool CClubPurchasingService::isListed(IClubPurchasingServiceEvents* listener) const
{
    return std::find(m_listeners.begin(), m_listeners.end(), listener) != m_listeners.end();
}

std::vector<IClubPurchasingServiceEvents*> CClubPurchasingService::audience(
    IClubPurchasingServiceEvents* requester) const
{
    if (requester == nullptr)
        return m_listeners;
    if (isListed(requester))
        return {requester};
    return {};
}

CStringUtf8 CClubPurchasingService::replyError(const CWebServicesDataItem& reply) const
{
    const CWebServicesDataItem* data = reply.child("data");
    const CStringUtf8 text = data != nullptr ? data->getString("error") : CStringUtf8();
    // A reply that fails without saying why (no "errors", or a "data" that
    // is no list) still names the failure.
    return text.empty() ? m_host.getText(kOperationFailedKey) : text;
}

void CClubPurchasingService::requestProducts(IClubPurchasingServiceEvents* requester,
                                             ClubPurchasingServiceEntityType entity, std::uint32_t clubId,
                                             std::uint32_t unionId, bool fastPurchase, bool includeProducts)
{
    const int type = productsRequestType(entity);
    if (hasPending(type))
        return;
    CWebServicesDataItem params;
    params.set("filter",
               qal::base::formatText(R"({"isFastPurchase":{"operator":"=","value":%1}})", fastPurchase ? 1 : 0));
    if (includeProducts)
        params.set("include", "included-products");
    const WebServiceSendResult sent = m_requestor.sendRequest(static_cast<WebServiceRequestType>(type), params,
                                                              static_cast<int>(clubId), static_cast<int>(unionId));
    if (sent.m_requestId == 0) {
        notifyRequestFinished(requester, type, false, sent.m_error);
        return;
    }
    pendingRequests().push_back({type, sent.m_requestId, nullptr, requester});
}

void CClubPurchasingService::purchaseProduct(IClubPurchasingServiceEvents* requester,
                                             const std::shared_ptr<CClubPurchasingProduct>& product,
                                             ClubPurchasingServiceEntityType entity, std::uint32_t clubId,
                                             std::uint32_t unionId, const CStringUtf8& extraData,
                                             std::uint32_t quantity)
{
    const int type = purchaseRequestType(entity);
    // A purchase of a kind already on its way is refused, and the player
    // hears why instead of waiting for an answer that never comes.
    if (hasPending(type)) {
        tellPurchaseRefused(requester, entity, m_host.getText(kPurchasePendingKey));
        return;
    }
    CWebServicesDataItem params;
    if (!extraData.empty())
        params.set("extraData", extraData);
    if (quantity != 0)
        params.set("quantity", CStringUtf8::fromUInt32(quantity));
    params.set("productId", CStringUtf8::fromUInt32(product ? product->m_id : 0));
    const WebServiceSendResult sent = m_requestor.sendRequest(static_cast<WebServiceRequestType>(type), params,
                                                              static_cast<int>(clubId), static_cast<int>(unionId));
    if (sent.m_requestId == 0) {
        tellPurchaseRefused(requester, entity,
                            sent.m_error.empty() ? m_host.getText(kOperationFailedKey) : sent.m_error);
        return;
    }
    pendingRequests().push_back({type, sent.m_requestId, product, requester});
}

void CClubPurchasingService::tellPurchaseRefused(IClubPurchasingServiceEvents* requester,
                                                 ClubPurchasingServiceEntityType entity, const CStringUtf8& text)
{
    QAL_LOG_INFO(serviceLogger(), qal::base::concat("Purchase not sent: ", text));
    for (IClubPurchasingServiceEvents* listener : audience(requester))
        listener->onPurchaseFinished(this, entity, false, text, nullptr);
}

void CClubPurchasingService::notifyRequestFinished(IClubPurchasingServiceEvents* requester, int type, bool succeeded,
                                                   const CStringUtf8& text)
{
    if (!isProductsType(type))
        return;
    const ClubPurchasingServiceEntityType entity = entityOfProductsType(type);
    for (IClubPurchasingServiceEvents* listener : audience(requester))
        listener->clubServiceRequestDidFinish(this, entity, succeeded, text);
}

void CClubPurchasingService::notifyPurchaseFinished(IClubPurchasingServiceEvents* requester, int type, bool succeeded,
                                                    const CStringUtf8& text,
                                                    const std::shared_ptr<CClubPurchasingProduct>& product)
{
    if (!isPurchaseType(type))
        return;
    const ClubPurchasingServiceEntityType entity = entityOfPurchaseType(type);
    for (IClubPurchasingServiceEvents* listener : audience(requester))
        listener->onPurchaseFinished(this, entity, succeeded, text, product);
    m_host.refreshClubs();
}

void CClubPurchasingService::webServiceRequestDidFinish(CWebServicesRequestor* /*requestor*/,
                                                        WebServiceRequestType type, unsigned int /*requestId*/,
                                                        bool succeeded, CWebServicesDataItem& reply)
{
    if (isProductsType(type))
        onListReply(type, succeeded, reply);
    else if (isPurchaseType(type))
        onPurchaseReply(type, succeeded, reply);
}

void CClubPurchasingService::onListReply(int type, bool succeeded, const CWebServicesDataItem& reply)
{
    const auto pending = findPending(type);
    if (pending == pendingRequests().end())
        return;
    IClubPurchasingServiceEvents* const requester = pending->requester;
    if (succeeded) {
        static const CWebServicesDataItem kNoData;
        const CWebServicesDataItem* found = reply.child("data");
        const CWebServicesDataItem& data = found != nullptr ? *found : kNoData;
        switch (type) {
        case wsrClubsAppStoreProducts:
            m_inAppStoreProducts = parseClubStoreProducts(data);
            break;
        case wsrMyPurchases:
            m_purchases = parseClubPurchases(data);
            break;
        case wsrMyFeatures:
            m_features = parseClubFeatures(data);
            break;
        case wsrInternalProducts:
            parseProducts(data, m_internalProducts);
            break;
        case wsrPlayerInternalProducts:
            parseProducts(data, m_playerProducts);
            queueIcons();
            break;
        default:
            parseProducts(data, m_clubsProducts);
            break;
        }
        notifyRequestFinished(requester, type, true, CStringUtf8());
    } else {
        notifyRequestFinished(requester, type, false, replyError(reply));
    }
    // Only now: while the listeners are told, a new request of the type is still refused.
    removeFirstPending(type);
}

void CClubPurchasingService::onPurchaseReply(int type, bool succeeded, const CWebServicesDataItem& reply)
{
    const auto pending = findPending(type);
    if (pending == pendingRequests().end())
        return;
    IClubPurchasingServiceEvents* const requester = pending->requester;
    const std::shared_ptr<CClubPurchasingProduct> product = pending->product;
    if (succeeded)
        notifyPurchaseFinished(requester, type, true, CStringUtf8(), product);
    else
        notifyPurchaseFinished(requester, type, false, replyError(reply), nullptr);
    removeFirstPending(type);
}

void CClubPurchasingService::queueIcons()
{
    for (const auto& product : m_playerProducts) {
        if (product->m_icon.empty() || m_iconCache.count(product->m_icon) != 0)
            continue;
        if (!isIconAddress(product->m_icon)) {
            QAL_LOG_WARN(serviceLogger(), qal::base::concat("Product icon is no web address: ", product->m_icon));
            continue;
        }
        m_iconsToDownload.insert(product->m_icon);
    }
    if (!m_iconsToDownload.empty())
        startDownload();
}

void CClubPurchasingService::startDownload()
{
    if (m_downloading || m_iconsToDownload.empty())
        return;
    m_downloading = true;
    auto* request = new CNetworkRequest(CNetworkRequest::kGet, *m_iconsToDownload.begin());
    m_networkClient.executeRequest(request, this, false, false, true);
}

bool CClubPurchasingService::networkRequestDataReceived(CNetworkClient* /*client*/, CNetworkRequest* request,
                                                        bool complete, const char* data, std::size_t size)
{
    if (complete) {
        QImage image;
        if (image.loadFromData(reinterpret_cast<const uchar*>(data), static_cast<int>(size)))
            m_iconCache[request->m_url] = image;
        else
            QAL_LOG_WARN(serviceLogger(), qal::base::concat("Product icon is no picture: ", request->m_url));
    }
    return true;
}

// Every download ends here, answered or not, so one icon that fails does not
// hold up the others.
void CClubPurchasingService::networkRequestComplete(CNetworkClient* /*client*/, CNetworkRequest* request,
                                                    bool succeeded, const CStringUtf8& text)
{
    if (!succeeded)
        QAL_LOG_WARN(serviceLogger(),
                     qal::base::concat(qal::base::concat("Product icon not downloaded: ", request->m_url),
                                       qal::base::concat(" ", text)));
    m_iconsToDownload.erase(request->m_url);
    m_downloading = false;
    startDownload();
}

TClubProducts CClubPurchasingService::productsByCategory(int category) const
{
    if (category == 0)
        return m_clubsProducts;
    TClubProducts result;
    for (const auto& product : m_clubsProducts)
        if (product->category() == category)
            result.push_back(product);
    return result;
}

TClubProducts CClubPurchasingService::productsOfType(char letter) const
{
    TClubProducts result;
    if (!isTableGoodsLetter(letter))
        return result;
    for (const auto& product : m_playerProducts)
        if (startsWithLetter(*product, letter))
            result.push_back(product);
    return result;
}

TClubProducts CClubPurchasingService::tableProducts(char letter, std::int32_t gameType, std::int64_t smallBlind) const
{
    TClubProducts result;
    for (const auto& product : productsOfType(letter))
        if (product->m_gameTypes.count(gameType) != 0 && product->m_smallBlindFrom <= smallBlind
            && smallBlind <= product->m_smallBlindTo)
            result.push_back(product);
    return result;
}

bool CClubPurchasingService::getImage(const CStringUtf8& url, QImage& image) const
{
    const auto found = m_iconCache.find(url);
    if (found == m_iconCache.end())
        return false;
    image = found->second;
    return true;
}

bool CClubPurchasingService::getProductImage(char letter, std::uint32_t productId, QImage& image) const
{
    if (!isTableGoodsLetter(letter))
        return false;
    for (const auto& product : m_playerProducts)
        if (startsWithLetter(*product, letter) && product->m_id == productId)
            return getImage(product->m_icon, image);
    return false;
}

std::shared_ptr<CClubPurchasingProduct> CClubPurchasingService::parseProduct(const CWebServicesDataItem& item)
{
    return parseClubProduct(item);
}

void CClubPurchasingService::parseProducts(const CWebServicesDataItem& data, TClubProducts& products)
{
    parseClubProducts(data, products);
}

} // namespace Vivor::cc
