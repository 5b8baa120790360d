// The purchasing services the real factory makes for the core manager, over
// the manager's web API requestor, its HTTP client and its message boxes, with
// a test web server on the other side.
#include "core/app/AppTestSupport.h"
#include "core/app/QuietCoreManager.h"
#include "core/app/WebServerAnswers.h"

#include "cdm/core/ClientDataModel.h"
#include "config/common/BuildSettings.h"
#include "config/common/VivorConfiguration.h"
#include "core/app/AppServiceFactory.h"
#include "core/app/CoreAppManager.h"
#include "core/store/ClubPurchasingService.h"
#include "core/store/InAppPendingLists.h"
#include "core/store/InAppPurchasingService.h"

#include "support/MiniConfigDocuments.h"
#include "support/ModelTestAccess.h"
#include "support/QtEventWait.h"
#include "support/TestWebServer.h"

#include <QBuffer>
#include <QImage>
#include <QTemporaryDir>
#include <QUrlQuery>

#include <string>
#include <vector>

namespace apppurchasingservicestest {
namespace {

using apptest::CAppFixture;
using qal::base::CStringUtf8;
using qal::test::CTestWebServer;
using webserveranswers::json;
using webserveranswers::queryValue;
using namespace Vivor::cc;

std::string str(const CStringUtf8& text)
{
    return text.toStdString<char>();
}

// The message boxes the services show through the manager.
class CManager : public apptest::CQuietCoreManager
{
public:
    using CQuietCoreManager::CQuietCoreManager;

    void showInfoAlertMessage(const CStringUtf8& text, const CStringUtf8& caption, AnswerCallback,
                              bool overCurrentDialog) override
    {
        boxes.push_back("info|" + str(text) + "|" + str(caption) + (overCurrentDialog ? "|over" : "|own"));
    }
    void showErrorAlertMessage(const CStringUtf8& text, const CStringUtf8& caption, AnswerCallback,
                               bool overCurrentDialog) override
    {
        boxes.push_back("error|" + str(text) + "|" + str(caption) + (overCurrentDialog ? "|over" : "|own"));
    }

    std::vector<std::string> boxes;
};

// Every club shop answer, for every listener.
class CShopListener : public IClubPurchasingServiceEvents
{
public:
    void clubServiceRequestDidFinish(CClubPurchasingService*, ClubPurchasingServiceEntityType entity, bool success,
                                     const CStringUtf8&) override
    {
        finished.push_back(std::to_string(entity) + (success ? " ok" : " failed"));
    }
    void onPurchaseFinished(CClubPurchasingService*, ClubPurchasingServiceEntityType, bool, const CStringUtf8&,
                            const std::shared_ptr<CClubPurchasingProduct>&) override
    {
    }

    std::vector<std::string> finished;
};

void clearPendingLists()
{
    CClubPurchasingService::pendingRequests().clear();
    inAppPendingRequests().clear();
    inAppPendingPurchases().clear();
}

class AppPurchasingServicesTest : public CAppFixture
{
protected:
    void SetUp() override
    {
        CAppFixture::SetUp();
        shipMinimalContent();
        clearPendingLists();
        auto& configuration = Vivor::common::CVivorConfiguration::instance();
        m_savedClientId = configuration.m_webApiClientId;
        configuration.m_webApiClientId = QStringLiteral("store-client");
        m_core = std::make_unique<CManager>(m_platform, m_strings,
                                            [] { return std::make_unique<CNetworkClient>(); }, m_factory);
    }

    void TearDown() override
    {
        m_core.reset();
        clearPendingLists();
        Vivor::common::CVivorConfiguration::instance().m_webApiClientId = m_savedClientId;
        CAppFixture::TearDown();
    }

    // Starts the manager with the web API on the test server; the web API
    // requestor is made after the configuration came.
    void startWithWebApi()
    {
        ASSERT_TRUE(m_core->startApp(true, false));
        const std::string document = "<mini-config><custom-options><option name=\"webApiUrl\" value=\""
                                     + m_server.httpUrl("/api").toString().toStdString()
                                     + "\"/></custom-options><rate-table><rate-item level=\"1\" amount-from=\"0\" "
                                       "name=\"Bronze\"/></rate-table></mini-config>";
        Vivor::test::loadDocument(testsupport::CModelTestAccess::stores(*m_core->dataModel()).miniConfig(), document,
                                  1);
    }

    CTestWebServer m_server;
    CAppServiceFactory m_factory;
    std::unique_ptr<CManager> m_core;
    QString m_savedClientId;
};

TEST_F(AppPurchasingServicesTest, TheStoresAreMadeOnceWithTheDataModelAndGoneAfterTheStop)
{
    EXPECT_EQ(m_core->getInAppPurchasingService(false), nullptr);
    EXPECT_EQ(m_core->getClubPurchasingService(), nullptr);
    QImage image;
    EXPECT_FALSE(m_core->getStickerImage(7, image));

    ASSERT_TRUE(m_core->startApp(true, false));
    IAppInAppPurchasingService* player = m_core->getInAppPurchasingService(false);
    IAppInAppPurchasingService* clubs = m_core->getInAppPurchasingService(true);
    IAppClubPurchasingService* shop = m_core->getClubPurchasingService();
    ASSERT_NE(player, nullptr);
    ASSERT_NE(clubs, nullptr);
    ASSERT_NE(shop, nullptr);
    ASSERT_NE(player->service(), nullptr);
    ASSERT_NE(clubs->service(), nullptr);
    ASSERT_NE(shop->service(), nullptr);
    EXPECT_FALSE(player->service()->isClubsService());
    EXPECT_TRUE(clubs->service()->isClubsService());
    EXPECT_FALSE(player->isStarted());
    EXPECT_EQ(m_core->getInAppPurchasingService(false), player);
    EXPECT_EQ(m_core->getInAppPurchasingService(true), clubs);
    EXPECT_EQ(m_core->getClubPurchasingService(), shop);
    // No sticker before the shop has its products.
    EXPECT_FALSE(m_core->getStickerImage(7, image));

    m_core->stopApp();
    EXPECT_EQ(m_core->getInAppPurchasingService(false), nullptr);
    EXPECT_EQ(m_core->getInAppPurchasingService(true), nullptr);
    EXPECT_EQ(m_core->getClubPurchasingService(), nullptr);
}

TEST_F(AppPurchasingServicesTest, AnInAppStoreIsStartedByItsProductListAndPricesInTheDisplayMoney)
{
    const char* const path = "/api/in-app-purchase/app-store/products";
    m_server.setRoute(path, json(R"({"data":[
      {"id":"1","attributes":{"store-product-id":"gold","name":"Gold","description":"A lot","price":"$4.99"}},
      {"id":"2","attributes":{"store-product-id":"chips","name":"5000 chips","description":"Chips"}}]})"));
    startWithWebApi();
    IAppInAppPurchasingService* store = m_core->getInAppPurchasingService(false);
    ASSERT_NE(store, nullptr);

    store->start();
    ASSERT_TRUE(testsupport::runEventsUntil([&] { return store->isStarted(); }, 10000));

    const std::vector<CTestWebServer::Request> requests = m_server.requestsTo(path);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method.toStdString(), "GET");
    EXPECT_EQ(queryValue(requests[0], "clientId"), "store-client");
    const auto& products = store->service()->products();
    ASSERT_EQ(products.size(), 2u);
    EXPECT_EQ(str(products[0]->price()), "$4.99");
    // The price the server left out: its amount as the player's money shows it.
    const std::string computed = str(products[1]->price());
    EXPECT_NE(computed.find("50"), std::string::npos) << computed;
    EXPECT_TRUE(m_core->boxes.empty());
}

TEST_F(AppPurchasingServicesTest, AFailedInAppPurchaseShowsTheManagersErrorBoxWithTheApplicationTitle)
{
    m_server.setRoute("/api/in-app-purchase/app-store/products",
                      json(R"({"data":[{"id":"1","attributes":{"store-product-id":"gold","name":"Gold"}}]})"));
    startWithWebApi();
    IAppInAppPurchasingService* store = m_core->getInAppPurchasingService(false);
    ASSERT_NE(store, nullptr);
    store->start();
    ASSERT_TRUE(testsupport::runEventsUntil([&] { return store->isStarted(); }, 10000));
    ASSERT_EQ(store->service()->products().size(), 1u);

    // The text comes from the manager's strings.
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString strings = folder.filePath("strings.txt");
    apptest::writeFile(strings, "common-string.in-app-store.error-purchasing-product=Buying %1 failed: %2\n");
    m_strings.loadFromFile(apptest::u(strings));

    // This platform's store sells nothing: the purchase fails at once.
    store->service()->requestProductPurchase(store->service()->products()[0], 0);

    EXPECT_EQ(m_core->boxes, std::vector<std::string>{"error|Buying Gold failed: In App Purchase not implemented yet!|"
                                                      + std::string(Vivor::kApplicationTitle) + "|over"});
}

TEST_F(AppPurchasingServicesTest, TheClubShopLoadsAFastPurchaseListForEveryListenerAndKeepsTheStickers)
{
    QImage picture(3, 2, QImage::Format_ARGB32);
    picture.fill(Qt::red);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(picture.save(&buffer, "PNG"));
    CTestWebServer::Answer image;
    image.headers = {{"Content-Type", "image/png"}};
    image.body = png;
    m_server.setRoute("/img/sticker-7.png", image);
    const QByteArray icon = m_server.httpUrl("/img/sticker-7.png").toString().toUtf8();
    const char* const path = "/api/in-app-purchase/internal/products";
    m_server.setRoute(path, json(R"({"data":[{"id":"7","attributes":{"name":"Smile","type":"P","icon":")" + icon
                                 + R"("}},{"id":"8","attributes":{"name":"Frown","type":"P"}}]})"));
    startWithWebApi();
    IAppClubPurchasingService* shop = m_core->getClubPurchasingService();
    ASSERT_NE(shop, nullptr);
    CShopListener first;
    CShopListener second;
    shop->service()->addEventsListener(&first);
    shop->service()->addEventsListener(&second);

    shop->loadFastPurchaseProducts(cpetPlayerProducts);
    ASSERT_TRUE(testsupport::runEventsUntil([&] { return !second.finished.empty(); }, 10000));
    EXPECT_EQ(first.finished, std::vector<std::string>{"5 ok"});
    EXPECT_EQ(second.finished, std::vector<std::string>{"5 ok"});
    const std::vector<CTestWebServer::Request> requests = m_server.requestsTo(path);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(queryValue(requests[0], "filter"), R"({"isFastPurchase":{"operator":"=","value":1}})");
    EXPECT_EQ(queryValue(requests[0], "include"), "");
    EXPECT_EQ(shop->service()->m_playerProducts.size(), 2u);

    QImage sticker;
    ASSERT_TRUE(testsupport::runEventsUntil([&] { return m_core->getStickerImage(7, sticker); }, 10000));
    EXPECT_EQ(sticker.size(), QSize(3, 2));
    // A product without a picture, and no product at all.
    EXPECT_FALSE(m_core->getStickerImage(8, sticker));
    EXPECT_FALSE(m_core->getStickerImage(9, sticker));

    shop->service()->removeEventsListener(&first);
    shop->service()->removeEventsListener(&second);
    m_core->stopApp();
}

TEST_F(AppPurchasingServicesTest, TheFactoryMakesNoStoreWithoutARequestorOrAnHttpClient)
{
    ASSERT_TRUE(m_core->startApp(true, false));
    CWebServicesRequestor* requestor = m_core->getWebServicesRequestor()->webServices();
    ASSERT_NE(requestor, nullptr);
    CNetworkClient client;
    struct CHost : IInAppPurchasingHost
    {
        CStringUtf8 getText(const CStringUtf8& key) override { return key; }
        void showInformationMessage(const CStringUtf8&) override {}
        void showErrorMessage(const CStringUtf8&) override {}
        void reportAnalyticsException(const CStringUtf8&, bool) override {}
        void reportApplicationFailure(const CStringUtf8&) override {}
        CStringUtf8 formatStoreAmount(std::int64_t) override { return {}; }
    } host;
    Vivor::cdm::CClientDataModel& dataModel = *m_core->dataModel();
    EXPECT_EQ(m_factory.createInAppPurchasingService(false, nullptr, host), nullptr);
    EXPECT_EQ(m_factory.createClubPurchasingService(dataModel, *m_core, nullptr, &client), nullptr);
    EXPECT_EQ(m_factory.createClubPurchasingService(dataModel, *m_core, requestor, nullptr), nullptr);
    EXPECT_NE(m_factory.createClubPurchasingService(dataModel, *m_core, requestor, &client), nullptr);
    m_core->stopApp();
}

} // namespace
} // namespace apppurchasingservicestest
