#include "core/store/ClubPurchasingService.h"

#include "core/store/ClubPurchasingHost.h"

#include "StoreTestSupport.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QUrlQuery>

#include <memory>
#include <string>
#include <vector>

using namespace Vivor::cc;
using qal::base::CStringUtf8;
using storetestsupport::jsonAnswer;
using storetestsupport::str;

namespace clubpurchasingservicetest {
namespace {

class CRecordingHost : public IClubPurchasingHost
{
public:
    explicit CRecordingHost(IWebServicesHost& texts) : m_texts(texts) {}
    CStringUtf8 getText(const CStringUtf8& key) override { return m_texts.getText(key); }
    void refreshClubs() override { ++m_refreshes; }

    IWebServicesHost& m_texts;
    int m_refreshes = 0;
};

class CRecordingListener : public IClubPurchasingServiceEvents
{
public:
    CRecordingListener(std::string name, std::vector<std::string>& log) : m_name(std::move(name)), m_log(log) {}

    void clubServiceRequestDidFinish(CClubPurchasingService*, ClubPurchasingServiceEntityType entity, bool succeeded,
                                     const CStringUtf8& errorText) override
    {
        m_log.push_back(m_name + " list " + std::to_string(entity) + (succeeded ? " ok" : " failed") + " ["
                        + str(errorText) + "]");
        if (m_onList)
            m_onList();
    }
    void onPurchaseFinished(CClubPurchasingService*, ClubPurchasingServiceEntityType entity, bool succeeded,
                            const CStringUtf8& errorText,
                            const std::shared_ptr<CClubPurchasingProduct>& product) override
    {
        m_log.push_back(m_name + " purchase " + std::to_string(entity) + (succeeded ? " ok" : " failed") + " ["
                        + str(errorText) + "] product " + (product ? std::to_string(product->m_id) : "none"));
    }

    std::string m_name;
    std::vector<std::string>& m_log;
    std::function<void()> m_onList;
};

QByteArray pngBytes(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(Qt::darkCyan);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

qal::test::CTestWebServer::Answer pngAnswer(int width, int height)
{
    qal::test::CTestWebServer::Answer answer;
    answer.headers = {{"Content-Type", "image/png"}};
    answer.body = pngBytes(width, height);
    return answer;
}

std::string formValue(const qal::test::CTestWebServer::Request& request, const char* name)
{
    for (const auto& part : request.parts)
        if (part.name == name)
            return part.body.toStdString();
    return "<none>";
}

std::string queryValue(const qal::test::CTestWebServer::Request& request, const char* name)
{
    const QUrlQuery query(QString::fromLatin1(request.query));
    if (!query.hasQueryItem(QLatin1String(name)))
        return "<none>";
    return query.queryItemValue(QLatin1String(name), QUrl::FullyDecoded).toStdString();
}

std::string ids(const TClubProducts& products)
{
    std::string text;
    for (const auto& product : products)
        text += std::to_string(product->m_id) + ",";
    return text;
}

class ClubPurchasingServiceTest : public storetestsupport::CWebApiFixture
{
protected:
    void SetUp() override
    {
        CWebApiFixture::SetUp();
        CClubPurchasingService::pendingRequests().clear();
        m_service = std::make_unique<CClubPurchasingService>(*m_requestor, *m_client, m_shopHost);
        m_service->addEventsListener(&m_first);
        m_service->addEventsListener(&m_second);
    }

    void TearDown() override
    {
        m_service.reset();
        CClubPurchasingService::pendingRequests().clear();
        CWebApiFixture::TearDown();
    }

    bool waitForLog(std::size_t count)
    {
        return waitUntil([&] { return m_log.size() >= count; });
    }

    std::string iconUrl(const char* path) const { return server().httpUrl(path).toString().toStdString(); }

    CRecordingHost m_shopHost{m_host};
    std::vector<std::string> m_log;
    CRecordingListener m_first{"first", m_log};
    CRecordingListener m_second{"second", m_log};
    std::unique_ptr<CClubPurchasingService> m_service;
};

const char* const kFilterOn = R"({"isFastPurchase":{"operator":"=","value":1}})";
const char* const kFilterOff = R"({"isFastPurchase":{"operator":"=","value":0}})";

TEST_F(ClubPurchasingServiceTest, EachListHasItsRequestAndItsList)
{
    struct Row
    {
        ClubPurchasingServiceEntityType entity;
        std::uint32_t clubId;
        std::uint32_t unionId;
        bool fast;
        bool include;
        const char* path;
        const char* filter;
        const char* include_;
    };
    const Row rows[] = {
        {cpetInAppStoreProducts, 0, 0, true, false, "/api/clubs/in-app-purchase/app-store/products", "<none>",
         "<none>"},
        {cpetInternalProducts, 4, 9, true, true, "/api/unions/in-app-purchase/internal/products", kFilterOn,
         "included-products"},
        {cpetInternalProducts, 4, 0, false, false, "/api/clubs/in-app-purchase/internal/products", kFilterOff,
         "<none>"},
        {cpetInternalProducts, 0, 0, true, false, "/api/in-app-purchase/internal/products", kFilterOn, "<none>"},
        {cpetPurchases, 0, 0, false, false, "/api/users/me/in-app-purchase/purchases", "<none>", "<none>"},
        {cpetFeatures, 0, 0, false, false, "/api/users/me/features", "<none>", "<none>"},
        {cpetPlayerProducts, 0, 0, true, true, "/api/in-app-purchase/internal/products", kFilterOn,
         "included-products"},
        {cpetClubsProducts, 0, 0, false, true, "/api/clubs/in-app-purchase/internal/products", kFilterOff,
         "included-products"},
    };
    const char* const reply = R"({"data":[{"id":"31","attributes":{"name":"One","type":"K","product-id":"6"}}]})";
    for (const Row& row : rows) {
        SCOPED_TRACE(row.path);
        m_log.clear();
        server().setRoute(row.path, jsonAnswer(reply));
        const std::size_t before = server().requests().size();
        m_service->requestProducts(&m_first, row.entity, row.clubId, row.unionId, row.fast, row.include);
        ASSERT_TRUE(waitForLog(1));
        EXPECT_EQ(std::vector<std::string>{"first list " + std::to_string(row.entity) + " ok []"}, m_log);
        const auto requests = server().requests();
        ASSERT_EQ(before + 1, requests.size());
        EXPECT_EQ("GET", requests.back().method.toStdString());
        EXPECT_EQ(row.path, requests.back().path.toStdString());
        EXPECT_EQ(row.filter, queryValue(requests.back(), "filter"));
        EXPECT_EQ(row.include_, queryValue(requests.back(), "include"));
        EXPECT_TRUE(CClubPurchasingService::pendingRequests().empty());
    }
    EXPECT_EQ("31,", ids(m_service->m_inAppStoreProducts));
    EXPECT_EQ("31,", ids(m_service->m_internalProducts));
    EXPECT_EQ("31,", ids(m_service->m_playerProducts));
    EXPECT_EQ("31,", ids(m_service->m_clubsProducts));
    ASSERT_EQ(1u, m_service->m_purchases.size());
    EXPECT_EQ(6u, m_service->m_purchases[0]->m_productId);
    ASSERT_EQ(1u, m_service->m_features.size());
    EXPECT_EQ('K', m_service->m_features[0]->m_type);
    EXPECT_EQ(0, m_shopHost.m_refreshes);
}

TEST_F(ClubPurchasingServiceTest, OnePendingListPerTypeAndOnlyItsRequesterHears)
{
    qal::test::CTestWebServer::Answer slow = jsonAnswer(R"({"data":[]})");
    slow.delayMs = 200;
    server().setRoute("/api/in-app-purchase/internal/products", slow);
    m_service->requestProducts(&m_first, cpetPlayerProducts, 0, 0, true, true);
    m_service->requestProducts(&m_second, cpetPlayerProducts, 0, 0, true, true);
    m_service->requestProducts(nullptr, cpetPlayerProducts, 0, 0, true, true);
    ASSERT_TRUE(waitForLog(1));
    testsupport::runEventsUntil([] { return false; }, 300);
    EXPECT_EQ(std::vector<std::string>{"first list 5 ok []"}, m_log);
    EXPECT_EQ(1u, server().requestsTo("/api/in-app-purchase/internal/products").size());

    // Without a requester every listener hears; a requester gone before the reply hears nothing.
    m_log.clear();
    m_service->requestProducts(nullptr, cpetPlayerProducts, 0, 0, true, true);
    ASSERT_TRUE(waitForLog(2));
    EXPECT_EQ((std::vector<std::string>{"first list 5 ok []", "second list 5 ok []"}), m_log);
    m_log.clear();
    m_service->requestProducts(&m_second, cpetPlayerProducts, 0, 0, true, true);
    m_service->removeEventsListener(&m_second);
    ASSERT_TRUE(waitUntil([] { return CClubPurchasingService::pendingRequests().empty(); }));
    EXPECT_TRUE(m_log.empty());
}

TEST_F(ClubPurchasingServiceTest, NewRequestWhileListenersAreToldIsRefused)
{
    server().setRoute("/api/users/me/features", jsonAnswer(R"({"data":[]})"));
    int asked = 0;
    m_first.m_onList = [&] {
        if (asked++ == 0)
            m_service->requestProducts(&m_first, cpetFeatures, 0, 0, false, false);
    };
    m_service->requestProducts(&m_first, cpetFeatures, 0, 0, false, false);
    ASSERT_TRUE(waitForLog(1));
    testsupport::runEventsUntil([] { return false; }, 300);
    EXPECT_EQ(std::vector<std::string>{"first list 4 ok []"}, m_log);
    EXPECT_EQ(1u, server().requestsTo("/api/users/me/features").size());
}

TEST_F(ClubPurchasingServiceTest, FailedListKeepsItsContentsAndSaysWhy)
{
    const char* const path = "/api/clubs/in-app-purchase/internal/products";
    server().setRoute(path, jsonAnswer(R"({"data":[{"id":"1","attributes":{"type":"L"}}]})"));
    m_service->requestProducts(nullptr, cpetClubsProducts, 0, 0, true, false);
    ASSERT_TRUE(waitForLog(2));
    struct Row
    {
        const char* name;
        const char* body;
        const char* text;
    };
    const Row rows[] = {
        {"errors of the web API", R"({"errors":[{"detail":"Club closed"}]})", "Club closed"},
        {"data that is no list", R"({"data":{"id":"2"}})", "The operation failed"},
        {"no data at all", R"({"meta":{}})", "The operation failed"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        m_log.clear();
        server().setRoute(path, jsonAnswer(row.body));
        m_service->requestProducts(&m_first, cpetClubsProducts, 0, 0, true, false);
        ASSERT_TRUE(waitForLog(1));
        EXPECT_EQ(std::vector<std::string>{std::string("first list 6 failed [") + row.text + "]"}, m_log);
        EXPECT_EQ("1,", ids(m_service->m_clubsProducts));
        EXPECT_TRUE(CClubPurchasingService::pendingRequests().empty());
    }
}

TEST_F(ClubPurchasingServiceTest, ListThatCannotBeSentIsAnsweredAtOnce)
{
    CWebServicesRequestor unconfigured(m_model.get(), m_pump.get(), m_client.get(), "noSuchUrl", m_host);
    CClubPurchasingService service(unconfigured, *m_client, m_shopHost);
    service.addEventsListener(&m_first);
    service.requestProducts(nullptr, cpetPurchases, 0, 0, false, false);
    EXPECT_EQ(std::vector<std::string>{"first list 3 failed [No address for ServicesURL]"}, m_log);
    EXPECT_TRUE(CClubPurchasingService::pendingRequests().empty());
}

TEST_F(ClubPurchasingServiceTest, PurchasesReportTheirListAndRefreshTheClubs)
{
    struct Row
    {
        ClubPurchasingServiceEntityType entity;
        std::uint32_t clubId;
        std::uint32_t unionId;
        const char* path;
    };
    const Row rows[] = {
        {cpetInternalProducts, 4, 9, "/api/unions/9/in-app-purchase/internal/product/purchase"},
        {cpetInternalProducts, 4, 0, "/api/clubs/4/in-app-purchase/internal/product/purchase"},
        {cpetInternalProducts, 0, 0, "/api/in-app-purchase/internal/product/purchase"},
        {cpetPlayerProducts, 0, 0, "/api/in-app-purchase/internal/product/purchase"},
        {cpetClubsProducts, 4, 0, "/api/clubs/4/in-app-purchase/internal/product/purchase"},
    };
    auto product = std::make_shared<CClubPurchasingProduct>();
    product->m_id = 42;
    int refreshes = 0;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.path);
        for (const bool accepted : {true, false}) {
            m_log.clear();
            server().setRoute(row.path, accepted
                                            ? jsonAnswer(R"({"data":{"attributes":{"success":true,"product-id":42}}})")
                                            : jsonAnswer(R"({"errors":[{"detail":"Not enough chips"}]})"));
            const std::size_t before = server().requests().size();
            m_service->purchaseProduct(&m_second, product, row.entity, row.clubId, row.unionId,
                                       accepted ? "seat 3" : "", accepted ? 2 : 0);
            ASSERT_TRUE(waitForLog(1));
            const std::string entity = std::to_string(row.entity);
            EXPECT_EQ(std::vector<std::string>{accepted ? "second purchase " + entity + " ok [] product 42"
                                                        : "second purchase " + entity
                                                              + " failed [Not enough chips] product none"},
                      m_log);
            EXPECT_EQ(++refreshes, m_shopHost.m_refreshes);
            const auto requests = server().requests();
            ASSERT_EQ(before + 1, requests.size());
            EXPECT_EQ("POST", requests.back().method.toStdString());
            EXPECT_EQ(row.path, requests.back().path.toStdString());
            EXPECT_EQ("42", formValue(requests.back(), "productId"));
            EXPECT_EQ(accepted ? "seat 3" : "<none>", formValue(requests.back(), "extraData"));
            EXPECT_EQ(accepted ? "2" : "<none>", formValue(requests.back(), "quantity"));
            EXPECT_TRUE(CClubPurchasingService::pendingRequests().empty());
        }
    }
}

TEST_F(ClubPurchasingServiceTest, PurchaseThatIsNotSentTellsThePlayer)
{
    const char* const path = "/api/in-app-purchase/internal/product/purchase";
    server().setRoute(path, storetestsupport::hangingAnswer());
    auto product = std::make_shared<CClubPurchasingProduct>();
    product->m_id = 7;
    m_service->purchaseProduct(&m_first, product, cpetPlayerProducts, 0, 0, "", 0);
    ASSERT_TRUE(server().waitForRequests(1));
    EXPECT_TRUE(m_log.empty());

    // One of its kind is on its way: refused, and the asking form hears why.
    m_service->purchaseProduct(&m_second, product, cpetPlayerProducts, 0, 0, "", 0);
    // A list that cannot be bought: the requestor refuses the request.
    m_service->purchaseProduct(nullptr, product, cpetFeatures, 0, 0, "", 0);
    const std::vector<std::string> expected = {
        "second purchase 5 failed [[error-message.club-shop.purchase-pending]] product none",
        "first purchase 4 failed [Unknown request 0] product none",
        "second purchase 4 failed [Unknown request 0] product none",
    };
    EXPECT_EQ(expected, m_log);
    EXPECT_EQ(0, m_shopHost.m_refreshes);
    EXPECT_EQ(1u, server().requests().size());
    ASSERT_EQ(1u, CClubPurchasingService::pendingRequests().size());
    EXPECT_EQ(&m_first, CClubPurchasingService::pendingRequests()[0].requester);
}

TEST_F(ClubPurchasingServiceTest, PicturesOfThePlayersProductsAreDownloadedOneAtATime)
{
    server().setRoute("/icons/k.png", pngAnswer(24, 16));
    server().setRoute("/icons/p.png", pngAnswer(8, 8));
    qal::test::CTestWebServer::Answer notAnImage;
    notAnImage.body = "not an image";
    server().setRoute("/icons/broken.png", notAnImage);
    const std::string list = R"({"data":[
        {"id":"1","attributes":{"type":"K","icon":")"
                             + iconUrl("/icons/k.png") + R"("}},
        {"id":"2","attributes":{"type":"P","icon":")"
                             + iconUrl("/icons/p.png") + R"("}},
        {"id":"3","attributes":{"type":"R","icon":")"
                             + iconUrl("/icons/broken.png") + R"("}},
        {"id":"4","attributes":{"type":"M","icon":")"
                             + iconUrl("/icons/k.png") + R"("}},
        {"id":"5","attributes":{"type":"S","icon":"file:///etc/hostname"}},
        {"id":"7","attributes":{"type":"T","icon":")"
                             + iconUrl("/icons/missing.png") + R"("}},
        {"id":"6","attributes":{"type":"O"}}]})";
    server().setRoute("/api/in-app-purchase/internal/products", jsonAnswer(list.c_str()));
    // The web pictures wait for download by the time the listeners hear of the list.
    std::size_t waiting = 0;
    m_first.m_onList = [&] { waiting = m_service->iconsToDownload().size(); };
    m_service->requestProducts(nullptr, cpetPlayerProducts, 0, 0, true, false);
    ASSERT_TRUE(waitForLog(2));
    EXPECT_EQ(4u, waiting);
    m_first.m_onList = nullptr;
    ASSERT_TRUE(waitUntil([&] { return m_service->iconsToDownload().empty(); }));
    // Four distinct web pictures, each fetched once; the local file is never
    // read, and the missing one (answered 404, before "p.png" in the queue)
    // holds up no other.
    EXPECT_EQ(1u, server().requestsTo("/icons/k.png").size());
    EXPECT_EQ(1u, server().requestsTo("/icons/p.png").size());
    EXPECT_EQ(1u, server().requestsTo("/icons/broken.png").size());
    EXPECT_EQ(1u, server().requestsTo("/icons/missing.png").size());

    QImage image;
    ASSERT_TRUE(m_service->getProductImage('K', 1, image));
    EXPECT_EQ(QSize(24, 16), image.size());
    ASSERT_TRUE(m_service->getImage(iconUrl("/icons/p.png").c_str(), image));
    EXPECT_EQ(QSize(8, 8), image.size());
    EXPECT_FALSE(m_service->getProductImage('R', 3, image));
    // 'M' is no letter of table goods, and product 1 is no 'P'.
    EXPECT_FALSE(m_service->getProductImage('M', 4, image));
    EXPECT_FALSE(m_service->getProductImage('P', 1, image));
    EXPECT_FALSE(m_service->getProductImage('S', 5, image));
    EXPECT_FALSE(m_service->getImage("file:///etc/hostname", image));

    // A new list whose web pictures are cached or failed fetches only the failed ones again.
    const std::size_t before = server().requests().size();
    m_service->requestProducts(nullptr, cpetPlayerProducts, 0, 0, true, false);
    ASSERT_TRUE(waitUntil([&] { return server().requests().size() >= before + 3; }));
    testsupport::runEventsUntil([] { return false; }, 300);
    EXPECT_EQ(before + 3, server().requests().size());
    EXPECT_EQ(2u, server().requestsTo("/icons/broken.png").size());
    EXPECT_EQ(2u, server().requestsTo("/icons/missing.png").size());
}

TEST_F(ClubPurchasingServiceTest, ListWithAllPicturesCachedStartsNoDownload)
{
    server().setRoute("/icons/k.png", pngAnswer(4, 4));
    const std::string list =
        R"({"data":[{"id":"1","attributes":{"type":"K","icon":")" + iconUrl("/icons/k.png") + R"("}}]})";
    server().setRoute("/api/in-app-purchase/internal/products", jsonAnswer(list.c_str()));
    m_service->requestProducts(nullptr, cpetPlayerProducts, 0, 0, true, false);
    QImage image;
    ASSERT_TRUE(waitUntil([&] { return m_service->getProductImage('K', 1, image); }));
    m_service->requestProducts(nullptr, cpetPlayerProducts, 0, 0, true, false);
    ASSERT_TRUE(waitUntil([] { return CClubPurchasingService::pendingRequests().empty(); }));
    testsupport::runEventsUntil([] { return false; }, 300);
    EXPECT_EQ(1u, server().requestsTo("/icons/k.png").size());
}

TEST_F(ClubPurchasingServiceTest, DownloadRunningAtDestructionNeverReachesTheService)
{
    server().setRoute("/icons/slow.png", storetestsupport::hangingAnswer());
    const std::string list =
        R"({"data":[{"id":"1","attributes":{"type":"K","icon":")" + iconUrl("/icons/slow.png") + R"("}}]})";
    server().setRoute("/api/in-app-purchase/internal/products", jsonAnswer(list.c_str()));
    m_service->requestProducts(nullptr, cpetPlayerProducts, 0, 0, true, false);
    ASSERT_TRUE(waitUntil([&] { return !server().requestsTo("/icons/slow.png").empty(); }));
    EXPECT_EQ(1u, m_client->requestsInFlight());
    m_service.reset();
    EXPECT_EQ(0u, m_client->requestsInFlight());
    testsupport::runEventsUntil([] { return false; }, 200);
}

TEST_F(ClubPurchasingServiceTest, ProductsForTablesCategoriesAndLetters)
{
    server().setRoute("/api/in-app-purchase/internal/products", jsonAnswer(R"({"data":[
        {"id":"1","attributes":{"type":"T","game-type":[4,9],"small-blind-from":10,"small-blind-to":200}},
        {"id":"2","attributes":{"type":"T","small-blind-from":0,"small-blind-to":1000}},
        {"id":"3","attributes":{"type":"TX","game-type":[4],"small-blind-from":150,"small-blind-to":300}},
        {"id":"4","attributes":{"type":"L"}},
        {"id":"5","attributes":{"type":"M"}},
        {"id":"6","attributes":{"type":"K"}}]})"));
    server().setRoute("/api/clubs/in-app-purchase/internal/products", jsonAnswer(R"({"data":[
        {"id":"11","attributes":{"type":"M"}},
        {"id":"12","attributes":{"type":"L"}},
        {"id":"13","attributes":{"type":"R"}},
        {"id":"14","attributes":{"type":"LX"}},
        {"id":"15","attributes":{"type":"N"}}]})"));
    m_service->requestProducts(nullptr, cpetPlayerProducts, 0, 0, true, false);
    m_service->requestProducts(nullptr, cpetClubsProducts, 0, 0, true, false);
    ASSERT_TRUE(waitForLog(4));

    struct TableRow
    {
        std::int32_t gameType;
        std::int64_t smallBlind;
        const char* ids;
    };
    const TableRow tableRows[] = {{4, 10, "1,"}, {4, 200, "1,3,"}, {4, 201, "3,"}, {9, 9, ""}, {5, 100, ""}};
    for (const TableRow& row : tableRows) {
        SCOPED_TRACE(std::to_string(row.gameType) + " at " + std::to_string(row.smallBlind));
        EXPECT_EQ(row.ids, ids(m_service->tableProducts('T', row.gameType, row.smallBlind)));
    }
    EXPECT_EQ("1,2,3,", ids(m_service->productsOfType('T')));
    EXPECT_EQ("6,", ids(m_service->productsOfType('K')));
    EXPECT_EQ("", ids(m_service->productsOfType('L')));
    EXPECT_EQ("", ids(m_service->productsOfType('M')));
    EXPECT_EQ("11,12,13,14,15,", ids(m_service->productsByCategory(0)));
    EXPECT_EQ("11,", ids(m_service->productsByCategory(1)));
    EXPECT_EQ("13,", ids(m_service->productsByCategory(2)));
    EXPECT_EQ("12,14,", ids(m_service->productsByCategory(3)));
}

TEST_F(ClubPurchasingServiceTest, RequestTypesOfTheLists)
{
    std::string types;
    for (int entity = 0; entity <= 7; ++entity)
        types += std::to_string(CClubPurchasingService::productsRequestType(entity)) + "/"
                 + std::to_string(CClubPurchasingService::purchaseRequestType(entity)) + " ";
    EXPECT_EQ("0/0 15/0 16/17 20/0 23/0 24/25 26/27 0/0 ", types);
}

} // namespace
} // namespace clubpurchasingservicetest
