#include "core/store/InAppStore.h"
#include "core/store/InAppStorePlaceholder.h"

#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace Vivor::cc;
using qal::base::CStringUtf8;

namespace inappstoretest {
namespace {

std::string str(const CStringUtf8& text)
{
    return std::string(text.c_str(), text.size());
}

class CTestTransaction : public CInAppTransaction
{
public:
    CTestTransaction(const char* productId, const char* transactionId, int state)
        : m_productId(productId), m_transactionId(transactionId), m_state(state)
    {
    }
    CStringUtf8 productId() const override { return m_productId; }
    CStringUtf8 transactionId() const override { return m_transactionId; }
    int state() const override { return m_state; }
    CStringUtf8 failureReasonKey() const override { return "reason.key"; }
    CStringUtf8 receiptData() const override { return "receipt"; }
    void finish() override { ++m_finished; }

    CStringUtf8 m_productId;
    CStringUtf8 m_transactionId;
    int m_state;
    int m_finished = 0;
};

class CRecordingListener : public IInAppStoreEvents
{
public:
    explicit CRecordingListener(std::string name, std::vector<std::string>& log) : m_name(std::move(name)), m_log(log)
    {
    }

    void InAppProductRegistered(CInAppStore*, const std::shared_ptr<CInAppProduct>& product) override
    {
        m_log.push_back(m_name + " registered " + str(product->productId()));
        if (m_onEvent)
            m_onEvent();
    }
    void InAppProductNotExists(CInAppStore*, const CStringUtf8& productId) override
    {
        m_log.push_back(m_name + " missing " + str(productId));
        if (m_onEvent)
            m_onEvent();
    }
    void InAppPurchaseResponse(CInAppStore* store, const std::shared_ptr<CInAppTransaction>& transaction) override
    {
        // What the store holds while the listener is told.
        m_log.push_back(m_name + " purchase " + str(transaction->transactionId()) + " stored "
                        + std::to_string(store->transactionsCount()));
        if (m_onEvent)
            m_onEvent();
    }

    std::string m_name;
    std::vector<std::string>& m_log;
    std::function<void()> m_onEvent;
};

class CCountingBinding : public IInAppStoreBinding
{
public:
    explicit CCountingBinding(int& count) : m_count(count) {}
    void requestProducts(CInAppStore&) override { ++m_count; }
    int& m_count;
};

TEST(InAppStoreTest, TransactionStatesDecideWhatIsStoredToldAndFinished)
{
    struct Row
    {
        const char* name;
        int state;
        bool stored;
        bool told;
        int finished;
    };
    const Row rows[] = {
        {"no state: finished at once, never stored nor told", 0, false, false, 1},
        {"purchased: told and kept until finalised", 1, true, true, 0},
        {"failed: told, then finished", 2, false, true, 1},
        {"any later state: as failed", 7, false, true, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        std::vector<std::string> log;
        CRecordingListener listener("a", log);
        CInAppStore store;
        store.addEventsListener(&listener);
        auto transaction = std::make_shared<CTestTransaction>("gold", "order-1", row.state);
        store.generatePurchaseResponseEvent(transaction);
        EXPECT_EQ(row.stored, store.findTransaction("gold") == transaction);
        EXPECT_EQ(row.stored ? 1u : 0u, store.transactionsCount());
        EXPECT_EQ(row.told ? std::vector<std::string>{row.stored ? "a purchase order-1 stored 1"
                                                                 : "a purchase order-1 stored 0"}
                           : std::vector<std::string>{},
                  log);
        EXPECT_EQ(row.finished, transaction->m_finished);
    }
}

TEST(InAppStoreTest, SecondReportOfTheSameIdReplacesTheStoredTransaction)
{
    CInAppStore store;
    auto first = std::make_shared<CTestTransaction>("gold", "order-1", 1);
    auto second = std::make_shared<CTestTransaction>("gold", "order-1", 1);
    store.generatePurchaseResponseEvent(first);
    store.generatePurchaseResponseEvent(second);
    EXPECT_EQ(1u, store.transactionsCount());
    EXPECT_EQ(second, store.transaction("order-1"));
    EXPECT_EQ(second, store.findTransaction("gold"));
}

TEST(InAppStoreTest, FinalizeRemovesAndFinishesAndLogs)
{
    qal::test::CLogCapture::configureAll();
    qal::test::CLogCapture::clear();
    CInAppStore store;
    auto transaction = std::make_shared<CTestTransaction>("gold", "order-9", 1);
    store.generatePurchaseResponseEvent(transaction);
    store.finalizeTransaction(transaction);
    store.finalizeTransaction(nullptr);
    EXPECT_EQ(0u, store.transactionsCount());
    EXPECT_EQ(1, transaction->m_finished);
    EXPECT_FALSE(store.removeTransaction("order-9"));
    // Finalising a transaction the store no longer holds still finishes it.
    store.finalizeTransaction(transaction);
    EXPECT_EQ(2, transaction->m_finished);
    const std::vector<std::string> expected = {
        "CInAppStore::generatePurchaseResponseEvent: 1",
        "CInAppStore::generatePurchaseResponseEvent: add trans ID order-9",
        "CInAppStore::finalizeTransaction: order-9",
        "CInAppStore::finalizeTransaction: order-9",
    };
    EXPECT_EQ(expected, qal::test::CLogCapture::messages("CC.InAppStore"));
}

TEST(InAppStoreTest, FindTransactionTakesTheFirstOfTheProductInMapOrder)
{
    CInAppStore store;
    auto later = std::make_shared<CTestTransaction>("gold", "order-b", 1);
    auto earlier = std::make_shared<CTestTransaction>("gold", "order-a", 1);
    store.generatePurchaseResponseEvent(later);
    store.generatePurchaseResponseEvent(earlier);
    store.generatePurchaseResponseEvent(std::make_shared<CTestTransaction>("silver", "order-0", 1));
    EXPECT_EQ(earlier, store.findTransaction("gold"));
    EXPECT_EQ(nullptr, store.findTransaction("Gold"));
}

TEST(InAppStoreTest, ListenerRemovingItselfDoesNotStopTheOthers)
{
    std::vector<std::string> log;
    CRecordingListener first("first", log);
    CRecordingListener second("second", log);
    CRecordingListener third("third", log);
    CInAppStore store;
    store.addEventsListener(&first);
    store.addEventsListener(&second);
    store.addEventsListener(&second);
    store.addEventsListener(nullptr);
    store.addEventsListener(&third);
    // The first removes itself and the third; a listener added meanwhile waits for the next report.
    CRecordingListener late("late", log);
    first.m_onEvent = [&] {
        store.removeEventsListener(&first);
        store.removeEventsListener(&third);
        store.addEventsListener(&late);
    };
    store.notifyProductNotExists("gold");
    store.notifyProductNotExists("silver");
    const std::vector<std::string> expected = {"first missing gold", "second missing gold", "third missing gold",
                                               "second missing silver", "late missing silver"};
    EXPECT_EQ(expected, log);
}

TEST(InAppStoreTest, ProductsAreAskedOfTheBindingAndReachTheListeners)
{
    int asked = 0;
    CInAppStore store(std::make_unique<CCountingBinding>(asked));
    std::vector<std::string> log;
    CRecordingListener listener("a", log);
    store.addEventsListener(&listener);
    store.requestProducts();
    EXPECT_EQ(1, asked);
    store.notifyProductRegistered(std::make_shared<CPlaceholderInAppProduct>());
    EXPECT_EQ(std::vector<std::string>{"a registered android.test.purchased"}, log);
}

TEST(InAppStoreTest, PlaceholderFindsNothingAndAnswersFixedTexts)
{
    // The process-wide store runs on the placeholder: asking finds nothing.
    std::vector<std::string> log;
    CRecordingListener listener("a", log);
    CInAppStore& store = CInAppStore::instance();
    EXPECT_EQ(&store, &CInAppStore::instance());
    store.addEventsListener(&listener);
    store.requestProducts();
    store.removeEventsListener(&listener);
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(store.products().empty());

    const CPlaceholderInAppProduct product;
    EXPECT_EQ("android.test.purchased|75M|description|$10", str(product.productId()) + "|" + str(product.title()) + "|"
                                                                + str(product.description()) + "|"
                                                                + str(product.price()));
    CPlaceholderInAppTransaction transaction;
    transaction.finish();
    EXPECT_EQ("product.purchased|order-1234567890|1|common-string.in-app-transaction.failure-reason.error-occurred|{}",
              str(transaction.productId()) + "|" + str(transaction.transactionId()) + "|"
                  + std::to_string(transaction.state()) + "|" + str(transaction.failureReasonKey()) + "|"
                  + str(transaction.receiptData()));
}

} // namespace
} // namespace inappstoretest
