#include "core/store/InAppStore.h"

#include "base/logging/Logger.h"
#include "core/store/InAppStorePlaceholder.h"

#include <algorithm>

using qal::base::CStringUtf8;

namespace Vivor::cc {

namespace {

qal::base::logging::CLogger& storeLogger()
{
    static qal::base::logging::CLogger logger("CC.InAppStore");
    return logger;
}

// The process-wide store exists before the program's entry runs.
[[maybe_unused]] const CInAppStore& s_processStore = CInAppStore::instance();

} // namespace

void CPlaceholderInAppStoreBinding::requestProducts(CInAppStore& /*store*/)
{
}

CInAppStore::CInAppStore(std::unique_ptr<IInAppStoreBinding> binding)
    : m_binding(binding ? std::move(binding) : std::make_unique<CPlaceholderInAppStoreBinding>())
{
}

CInAppStore::~CInAppStore() = default;

CInAppStore& CInAppStore::instance()
{
    static CInAppStore store;
    return store;
}

void CInAppStore::addEventsListener(IInAppStoreEvents* listener)
{
    if (listener != nullptr && std::find(m_listeners.begin(), m_listeners.end(), listener) == m_listeners.end())
        m_listeners.push_back(listener);
}

void CInAppStore::removeEventsListener(IInAppStoreEvents* listener)
{
    const auto found = std::find(m_listeners.begin(), m_listeners.end(), listener);
    if (found != m_listeners.end())
        m_listeners.erase(found);
}

void CInAppStore::requestProducts()
{
    m_binding->requestProducts(*this);
}

void CInAppStore::notifyProductRegistered(const std::shared_ptr<CInAppProduct>& product)
{
    const std::vector<IInAppStoreEvents*> listeners = m_listeners;
    for (IInAppStoreEvents* listener : listeners)
        listener->InAppProductRegistered(this, product);
}

void CInAppStore::notifyProductNotExists(const CStringUtf8& productId)
{
    const std::vector<IInAppStoreEvents*> listeners = m_listeners;
    for (IInAppStoreEvents* listener : listeners)
        listener->InAppProductNotExists(this, productId);
}

void CInAppStore::generatePurchaseResponseEvent(const std::shared_ptr<CInAppTransaction>& transaction)
{
    if (!transaction)
        return;
    const int state = transaction->state();
    QAL_LOG_INFO(storeLogger(),
                 qal::base::concat("CInAppStore::generatePurchaseResponseEvent: ", CStringUtf8::fromInt32(state)));
    if (state == CInAppTransaction::kNoState) {
        QAL_LOG_INFO(storeLogger(),
                     "CInAppStore::generatePurchaseResponseEvent: finalize the trans with unknown status");
        transaction->finish();
        return;
    }
    if (state == CInAppTransaction::kPurchased) {
        const CStringUtf8 id = transaction->transactionId();
        QAL_LOG_INFO(storeLogger(), qal::base::concat("CInAppStore::generatePurchaseResponseEvent: add trans ID ", id));
        m_transactions[id] = transaction;
    }

    const std::vector<IInAppStoreEvents*> listeners = m_listeners;
    for (IInAppStoreEvents* listener : listeners)
        listener->InAppPurchaseResponse(this, transaction);

    if (state != CInAppTransaction::kPurchased) {
        QAL_LOG_INFO(storeLogger(), "CInAppStore::generatePurchaseResponseEvent: finalize the trans");
        finalizeTransaction(transaction);
    }
}

std::shared_ptr<CInAppTransaction> CInAppStore::findTransaction(const CStringUtf8& productId) const
{
    for (const auto& [id, transaction] : m_transactions)
        if (transaction->productId() == productId)
            return transaction;
    return nullptr;
}

std::shared_ptr<CInAppTransaction> CInAppStore::transaction(const CStringUtf8& transactionId) const
{
    const auto found = m_transactions.find(transactionId);
    return found != m_transactions.end() ? found->second : nullptr;
}

bool CInAppStore::removeTransaction(const CStringUtf8& transactionId)
{
    return m_transactions.erase(transactionId) != 0;
}

void CInAppStore::finalizeTransaction(const std::shared_ptr<CInAppTransaction>& transaction)
{
    if (!transaction)
        return;
    const CStringUtf8 id = transaction->transactionId();
    QAL_LOG_INFO(storeLogger(), qal::base::concat("CInAppStore::finalizeTransaction: ", id));
    removeTransaction(id);
    transaction->finish();
}

} // namespace Vivor::cc
