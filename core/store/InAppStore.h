#pragma once

// The client's side of the platform's in-app store: the store's products and
// its purchased transactions that wait to be finished, and the listeners
// (the purchasing services) that hear what the store reports. A platform
// binding talks to the real store and reports through the entry points
// notifyProductRegistered, notifyProductNotExists and
// generatePurchaseResponseEvent; this client has only the placeholder binding,
// which looks nothing up and reports nothing.
//
// GUI thread only; no locks.

#include "base/strings/StringUtf8.h"

#include <QObject>

#include <map>
#include <memory>
#include <vector>

namespace Vivor::cc {

class CInAppStore;

// A product of the platform store.
class CInAppProduct
{
public:
    virtual ~CInAppProduct() = default;
    virtual qal::base::CStringUtf8 productId() const = 0;
    virtual qal::base::CStringUtf8 title() const = 0;
    virtual qal::base::CStringUtf8 description() const = 0;
    // The store's price text, already formatted with its currency.
    virtual qal::base::CStringUtf8 price() const = 0;
};

// A purchase transaction of the platform store.
class CInAppTransaction
{
public:
    enum State {
        kNoState = 0,
        kPurchased = 1,
        kFailed = 2,
    };

    virtual ~CInAppTransaction() = default;
    virtual qal::base::CStringUtf8 productId() const = 0;
    // The store's order id; the key of the store's open transactions.
    virtual qal::base::CStringUtf8 transactionId() const = 0;
    virtual int state() const = 0;
    // A text key that says why a failed purchase failed.
    virtual qal::base::CStringUtf8 failureReasonKey() const = 0;
    // The receipt the web API verifies, as the store gives it.
    virtual qal::base::CStringUtf8 receiptData() const = 0;
    // Tells the platform store that the client is done with the transaction.
    virtual void finish() = 0;
};

class IInAppStoreEvents
{
public:
    virtual void InAppProductRegistered(CInAppStore* store, const std::shared_ptr<CInAppProduct>& product) = 0;
    virtual void InAppProductNotExists(CInAppStore* store, const qal::base::CStringUtf8& productId) = 0;
    virtual void InAppPurchaseResponse(CInAppStore* store, const std::shared_ptr<CInAppTransaction>& transaction) = 0;

protected:
    // Listeners are never deleted through this interface.
    ~IInAppStoreEvents() = default;
};

// What the store asks of the platform.
class IInAppStoreBinding
{
public:
    virtual ~IInAppStoreBinding() = default;
    // Looks the store's products up again; the answers come later through the
    // store's entry points.
    virtual void requestProducts(CInAppStore& store) = 0;
};

class CInAppStore : public QObject
{
public:
    // A store over the placeholder binding when none is given.
    explicit CInAppStore(std::unique_ptr<IInAppStoreBinding> binding = nullptr);
    ~CInAppStore() override;

    CInAppStore(const CInAppStore&) = delete;
    CInAppStore& operator=(const CInAppStore&) = delete;

    // The process-wide store the purchasing services use.
    static CInAppStore& instance();

    // Null and listed listeners are ignored; removal keeps the others' order.
    void addEventsListener(IInAppStoreEvents* listener);
    void removeEventsListener(IInAppStoreEvents* listener);

    void requestProducts();

    // Entry points of the platform binding.
    void notifyProductRegistered(const std::shared_ptr<CInAppProduct>& product);
    void notifyProductNotExists(const qal::base::CStringUtf8& productId);
    void generatePurchaseResponseEvent(const std::shared_ptr<CInAppTransaction>& transaction);

    // The first stored transaction of the product, in the map's order; null when none.
    std::shared_ptr<CInAppTransaction> findTransaction(const qal::base::CStringUtf8& productId) const;
    // The stored transaction of that id; null when none.
    std::shared_ptr<CInAppTransaction> transaction(const qal::base::CStringUtf8& transactionId) const;
    bool removeTransaction(const qal::base::CStringUtf8& transactionId);
    // Drops the transaction from the open ones and finishes it in the platform store.
    void finalizeTransaction(const std::shared_ptr<CInAppTransaction>& transaction);

    const std::vector<std::shared_ptr<CInAppProduct>>& products() const noexcept { return m_products; }
    std::size_t transactionsCount() const noexcept { return m_transactions.size(); }

private:
    std::unique_ptr<IInAppStoreBinding> m_binding;
    std::vector<IInAppStoreEvents*> m_listeners;
    std::vector<std::shared_ptr<CInAppProduct>> m_products;
    std::map<qal::base::CStringUtf8, std::shared_ptr<CInAppTransaction>> m_transactions;
};

} // namespace Vivor::cc
