#include "core/store/InAppPurchasingService.h"

#include "config/common/VivorConfiguration.h"
#include "core/settings/SettingsSession.h"
#include "core/store/InAppPendingLists.h"
#include "core/store/InAppPurchasingHost.h"

#include "StoreTestSupport.h"

#include <gtest/gtest.h>

#include <QUrlQuery>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

using namespace Vivor::cc;
using qal::base::CStringUtf8;
using storetestsupport::str;

namespace inapppurchasingservicetest {
namespace {

class CRecordingHost : public IInAppPurchasingHost
{
public:
    explicit CRecordingHost(IWebServicesHost& texts) : m_texts(texts) {}

    CStringUtf8 getText(const CStringUtf8& key) override { return m_texts.getText(key); }
    void showInformationMessage(const CStringUtf8& text) override { m_events.push_back("info: " + str(text)); }
    void showErrorMessage(const CStringUtf8& text) override { m_events.push_back("error: " + str(text)); }
    void reportAnalyticsException(const CStringUtf8& text, bool fatal) override
    {
        m_events.push_back("analytics: " + str(text) + (fatal ? " fatal" : ""));
    }
    void reportApplicationFailure(const CStringUtf8& text) override
    {
        m_events.push_back("Application_Failure: " + str(text));
    }
    // Money 'R' in the display money type, as the tests' data model would show it.
    CStringUtf8 formatStoreAmount(std::int64_t amount) override { return CStringUtf8("R$" + std::to_string(amount)); }

    IWebServicesHost& m_texts;
    std::vector<std::string> m_events;
};

class CRecordingListener : public IInAppPurchasingServiceEvents
{
public:
    bool wantsProductsReply(CInAppPurchasingService*) override
    {
        m_events.push_back("wants products");
        return true;
    }
    void productsRequestDidFinish(CInAppPurchasingService*, bool succeeded, const CStringUtf8& errorText) override
    {
        m_events.push_back(std::string("products ") + (succeeded ? "ok" : "failed") + " [" + str(errorText) + "]");
    }
    bool wantsPurchaseReply(CInAppPurchasingService*, CInAppPurchasingProduct* product) override
    {
        m_events.push_back("wants purchase " + (product ? str(product->title()) : std::string("-")));
        return true;
    }
    void purchaseDidFinish(CInAppPurchasingService*, CInAppPurchasingProduct* product, bool succeeded,
                           const CStringUtf8& errorText) override
    {
        m_events.push_back("purchase " + (product ? str(product->title()) : std::string("-")) + " "
                           + (succeeded ? "ok" : "failed") + " [" + str(errorText) + "]");
    }

    std::vector<std::string> m_events;
};

class CTestTransaction : public CInAppTransaction
{
public:
    CTestTransaction(const char* productId, const char* transactionId, int state = kPurchased)
        : m_productId(productId), m_transactionId(transactionId), m_state(state)
    {
    }
    CStringUtf8 productId() const override { return m_productId; }
    CStringUtf8 transactionId() const override { return m_transactionId; }
    int state() const override { return m_state; }
    CStringUtf8 failureReasonKey() const override { return "The card was declined"; }
    CStringUtf8 receiptData() const override { return CStringUtf8(std::string("receipt of ") + str(m_transactionId)); }
    void finish() override { ++m_finished; }

    CStringUtf8 m_productId;
    CStringUtf8 m_transactionId;
    int m_state;
    int m_finished = 0;
};

class CCountingBinding : public IInAppStoreBinding
{
public:
    explicit CCountingBinding(int& count) : m_count(count) {}
    void requestProducts(CInAppStore&) override { ++m_count; }
    int& m_count;
};

const char* const kProductsPath = "/api/in-app-purchase/app-store/products";
const char* const kClubsProductsPath = "/api/clubs/in-app-purchase/app-store/products";
const char* const kVerifyPath = "/api/in-app-purchase/app-store/transaction/verify";

// Four products as the web API lists them: one priced, one whose name starts
// with an amount, one whose name does not, and one without attributes.
const char* const kOffer = R"({"data":[
  {"id":"1","attributes":{"store-product-id":"gold","name":"Gold","description":"A lot","price":"$4.99"}},
  {"id":"2","type":"products","attributes":{"store-product-id":"chips","name":"5000 chips","description":"Chips"}},
  {"id":"3","type":"products","attributes":{"store-product-id":"vip","name":"VIP pass","description":"Club"}},
  {"id":"4","type":"products"}
]})";

std::string offerText(const CInAppPurchasingService& service)
{
    std::string text;
    for (const auto& product : service.products())
        text += std::to_string(product->m_id) + ":" + str(product->m_storeProductId) + ":" + str(product->title()) + ":"
                + str(product->price()) + ";";
    return text;
}

std::string formValue(const qal::test::CTestWebServer::Request& request, const char* name)
{
    for (const auto& part : request.parts)
        if (part.name == name)
            return part.body.toStdString();
    return "<none>";
}

class InAppPurchasingServiceTest : public storetestsupport::CWebApiFixture
{
protected:
    void SetUp() override
    {
        CWebApiFixture::SetUp();
        inAppPendingRequests().clear();
        inAppPendingPurchases().clear();
        auto& configuration = Vivor::common::CVivorConfiguration::instance();
        m_savedAnalytics = configuration.m_useGoogleAnalytics;
        m_savedWebengage = configuration.m_useWebengage;
        m_store = std::make_unique<CInAppStore>(std::make_unique<CCountingBinding>(m_storeAsked));
    }

    void TearDown() override
    {
        m_clubs.reset();
        m_player.reset();
        auto& configuration = Vivor::common::CVivorConfiguration::instance();
        configuration.m_useGoogleAnalytics = m_savedAnalytics;
        configuration.m_useWebengage = m_savedWebengage;
        inAppPendingRequests().clear();
        inAppPendingPurchases().clear();
        m_store.reset();
        CWebApiFixture::TearDown();
    }

    std::unique_ptr<CInAppPurchasingService> makeService(bool clubs,
                                                         std::shared_ptr<storetestsupport::CManualTimer::CState> timer)
    {
        auto service = std::make_unique<CInAppPurchasingService>(clubs, *m_store, *m_requestor, m_serviceHost, [timer] {
            return std::make_unique<storetestsupport::CManualTimer>(timer);
        });
        service->addEventsListener(&m_listener);
        return service;
    }

    void makeServices()
    {
        m_player = makeService(false, m_playerTimer);
        m_clubs = makeService(true, m_clubsTimer);
    }

    bool waitForEvents(std::size_t count)
    {
        return waitUntil([&] { return m_listener.m_events.size() >= count; });
    }

    static void writePendingPurchases(const char* text)
    {
        CSettingsSession session = openSettings();
        settingsSetString(session, "PendingPurchases", text);
        closeSettings(session);
    }

    static std::string readPendingPurchases()
    {
        CSettingsSession session = openSettings();
        return str(settingsGetString(session, "PendingPurchases"));
    }

    // Loads the offer of the player store and waits for it.
    void loadOffer()
    {
        server().setRoute(kProductsPath, storetestsupport::jsonAnswer(kOffer));
        m_player->requestProducts();
        ASSERT_TRUE(waitUntil([&] { return m_player->isLoaded(); }));
        m_listener.m_events.clear();
        m_serviceHost.m_events.clear();
    }

    int m_storeAsked = 0;
    std::unique_ptr<CInAppStore> m_store;
    CRecordingHost m_serviceHost{m_host};
    CRecordingListener m_listener;
    std::shared_ptr<storetestsupport::CManualTimer::CState> m_playerTimer =
        std::make_shared<storetestsupport::CManualTimer::CState>();
    std::shared_ptr<storetestsupport::CManualTimer::CState> m_clubsTimer =
        std::make_shared<storetestsupport::CManualTimer::CState>();
    std::unique_ptr<CInAppPurchasingService> m_player;
    std::unique_ptr<CInAppPurchasingService> m_clubs;
    bool m_savedAnalytics = false;
    bool m_savedWebengage = false;
};

TEST_F(InAppPurchasingServiceTest, EachStoreLoadsItsOfferFromItsOwnList)
{
    struct Row
    {
        bool clubs;
        const char* path;
        int productsType;
        int verificationType;
    };
    const Row rows[] = {{false, kProductsPath, 13, 14}, {true, kClubsProductsPath, 15, 18}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.path);
        server().setRoute(row.path, storetestsupport::jsonAnswer(kOffer));
        const std::size_t before = server().requests().size();
        auto service = makeService(row.clubs, row.clubs ? m_clubsTimer : m_playerTimer);
        EXPECT_EQ(row.productsType, service->productsRequestType());
        EXPECT_EQ(row.verificationType, service->verificationRequestType());
        EXPECT_TRUE(service->isLoading());
        m_listener.m_events.clear();
        service->requestProducts();
        ASSERT_TRUE(waitForEvents(2));
        EXPECT_EQ((std::vector<std::string>{"wants products", "products ok []"}), m_listener.m_events);
        EXPECT_TRUE(service->isLoaded());
        EXPECT_FALSE(service->isLoading());
        // The priced product keeps its price, "5000 chips" shows 5000 of money 'R', "VIP pass" shows none,
        // the entry without attributes is left out.
        EXPECT_EQ("1:gold:Gold:$4.99;2:chips:5000 chips:R$5000;3:vip:VIP pass:;", offerText(*service));
        EXPECT_TRUE(inAppPendingRequests().empty());
        EXPECT_FALSE(m_playerTimer->active || m_clubsTimer->active);
        const auto requests = server().requests();
        ASSERT_EQ(before + 1, requests.size());
        EXPECT_EQ("GET", requests.back().method.toStdString());
        EXPECT_EQ(row.path, requests.back().path.toStdString());
        EXPECT_EQ("store-client", QUrlQuery(QString::fromLatin1(requests.back().query))
                                      .queryItemValue(QStringLiteral("clientId"))
                                      .toStdString());
        EXPECT_TRUE(m_serviceHost.m_events.empty());
    }
}

TEST_F(InAppPurchasingServiceTest, SecondRequestWhilePendingChangesNothing)
{
    makeServices();
    qal::test::CTestWebServer::Answer slow = storetestsupport::jsonAnswer(kOffer);
    slow.delayMs = 300;
    server().setRoute(kProductsPath, slow);
    m_player->requestProducts();
    m_player->requestProducts();
    EXPECT_EQ(std::vector<std::string>{"wants products"}, m_listener.m_events);
    ASSERT_TRUE(waitForEvents(2));
    testsupport::runEventsUntil([] { return false; }, 300);
    EXPECT_EQ((std::vector<std::string>{"wants products", "products ok []"}), m_listener.m_events);
    EXPECT_EQ(1u, server().requestsTo(kProductsPath).size());
}

TEST_F(InAppPurchasingServiceTest, RequestWhileLoadedCompletesWithTheNewList)
{
    makeServices();
    loadOffer();
    const int asked = m_storeAsked;
    server().setRoute(kProductsPath, storetestsupport::jsonAnswer(R"({"data":[
        {"id":"7","attributes":{"store-product-id":"ruby","name":"Ruby","price":"$1"}}]})"));
    m_player->requestProducts();
    ASSERT_TRUE(waitForEvents(2));
    EXPECT_EQ((std::vector<std::string>{"wants products", "products ok []"}), m_listener.m_events);
    EXPECT_EQ("7:ruby:Ruby:$1;", offerText(*m_player));
    EXPECT_TRUE(m_player->isLoaded());
    // No reset while loaded: the store is not asked again.
    EXPECT_EQ(asked, m_storeAsked);
    // The request is done, so the next one goes out.
    EXPECT_TRUE(inAppPendingRequests().empty());
    m_player->requestProducts();
    ASSERT_TRUE(waitForEvents(4));
    EXPECT_EQ(3u, server().requestsTo(kProductsPath).size());
}

TEST_F(InAppPurchasingServiceTest, ListNobodyAnswersEndsWithATimeOut)
{
    makeServices();
    server().setRoute(kProductsPath, storetestsupport::hangingAnswer());
    m_player->requestProducts();
    ASSERT_TRUE(server().waitForRequests(1));
    ASSERT_TRUE(m_playerTimer->active);
    EXPECT_EQ(CInAppPurchasingService::kProductsTimeout, m_playerTimer->timeout);
    EXPECT_FALSE(m_clubsTimer->active);
    ASSERT_TRUE(storetestsupport::fire(*m_playerTimer));
    EXPECT_EQ((std::vector<std::string>{"wants products", "products failed [No answer in time]"}), m_listener.m_events);
    EXPECT_EQ(
        std::vector<std::string>{"error: [common-string.in-app-store.error-requesting-products No answer in time]"},
        m_serviceHost.m_events);
    EXPECT_TRUE(inAppPendingRequests().empty());
    EXPECT_FALSE(m_player->isLoaded());

    // The list can be asked for again, and this time it comes.
    server().setRoute(kProductsPath, storetestsupport::jsonAnswer(kOffer));
    m_player->requestProducts();
    ASSERT_TRUE(waitForEvents(4));
    EXPECT_EQ("products ok []", m_listener.m_events.back());
    EXPECT_TRUE(m_player->isLoaded());
}

TEST_F(InAppPurchasingServiceTest, TimerOfAnAnsweredListDoesNothing)
{
    makeServices();
    loadOffer();
    EXPECT_FALSE(storetestsupport::fire(*m_playerTimer));
    // A stale time-out of an older request id finds nothing to end.
    ASSERT_TRUE(m_playerTimer->onTimeout);
    m_playerTimer->onTimeout();
    EXPECT_TRUE(m_listener.m_events.empty());
    EXPECT_TRUE(m_serviceHost.m_events.empty());
}

TEST_F(InAppPurchasingServiceTest, FailedListsTellTheirReason)
{
    struct Row
    {
        const char* name;
        qal::test::CTestWebServer::Answer answer;
        const char* text;
    };
    const Row rows[] = {
        {"errors of the web API",
         storetestsupport::jsonAnswer(R"({"errors":[{"detail":"Closed"},{"detail":"Later"}]})"), "Closed\nLater"},
        {"a list that is no array", storetestsupport::jsonAnswer(R"({"data":{"id":"1"}})"), "The operation failed"},
        {"no JSON at all", storetestsupport::jsonAnswer("<html>busy</html>"), "<html>busy</html>"},
    };
    makeServices();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        m_listener.m_events.clear();
        m_serviceHost.m_events.clear();
        server().setRoute(kProductsPath, row.answer);
        m_player->requestProducts();
        ASSERT_TRUE(waitForEvents(2));
        EXPECT_EQ(std::string("products failed [") + row.text + "]", m_listener.m_events.back());
        EXPECT_EQ(std::string("error: [common-string.in-app-store.error-requesting-products ") + row.text + "]",
                  m_serviceHost.m_events.back());
        EXPECT_TRUE(inAppPendingRequests().empty());
        EXPECT_FALSE(m_player->isLoaded());
        EXPECT_TRUE(m_player->isLoading());
    }
}

TEST_F(InAppPurchasingServiceTest, ListThatCannotBeSentFailsAtOnce)
{
    CWebServicesRequestor unconfigured(m_model.get(), m_pump.get(), m_client.get(), "noSuchUrl", m_host);
    CInAppPurchasingService service(false, *m_store, unconfigured, m_serviceHost);
    service.addEventsListener(&m_listener);
    service.requestProducts();
    EXPECT_EQ((std::vector<std::string>{"wants products", "products failed [No address for ServicesURL]"}),
              m_listener.m_events);
    EXPECT_EQ(std::vector<std::string>{"error: [common-string.in-app-store.error-requesting-products No address for "
                                       "ServicesURL]"},
              m_serviceHost.m_events);
    EXPECT_TRUE(inAppPendingRequests().empty());
}

TEST_F(InAppPurchasingServiceTest, ReplyWithoutPendingListIsIgnored)
{
    makeServices();
    loadOffer();
    CWebServicesDataItem reply;
    reply["data"]["products"]["0"]["id"].setValue("9");
    reply["data"]["products"]["0"]["attributes"]["name"].setValue("Stray");
    m_player->webServiceRequestDidFinish(m_requestor.get(), wsrAppStoreProducts, 99, true, reply);
    EXPECT_TRUE(m_listener.m_events.empty());
    EXPECT_EQ("1:gold:Gold:$4.99;2:chips:5000 chips:R$5000;3:vip:VIP pass:;", offerText(*m_player));
}

TEST(InAppPendingPurchasesTest, TextReadsOnlyWellFormedPieces)
{
    struct Row
    {
        const char* text;
        const char* entries;
    };
    const Row rows[] = {
        {"gold, 5;nocomma;a,b,c;,7", "gold/5;"},
        {"", ""},
        {"gold,  12", "gold/12;"},
        {"gold,;silver,x;ruby, 4294967296", "gold/0;silver/0;ruby/0;"},
        {"a, 1;b, 2", "a/1;b/2;"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        std::string entries;
        for (const CInAppPendingPurchase& purchase : parsePendingPurchases(row.text))
            entries += str(purchase.productId) + "/" + std::to_string(purchase.clubId) + ";";
        EXPECT_EQ(row.entries, entries);
    }
    EXPECT_EQ("gold, 5;silver, 0", str(pendingPurchasesText({{"gold", 5}, {"silver", 0}})));
    EXPECT_EQ("", str(pendingPurchasesText({})));
}

TEST_F(InAppPurchasingServiceTest, PendingPurchasesComeFromTheSettingsOnce)
{
    writePendingPurchases("gold, 5;nocomma;a,b,c;,7");
    makeServices();
    ASSERT_EQ(1u, inAppPendingPurchases().size());
    EXPECT_EQ("gold", str(inAppPendingPurchases()[0].productId));
    EXPECT_EQ(5u, inAppPendingPurchases()[0].clubId);
    // A later instance finds the list filled and does not read the settings again.
    writePendingPurchases("silver, 1");
    auto third = makeService(false, std::make_shared<storetestsupport::CManualTimer::CState>());
    EXPECT_EQ(1u, inAppPendingPurchases().size());
}

TEST_F(InAppPurchasingServiceTest, PurchaseFailsAtOnceWithoutAPlatformStore)
{
    Vivor::common::CVivorConfiguration::instance().m_useGoogleAnalytics = true;
    Vivor::common::CVivorConfiguration::instance().m_useWebengage = true;
    makeServices();
    loadOffer();
    m_player->requestProductPurchase(m_player->products()[0], 0);
    EXPECT_EQ((std::vector<std::string>{"wants purchase Gold",
                                        "purchase Gold failed [In App Purchase not implemented yet!]"}),
              m_listener.m_events);
    const std::string failure = "[common-string.in-app-store.error-purchasing-product %1 %2]";
    EXPECT_EQ(
        (std::vector<std::string>{
            "error: [common-string.in-app-store.error-purchasing-product Gold In App Purchase not implemented yet!]",
            "analytics: " + failure, "Application_Failure: " + failure}),
        m_serviceHost.m_events);

    // A product that is not in the offer: the listeners hear it, no box is shown.
    m_listener.m_events.clear();
    m_serviceHost.m_events.clear();
    m_clubs->requestProductPurchase(nullptr, 12);
    EXPECT_EQ(
        (std::vector<std::string>{"wants purchase -", "purchase - failed [In App Purchase not implemented yet!]"}),
        m_listener.m_events);
    EXPECT_TRUE(m_serviceHost.m_events.empty());
}

TEST_F(InAppPurchasingServiceTest, PurchaseOfAProductInVerificationIsDropped)
{
    makeServices();
    loadOffer();
    inAppPendingRequests().push_back({"gold", 14, 0, 0, ""});
    m_player->requestProductPurchase(m_player->products()[0], 0);
    EXPECT_TRUE(m_listener.m_events.empty());
}

TEST_F(InAppPurchasingServiceTest, WrongClubForTheStoreStopsTheProgram)
{
    // The forking style: a re-run child would run the whole area's tests first.
    GTEST_FLAG_SET(death_test_style, "fast");
    makeServices();
    EXPECT_DEATH(m_player->requestProductPurchase(nullptr, 3),
                 "!m_isClubsService && clubId == NO_OBJECT_ID \\|\\| m_isClubsService && clubId != NO_OBJECT_ID");
    EXPECT_DEATH(m_clubs->requestProductPurchase(nullptr, 0), "Assertion");
}

TEST_F(InAppPurchasingServiceTest, AcceptedTransactionIsFinishedAndReportedAsSuccess)
{
    Vivor::common::CVivorConfiguration::instance().m_useGoogleAnalytics = true;
    Vivor::common::CVivorConfiguration::instance().m_useWebengage = true;
    writePendingPurchases("gold, 0;silver, 2");
    makeServices();
    loadOffer();
    server().setRoute(kVerifyPath, storetestsupport::jsonAnswer(R"({"data":{"verified":true}})"));
    auto transaction = std::make_shared<CTestTransaction>("gold", "order-1");
    m_store->generatePurchaseResponseEvent(transaction);
    ASSERT_TRUE(waitForEvents(1));
    EXPECT_EQ(std::vector<std::string>{"purchase Gold ok []"}, m_listener.m_events);
    EXPECT_EQ(1, transaction->m_finished);
    EXPECT_EQ(0u, m_store->transactionsCount());
    // The player hears of the purchase; nothing reports it as a failure.
    EXPECT_EQ(std::vector<std::string>{"info: [common-string.in-app-store.product-purchased Gold]"},
              m_serviceHost.m_events);
    EXPECT_EQ("silver, 2", readPendingPurchases());

    const auto requests = server().requestsTo(kVerifyPath);
    ASSERT_EQ(1u, requests.size());
    EXPECT_EQ("POST", requests[0].method.toStdString());
    EXPECT_EQ("gold", formValue(requests[0], "productId"));
    EXPECT_EQ("receipt of order-1", formValue(requests[0], "receiptData"));
    EXPECT_EQ("<none>", formValue(requests[0], "clubId"));
    EXPECT_TRUE(inAppPendingRequests().empty());
}

TEST_F(InAppPurchasingServiceTest, AcceptedVerificationFinishesItsOwnTransaction)
{
    makeServices();
    loadOffer();
    // The first verification is accepted, the second refused.
    server().setRoute(kVerifyPath, {storetestsupport::jsonAnswer(R"({"data":{}})"),
                                    storetestsupport::jsonAnswer(R"({"errors":[{"detail":"Receipt reused"}]})")});
    auto verifiedFirst = std::make_shared<CTestTransaction>("gold", "order-b");
    auto verifiedSecond = std::make_shared<CTestTransaction>("gold", "order-a");
    m_store->generatePurchaseResponseEvent(verifiedFirst);
    ASSERT_TRUE(server().waitForRequests(2));
    m_store->generatePurchaseResponseEvent(verifiedSecond);
    ASSERT_TRUE(waitForEvents(2));
    // Each reply is matched to its own request, whichever arrives first.
    std::sort(m_listener.m_events.begin(), m_listener.m_events.end());
    EXPECT_EQ((std::vector<std::string>{"purchase Gold failed [Receipt reused]", "purchase Gold ok []"}),
              m_listener.m_events);
    // "order-a" comes first in the store, yet the accepted receipt was that of "order-b".
    EXPECT_EQ(1, verifiedFirst->m_finished);
    EXPECT_EQ(0, verifiedSecond->m_finished);
    EXPECT_EQ(verifiedSecond, m_store->findTransaction("gold"));
}

TEST_F(InAppPurchasingServiceTest, ExactlyOneStoreVerifiesByTheClubOfThePurchase)
{
    struct Row
    {
        const char* name;
        const char* pendingPurchases;
        const char* path;
        const char* clubId;
    };
    const Row rows[] = {
        {"club 0: the player store", "", kVerifyPath, "<none>"},
        {"club 5: the clubs store", "gold, 5", "/api/clubs/5/in-app-purchase/app-store/transaction/verify", "5"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        inAppPendingPurchases().clear();
        inAppPendingRequests().clear();
        writePendingPurchases(row.pendingPurchases);
        makeServices();
        server().setRoute(row.path, storetestsupport::hangingAnswer());
        const std::size_t before = server().requests().size();
        m_store->generatePurchaseResponseEvent(std::make_shared<CTestTransaction>("gold", "order-1"));
        ASSERT_TRUE(server().waitForRequests(before + 1));
        testsupport::runEventsUntil([] { return false; }, 200);
        const auto requests = server().requests();
        ASSERT_EQ(before + 1, requests.size());
        EXPECT_EQ(row.path, requests.back().path.toStdString());
        EXPECT_EQ(row.clubId, formValue(requests.back(), "clubId"));
        ASSERT_EQ(1u, inAppPendingRequests().size());
        EXPECT_NE(0u, inAppPendingRequests()[0].requestId);
        m_player.reset();
        m_clubs.reset();
        m_store->removeTransaction("order-1");
    }
}

TEST_F(InAppPurchasingServiceTest, FailedTransactionTellsTheReasonAndDropsItsVerification)
{
    makeServices();
    loadOffer();
    inAppPendingRequests().push_back({"gold", 14, 0, 0, ""});
    auto transaction = std::make_shared<CTestTransaction>("gold", "order-1", CInAppTransaction::kFailed);
    m_store->generatePurchaseResponseEvent(transaction);
    // Both stores hear the report; the clubs store has no such product in its offer.
    EXPECT_EQ((std::vector<std::string>{"purchase Gold failed [The card was declined]",
                                        "purchase - failed [The card was declined]"}),
              m_listener.m_events);
    EXPECT_TRUE(inAppPendingRequests().empty());
    EXPECT_EQ(1, transaction->m_finished);
    EXPECT_TRUE(server().requestsTo(kVerifyPath).empty());
}

TEST_F(InAppPurchasingServiceTest, EventsOfAnotherStoreAreIgnored)
{
    makeServices();
    loadOffer();
    CInAppStore other;
    auto transaction = std::make_shared<CTestTransaction>("gold", "order-1", CInAppTransaction::kFailed);
    m_player->InAppPurchaseResponse(&other, transaction);
    m_player->InAppProductNotExists(&other, "gold");
    EXPECT_TRUE(m_listener.m_events.empty());
    EXPECT_EQ(3u, m_player->products().size());
}

} // namespace
} // namespace inapppurchasingservicetest
