#include "core/store/InAppPurchasingService.h"

#include "base/format/FormatText.h"
#include "base/logging/Logger.h"
#include "config/common/VivorConfiguration.h"
#include "core/net/WebServicesRequestor.h"
#include "core/notifications/FatalCheck.h"
#include "core/settings/SettingsSession.h"
#include "core/store/InAppPendingLists.h"
#include "core/store/InAppPurchasingHost.h"

#include <QByteArray>
#include <QDebug>

#include <algorithm>

using qal::base::CStringUtf8;

namespace Vivor::cc {

namespace {

const char* const kPendingPurchasesKey = "PendingPurchases";
const char* const kNotImplemented = "In App Purchase not implemented yet!";
const char* const kTimeoutKey = "error-message.request-timeout-expired";
const char* const kOperationFailedKey = "error-message.operation-failed";

qal::base::logging::CLogger& serviceLogger()
{
    static qal::base::logging::CLogger logger("CC.InAppPurchasingService");
    return logger;
}

QByteArray bytes(const CStringUtf8& text)
{
    return QByteArray(text.c_str(), static_cast<int>(text.size()));
}

using TRequests = std::vector<CInAppPendingRequest>;

TRequests::iterator findRequest(int type)
{
    TRequests& requests = inAppPendingRequests();
    return std::find_if(requests.begin(), requests.end(),
                        [type](const CInAppPendingRequest& request) { return request.requestType == type; });
}

// A verification not sent yet (request id 0) of the product.
TRequests::iterator findUnsentVerification(int type, const CStringUtf8& productId)
{
    TRequests& requests = inAppPendingRequests();
    return std::find_if(requests.begin(), requests.end(), [&](const CInAppPendingRequest& request) {
        return request.requestType == type && request.requestId == 0 && request.productId == productId;
    });
}

// The error text of a failed reply; empty when the reply gives none.
CStringUtf8 replyErrorText(const CWebServicesDataItem& reply)
{
    const CWebServicesDataItem* data = reply.child("data");
    return data != nullptr ? data->getString("error") : CStringUtf8();
}

// The first word of a title read as a whole signed 64-bit decimal number.
bool amountOfTitle(const CStringUtf8& title, std::int64_t& amount)
{
    const QByteArray text = bytes(title);
    const int blank = text.indexOf(' ');
    const QByteArray word = blank < 0 ? text : text.left(blank);
    if (word.isEmpty())
        return false;
    bool ok = false;
    const qlonglong value = word.toLongLong(&ok, 10);
    if (!ok)
        return false;
    amount = value;
    return true;
}

} // namespace

CInAppPurchasingService::CInAppPurchasingService(bool isClubsService, CInAppStore& store,
                                                 CWebServicesRequestor& requestor, IInAppPurchasingHost& host,
                                                 RequestTimerFactory timerFactory)
    : m_isClubsService(isClubsService),
      m_store(store),
      m_requestor(requestor),
      m_host(host),
      m_productsTimer(timerFactory ? timerFactory() : qtRequestTimerFactory()())
{
    m_store.addEventsListener(this);
    m_requestor.addEventsListener(this);
    if (inAppPendingPurchases().empty())
        loadPendingPurchases();
    resetProducts();
}

CInAppPurchasingService::~CInAppPurchasingService()
{
    m_productsTimer.reset();
    m_requestor.removeEventsListener(this);
    m_store.removeEventsListener(this);
}

void CInAppPurchasingService::addEventsListener(IInAppPurchasingServiceEvents* listener)
{
    if (listener != nullptr && std::find(m_listeners.begin(), m_listeners.end(), listener) == m_listeners.end())
        m_listeners.push_back(listener);
}

void CInAppPurchasingService::removeEventsListener(IInAppPurchasingServiceEvents* listener)
{
    const auto found = std::find(m_listeners.begin(), m_listeners.end(), listener);
    if (found != m_listeners.end())
        m_listeners.erase(found);
}

CStringUtf8 CInAppPurchasingService::tr(const CStringUtf8& key) const
{
    return m_host.getText(key);
}

CStringUtf8 CInAppPurchasingService::replyError(const CWebServicesDataItem& reply) const
{
    // A reply that fails without saying why (no "errors", or a list that is
    // no array) still tells the player that the step failed.
    const CStringUtf8 text = replyErrorText(reply);
    return text.empty() ? tr(kOperationFailedKey) : text;
}

void CInAppPurchasingService::loadPendingPurchases()
{
    std::vector<CInAppPendingPurchase>& purchases = inAppPendingPurchases();
    purchases.clear();
    CSettingsSession session = openSettings();
    const CStringUtf8 text = settingsGetString(session, kPendingPurchasesKey);
    closeSettings(session);
    purchases = parsePendingPurchases(text);
}

void CInAppPurchasingService::savePendingPurchases()
{
    CSettingsSession session = openSettings();
    settingsSetString(session, kPendingPurchasesKey, pendingPurchasesText(inAppPendingPurchases()));
    closeSettings(session);
}

void CInAppPurchasingService::resetProducts()
{
    if (m_loading)
        return;
    m_loading = true;
    m_loaded = false;
    m_products.clear();
    m_storeLookups.clear();
    m_store.requestProducts();
}

void CInAppPurchasingService::requestProducts()
{
    const int type = productsRequestType();
    if (findRequest(type) != inAppPendingRequests().end())
        return;

    const std::vector<IInAppPurchasingServiceEvents*> listeners = m_listeners;
    for (IInAppPurchasingServiceEvents* listener : listeners)
        listener->wantsProductsReply(this);

    if (!m_loaded)
        resetProducts();

    const WebServiceSendResult sent =
        m_requestor.sendRequest(static_cast<WebServiceRequestType>(type), CWebServicesDataItem(), 0, 0);
    if (sent.m_requestId == 0) {
        productsDidFinish(false, sent.m_error);
        return;
    }
    CInAppPendingRequest request;
    request.requestType = type;
    request.requestId = sent.m_requestId;
    inAppPendingRequests().push_back(request);

    // A list nobody answers ends with a time-out; its late reply finds no
    // pending request and is ignored.
    const std::uint32_t requestId = sent.m_requestId;
    m_productsTimer->start(kProductsTimeout, [this, requestId] { onProductsTimeout(requestId); });
}

void CInAppPurchasingService::onProductsTimeout(std::uint32_t requestId)
{
    TRequests& requests = inAppPendingRequests();
    const int type = productsRequestType();
    const auto found = std::find_if(requests.begin(), requests.end(), [&](const CInAppPendingRequest& request) {
        return request.requestType == type && request.requestId == requestId;
    });
    if (found == requests.end())
        return;
    requests.erase(found);
    QAL_LOG_INFO(serviceLogger(), "Product list request timed out");
    productsDidFinish(false, tr(kTimeoutKey));
}

void CInAppPurchasingService::finishProductsRequest()
{
    m_productsTimer->stop();
    const auto found = findRequest(productsRequestType());
    if (found != inAppPendingRequests().end())
        inAppPendingRequests().erase(found);
}

void CInAppPurchasingService::webServiceRequestDidFinish(CWebServicesRequestor* /*requestor*/,
                                                         WebServiceRequestType type, unsigned int requestId,
                                                         bool succeeded, CWebServicesDataItem& reply)
{
    if (type == productsRequestType())
        onProductsReply(succeeded, reply);
    else if (type == verificationRequestType())
        onVerificationReply(requestId, succeeded, reply);
}

void CInAppPurchasingService::onProductsReply(bool succeeded, CWebServicesDataItem& reply)
{
    if (findRequest(productsRequestType()) == inAppPendingRequests().end())
        return;
    if (!succeeded) {
        finishProductsRequest();
        productsDidFinish(false, replyError(reply));
        return;
    }

    const std::vector<std::shared_ptr<CInAppPurchasingProduct>> old = std::move(m_products);
    m_products.clear();
    if (const CWebServicesDataItem* data = reply.child("data")) {
        if (const CWebServicesDataItem* list = data->child("products")) {
            for (const auto& [key, entry] : list->children()) {
                if (std::shared_ptr<CInAppPurchasingProduct> product = readProduct(entry, old))
                    m_products.push_back(std::move(product));
            }
        }
    }

    if (m_loading) {
        checkProductsReady();
        return;
    }
    // A list asked for while the offer was already loaded replaces it and
    // completes at once: no store lookup is open.
    finishProductsRequest();
    productsDidFinish(true, CStringUtf8());
}

std::shared_ptr<CInAppPurchasingProduct> CInAppPurchasingService::readProduct(
    const CWebServicesDataItem& entry, const std::vector<std::shared_ptr<CInAppPurchasingProduct>>& old)
{
    const CWebServicesDataItem* attributes = entry.child("attributes");
    if (attributes == nullptr)
        return nullptr;
    auto product = std::make_shared<CInAppPurchasingProduct>();
    product->m_id = entry.getUInt("id");
    product->m_storeProductId = attributes->getString("store-product-id");
    product->m_name = attributes->getString("name");
    product->m_description = attributes->getString("description");
    product->m_price = attributes->getString("price");

    // Without a price of its own, a product whose name starts with an amount
    // ("5000 chips") shows that amount; any other name shows no price.
    std::int64_t amount = 0;
    if (product->price().empty() && amountOfTitle(product->title(), amount))
        product->m_price = m_host.formatStoreAmount(amount);

    const auto previous =
        std::find_if(old.begin(), old.end(), [&](const auto& item) { return item->m_id == product->m_id; });
    if (previous != old.end() && (*previous)->m_storeProductId == product->m_storeProductId
        && (*previous)->m_storeProduct)
        product->m_storeProduct = (*previous)->m_storeProduct;
    return product;
}

void CInAppPurchasingService::checkProductsReady()
{
    if (!m_loading || !m_storeLookups.empty())
        return;
    finishProductsRequest();
    m_loading = false;
    m_loaded = true;
    productsDidFinish(true, CStringUtf8());
}

void CInAppPurchasingService::productsDidFinish(bool succeeded, const CStringUtf8& text)
{
    const std::vector<IInAppPurchasingServiceEvents*> listeners = m_listeners;
    for (IInAppPurchasingServiceEvents* listener : listeners)
        listener->productsRequestDidFinish(this, succeeded, text);
    if (!succeeded)
        m_host.showErrorMessage(
            qal::base::formatText(tr("common-string.in-app-store.error-requesting-products"), tr(text)));
}

void CInAppPurchasingService::InAppProductRegistered(CInAppStore* store, const std::shared_ptr<CInAppProduct>& product)
{
    if (store != &m_store || !product)
        return;
    const CStringUtf8 storeId = product->productId();
    qDebug().nospace().noquote() << "InAppProductRegistered: " << storeId.c_str();
    const auto offered = finishStoreLookup(storeId);
    if (offered != m_products.end()) {
        qDebug().nospace().noquote() << "InAppProductRegistered: " << (*offered)->m_id
                                     << " (success of searching internal product)";
        (*offered)->m_storeProduct = product;
    }
    checkProductsReady();
}

void CInAppPurchasingService::InAppProductNotExists(CInAppStore* store, const CStringUtf8& productId)
{
    if (store != &m_store)
        return;
    qDebug().nospace().noquote() << "InAppProductNotExists: " << productId.c_str();
    const auto offered = finishStoreLookup(productId);
    if (offered != m_products.end()) {
        qDebug().nospace().noquote() << "InAppProductNotExists: " << (*offered)->m_id
                                     << " (success of searching internal product)";
        m_products.erase(offered);
    }
    checkProductsReady();
}

CInAppPurchasingService::Products::iterator
CInAppPurchasingService::finishStoreLookup(const CStringUtf8& storeProductId)
{
    const auto lookup = std::find_if(m_storeLookups.begin(), m_storeLookups.end(),
                                     [&](const auto& item) { return item->m_storeProductId == storeProductId; });
    if (lookup == m_storeLookups.end())
        return m_products.end();
    const std::uint32_t id = (*lookup)->m_id;
    m_storeLookups.erase(lookup);
    return std::find_if(m_products.begin(), m_products.end(), [id](const auto& item) { return item->m_id == id; });
}

void CInAppPurchasingService::requestProductPurchase(const std::shared_ptr<CInAppPurchasingProduct>& product,
                                                     std::uint32_t clubId)
{
    if (!((!m_isClubsService && clubId == 0) || (m_isClubsService && clubId != 0)))
        failAssertion("InAppPurchasingService.cpp",
                      "!m_isClubsService && clubId == NO_OBJECT_ID || m_isClubsService && clubId != NO_OBJECT_ID");
    const CStringUtf8 storeId = product ? product->m_storeProductId : CStringUtf8();
    TRequests& requests = inAppPendingRequests();
    const int type = verificationRequestType();
    if (std::any_of(requests.begin(), requests.end(), [&](const CInAppPendingRequest& request) {
            return request.requestType == type && request.productId == storeId;
        }))
        return;

    const std::vector<IInAppPurchasingServiceEvents*> listeners = m_listeners;
    for (IInAppPurchasingServiceEvents* listener : listeners)
        listener->wantsPurchaseReply(this, product.get());

    // The platform store of this client sells nothing.
    purchaseDidFinish(product, clubId, false, kNotImplemented);
}

void CInAppPurchasingService::InAppPurchaseResponse(CInAppStore* store,
                                                    const std::shared_ptr<CInAppTransaction>& transaction)
{
    if (store != &m_store || !transaction)
        return;
    const CStringUtf8 productId = transaction->productId();
    const int state = transaction->state();
    QAL_LOG_INFO(serviceLogger(),
                 qal::base::concat(
                     qal::base::concat(qal::base::concat("InAppPurchaseResponse: product: ", productId), ", status: "),
                     CStringUtf8::fromInt32(state)));
    if (state == CInAppTransaction::kFailed) {
        std::uint32_t clubId = 0;
        const auto pending = findUnsentVerification(verificationRequestType(), productId);
        if (pending != inAppPendingRequests().end()) {
            clubId = pending->clubId;
            inAppPendingRequests().erase(pending);
        }
        purchaseDidFinish(productOfStoreId(productId), clubId, false, transaction->failureReasonKey());
    } else if (state == CInAppTransaction::kPurchased) {
        QAL_LOG_INFO(serviceLogger(), qal::base::concat("InAppPurchaseResponse: add for verification, order ID: ",
                                                        transaction->transactionId()));
        verifyTransaction(transaction);
    }
}

void CInAppPurchasingService::verifyTransaction(const std::shared_ptr<CInAppTransaction>& transaction)
{
    const CStringUtf8 productId = transaction->productId();
    TRequests& requests = inAppPendingRequests();
    auto pending = findUnsentVerification(wsrClubsAppStoreTransactionVerify, productId);
    if (pending != requests.end() && !m_isClubsService)
        return;
    if (!m_isClubsService)
        pending = findUnsentVerification(wsrAppStoreTransactionVerify, productId);

    std::uint32_t clubId = 0;
    if (pending != requests.end()) {
        clubId = pending->clubId;
    } else {
        const std::vector<CInAppPendingPurchase>& purchases = inAppPendingPurchases();
        const auto purchase = std::find_if(purchases.begin(), purchases.end(), [&](const CInAppPendingPurchase& item) {
            return item.productId == productId && item.clubId != 0;
        });
        if (purchase != purchases.end())
            clubId = purchase->clubId;
    }
    if ((clubId != 0) != m_isClubsService)
        return;

    if (pending == requests.end()) {
        CInAppPendingRequest request;
        request.productId = productId;
        request.requestType = verificationRequestType();
        request.clubId = m_isClubsService ? clubId : 0;
        requests.push_back(request);
        pending = requests.end() - 1;
    }
    pending->transactionId = transaction->transactionId();

    CWebServicesDataItem params;
    params.set("productId", productId);
    if (m_isClubsService)
        params.set("clubId", CStringUtf8::fromUInt32(clubId));
    params.set("receiptData", transaction->receiptData());
    // The entry is found again by its place once the request is handed over.
    const std::size_t index = static_cast<std::size_t>(pending - requests.begin());
    const WebServiceSendResult sent =
        m_requestor.sendRequest(static_cast<WebServiceRequestType>(verificationRequestType()), params, 0, 0);
    TRequests& after = inAppPendingRequests();
    if (index >= after.size())
        return;
    if (sent.m_requestId != 0) {
        after[index].requestId = sent.m_requestId;
        return;
    }
    after.erase(after.begin() + static_cast<std::ptrdiff_t>(index));
    purchaseDidFinish(productOfStoreId(productId), clubId, false, sent.m_error);
}

void CInAppPurchasingService::onVerificationReply(unsigned int requestId, bool succeeded, CWebServicesDataItem& reply)
{
    TRequests& requests = inAppPendingRequests();
    const int type = verificationRequestType();
    const auto pending = std::find_if(requests.begin(), requests.end(), [&](const CInAppPendingRequest& request) {
        return request.requestType == type && request.requestId == requestId;
    });
    if (pending == requests.end())
        return;
    const CInAppPendingRequest request = *pending;
    requests.erase(pending);

    CStringUtf8 errorText;
    if (succeeded) {
        // The transaction this verification was sent for, not another one of
        // the same product that the store also holds.
        std::shared_ptr<CInAppTransaction> transaction = m_store.transaction(request.transactionId);
        if (transaction && transaction->productId() == request.productId)
            m_store.finalizeTransaction(transaction);
    } else {
        errorText = replyError(reply);
    }
    purchaseDidFinish(productOfStoreId(request.productId), request.clubId, succeeded, errorText);
}

void CInAppPurchasingService::purchaseDidFinish(const std::shared_ptr<CInAppPurchasingProduct>& product,
                                                std::uint32_t clubId, bool succeeded, const CStringUtf8& errorText)
{
    if (product) {
        std::vector<CInAppPendingPurchase>& purchases = inAppPendingPurchases();
        const auto found = std::find_if(purchases.begin(), purchases.end(), [&](const CInAppPendingPurchase& item) {
            return item.productId == product->m_storeProductId && item.clubId == clubId;
        });
        if (found != purchases.end()) {
            purchases.erase(found);
            savePendingPurchases();
        }
    }

    const std::vector<IInAppPurchasingServiceEvents*> listeners = m_listeners;
    for (IInAppPurchasingServiceEvents* listener : listeners)
        listener->purchaseDidFinish(this, product.get(), succeeded, errorText);

    const common::CVivorConfiguration& configuration = common::CVivorConfiguration::instance();
    if (succeeded) {
        // A purchase that went through is no failure: neither analytics
        // exception nor application-failure event is sent for it.
        const CStringUtf8 text =
            product ? qal::base::formatText(tr("common-string.in-app-store.product-purchased"), product->title())
                    : tr("common-string.in-app-store.unknown-product-purchased");
        m_host.showInformationMessage(text);
        return;
    }
    if (!product || errorText.empty())
        return;
    const CStringUtf8 failure = tr("common-string.in-app-store.error-purchasing-product");
    m_host.showErrorMessage(qal::base::formatText(failure, product->title(), tr(errorText)));
    if (configuration.m_useGoogleAnalytics)
        m_host.reportAnalyticsException(failure, false);
    if (configuration.m_useWebengage)
        m_host.reportApplicationFailure(failure);
}

std::shared_ptr<CInAppPurchasingProduct> CInAppPurchasingService::productOfStoreId(
    const CStringUtf8& storeProductId) const
{
    const auto found = std::find_if(m_products.begin(), m_products.end(),
                                    [&](const auto& item) { return item->m_storeProductId == storeProductId; });
    return found != m_products.end() ? *found : nullptr;
}

} // namespace Vivor::cc
