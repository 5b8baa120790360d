// The avatar downloader with the real HTTP client against the test web
// server and a real avatars folder: the id layout of the cache, one download
// for many requests, failures that release the id, and the default avatar id
// of the web API.

#include "NetTestSupport.h"

#include "cdm/core/ClientDataModel.h"
#include "cdm/core/Notification.h"
#include "cdm/core/NotificationTypes.h"
#include "config/common/QtText.h"
#include "core/net/AvatarDownloader.h"
#include "core/net/NetworkClient.h"
#include "core/notifications/NotificationPump.h"
#include "core/notifications/NotificationSinkBase.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace avatardownloadertest {
namespace {

using qal::base::CStringUtf8;
using qal::test::CTestWebServer;
using Vivor::cc::CAvatarDownloader;
using Vivor::cc::CNetworkClient;

struct Posted
{
    int type;
    std::uint32_t objectId;
    std::string tag;

    bool operator==(const Posted& other) const
    {
        return type == other.type && objectId == other.objectId && tag == other.tag;
    }
};

std::ostream& operator<<(std::ostream& out, const Posted& posted)
{
    return out << "{" << posted.type << ", " << posted.objectId << ", \"" << posted.tag << "\"}";
}

// The web API's default avatar call as the downloader sees it.
class CFakeDefaultAvatarRequests : public Vivor::cc::IDefaultAvatarRequests
{
public:
    std::uint32_t requestDefaultAvatar(CStringUtf8& errorText) override
    {
        ++calls;
        if (nextRequestId == 0)
            errorText = "no web API URL";
        return nextRequestId;
    }
    void addListener(Vivor::cc::IDefaultAvatarRequestEvents* listener) override { listeners.push_back(listener); }
    void removeListener(Vivor::cc::IDefaultAvatarRequestEvents* listener) override
    {
        listeners.erase(std::remove(listeners.begin(), listeners.end(), listener), listeners.end());
    }

    int calls = 0;
    std::uint32_t nextRequestId = 41;
    std::vector<Vivor::cc::IDefaultAvatarRequestEvents*> listeners;
};

class CFakeServices : public Vivor::cc::IAvatarDownloaderServices
{
public:
    void postNotification(std::unique_ptr<Vivor::cdm::CNotification> notification) override
    {
        posted.push_back({notification->type(), notification->getObjectId(), notification->getTag().c_str()});
        if (model != nullptr)
            model->postNotification(std::move(notification));
    }
    CStringUtf8 avatarBaseUrl() override { return baseUrl; }
    CStringUtf8 text(const CStringUtf8& key) override
    {
        if (key == "error-message.url-not-configured")
            return urlNotConfiguredText;
        return qal::base::concat(CStringUtf8("text of "), key);
    }
    void dropCachedImages(const CStringUtf8& keyPrefix) override { dropped.emplace_back(keyPrefix.c_str()); }
    Vivor::cc::IDefaultAvatarRequests& defaultAvatarRequests() override { return requests; }

    CStringUtf8 baseUrl;
    CStringUtf8 urlNotConfiguredText = "The address %1 is not set";
    Vivor::cdm::CClientDataModel* model = nullptr; // the queue the notifications go to, when set
    std::vector<Posted> posted;
    std::vector<std::string> dropped;
    CFakeDefaultAvatarRequests requests;
};

CTestWebServer::Answer picture(const QByteArray& bytes, int delayMs = 0)
{
    CTestWebServer::Answer answer;
    answer.body = bytes;
    answer.delayMs = delayMs;
    answer.headers = {{"Content-Type", "image/png"}, {"Last-Modified", "Wed, 01 May 2024 10:00:00 GMT"}};
    return answer;
}

class AvatarDownloaderTest : public nettest::CWebServerSuite
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_folder.isValid());
        ASSERT_TRUE(QDir().mkpath(avatars()));
        m_services.baseUrl = base("/cdn");
        m_downloader = std::make_unique<CAvatarDownloader>(nullptr, nullptr, m_client,
                                                           Vivor::fromQString(avatars()), m_services);
    }

    QString avatars() const { return m_folder.filePath(QStringLiteral("avatars")); }
    CStringUtf8 base(const QString& path) const { return Vivor::fromQString(server().httpsUrl(path).toString()); }

    void request(std::uint32_t id)
    {
        Vivor::cdm::CNotification notification(Vivor::cdm::ntAvatarRequested, id);
        m_downloader->handleNotification(&notification);
    }

    bool waitForPosted(std::size_t count, int timeoutMs = 8000)
    {
        return nettest::runEventsUntil([&] { return m_services.posted.size() >= count; }, timeoutMs);
    }

    QTemporaryDir m_folder;
    CNetworkClient m_client{std::chrono::milliseconds(2000)};
    CFakeServices m_services;
    std::unique_ptr<CAvatarDownloader> m_downloader;
};

TEST_F(AvatarDownloaderTest, DownloadsIntoTheFolderOfTheIdModulo1000)
{
    server().setRoute("/cdn/avatars/345/12345.png", picture("png-12345"));
    request(12345);
    EXPECT_TRUE(m_downloader->isPending(12345));
    ASSERT_TRUE(waitForPosted(1));

    const QString file = avatars() + "/345/12345.png";
    EXPECT_EQ(m_services.posted, (std::vector<Posted>{{Vivor::cdm::ntAvatarDownloaded, 12345, ""}}));
    EXPECT_FALSE(m_downloader->isPending(12345));
    QFile saved(file);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll(), QByteArray("png-12345"));
    EXPECT_EQ(QFileInfo(file).lastModified().toUTC(), QDateTime(QDate(2024, 5, 1), QTime(10, 0), Qt::UTC));
    EXPECT_EQ(m_services.dropped, std::vector<std::string>{Vivor::fromQString(file).c_str()});
    EXPECT_EQ(m_downloader->avatarFileUrl(12345), QUrl::fromLocalFile(file));
    EXPECT_TRUE(m_downloader->avatarFileUrl(54321).isEmpty());
}

TEST_F(AvatarDownloaderTest, TenRequestsForOneIdMakeOneDownload)
{
    server().setRoute("/cdn/avatars/77/2077.png", picture("png-2077", 300));
    for (int i = 0; i < 10; ++i)
        request(2077);
    ASSERT_TRUE(waitForPosted(1));
    nettest::runEventsUntil([] { return false; }, 300);
    EXPECT_EQ(m_services.posted, (std::vector<Posted>{{Vivor::cdm::ntAvatarDownloaded, 2077, ""}}));
    EXPECT_EQ(server().requestsTo("/cdn/avatars/77/2077.png").size(), 1u);
}

TEST_F(AvatarDownloaderTest, ACachedAvatarIsAnsweredAtOnce)
{
    ASSERT_TRUE(QDir().mkpath(avatars() + "/9"));
    QFile cached(avatars() + "/9/9.png");
    ASSERT_TRUE(cached.open(QIODevice::WriteOnly));
    cached.write("old");
    cached.close();
    request(9);
    EXPECT_EQ(m_services.posted, (std::vector<Posted>{{Vivor::cdm::ntAvatarDownloaded, 9, ""}}));
    nettest::runEventsUntil([] { return false; }, 200);
    EXPECT_TRUE(server().requestsTo("/cdn/avatars/9/9.png").empty());
}

TEST_F(AvatarDownloaderTest, AFailedDownloadIsReportedAndReleasesTheId)
{
    CTestWebServer::Answer missing;
    missing.status = 404;
    server().setRoute("/cdn/avatars/404/1404.png", {missing, picture("png-1404")});
    request(1404);
    ASSERT_TRUE(waitForPosted(1));
    EXPECT_EQ(m_services.posted, (std::vector<Posted>{{Vivor::cdm::ntAvatarDownloadFailed, 1404, "HTTP 404"}}));
    EXPECT_FALSE(m_downloader->isPending(1404));
    EXPECT_FALSE(QFileInfo::exists(avatars() + "/404/1404.png"));
    EXPECT_TRUE(m_services.dropped.empty());

    request(1404);
    ASSERT_TRUE(waitForPosted(2));
    EXPECT_EQ(m_services.posted.back(), (Posted{Vivor::cdm::ntAvatarDownloaded, 1404, ""}));
    EXPECT_EQ(server().requestsTo("/cdn/avatars/404/1404.png").size(), 2u);
}

TEST_F(AvatarDownloaderTest, TheBaseAddressGetsItsSlashAndAvatarsFolder)
{
    struct Row
    {
        const char* base;
        std::uint32_t id;
        const char* path;
    };
    const std::vector<Row> rows = {
        {"/u1/avatars", 1005, "/u1/avatars/5/1005.png"},
        {"/u2/", 7, "/u2/avatars/7/7.png"},
        {"/u3/avatars/", 31000, "/u3/avatars/0/31000.png"},
        {"/u4", 999, "/u4/avatars/999/999.png"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.path);
        server().setRoute(row.path, picture("png"));
        m_services.baseUrl = base(QString::fromLatin1(row.base));
        m_services.posted.clear();
        request(row.id);
        ASSERT_TRUE(waitForPosted(1));
        EXPECT_EQ(m_services.posted.front(), (Posted{Vivor::cdm::ntAvatarDownloaded, row.id, ""}));
        EXPECT_EQ(server().requestsTo(row.path).size(), 1u);
    }
}

TEST_F(AvatarDownloaderTest, WithoutAnAvatarAddressTheRequestFailsAtOnce)
{
    m_services.baseUrl = "";
    request(12);
    EXPECT_EQ(m_services.posted,
              (std::vector<Posted>{{Vivor::cdm::ntAvatarDownloadFailed, 12, "The address AvatarUrl is not set"}}));
    EXPECT_FALSE(m_downloader->isPending(12));
    request(0);
    EXPECT_EQ(m_services.posted.size(), 1u);
    EXPECT_EQ(m_client.requestsInFlight(), 0u);
}

// The strings table's text is a template of the base library's placeholders,
// nothing else: "%%" is one percent sign and only "%1" is filled.
TEST_F(AvatarDownloaderTest, TheFailureTextFillsOnlyTheTemplatesPlaceholder)
{
    struct SCase
    {
        const char* text;
        const char* shown;
    };
    const SCase cases[] = {
        {"Set %1 first", "Set AvatarUrl first"},
        {"100%% of %1 is missing", "100% of AvatarUrl is missing"},
        {"No address", "No address"},
        {"%1 and %1", "AvatarUrl and AvatarUrl"},
    };
    m_services.baseUrl = "";
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.text);
        m_services.posted.clear();
        m_services.urlNotConfiguredText = c.text;
        request(12);
        EXPECT_EQ(m_services.posted, (std::vector<Posted>{{Vivor::cdm::ntAvatarDownloadFailed, 12, c.shown}}));
    }
}

TEST_F(AvatarDownloaderTest, AFolderThatCannotBeMadeIsReportedAndReleasesTheId)
{
    // A file where the sub-folder of id 5345 would go.
    QFile blocker(avatars() + "/345");
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    request(5345);
    EXPECT_EQ(m_services.posted, (std::vector<Posted>{{Vivor::cdm::ntAvatarDownloadFailed, 5345,
                                                       "text of error-message.operation-failed"}}));
    EXPECT_FALSE(m_downloader->isPending(5345));
    EXPECT_EQ(m_client.requestsInFlight(), 0u);

    // Once the folder can be made, the next request downloads it.
    ASSERT_TRUE(QFile::remove(avatars() + "/345"));
    server().setRoute("/cdn/avatars/345/5345.png", picture("png-5345"));
    request(5345);
    ASSERT_TRUE(waitForPosted(2));
    EXPECT_EQ(m_services.posted.back(), (Posted{Vivor::cdm::ntAvatarDownloaded, 5345, ""}));
}

TEST_F(AvatarDownloaderTest, DestroyedWithADownloadInFlightItTellsNothingMore)
{
    CTestWebServer::Answer hang;
    hang.hang = true;
    server().setRoute("/cdn/avatars/1/1.png", hang);
    request(1);
    EXPECT_EQ(m_client.requestsInFlight(), 1u);
    ASSERT_EQ(m_services.requests.listeners.size(), 1u);
    m_downloader.reset();
    EXPECT_EQ(m_client.requestsInFlight(), 0u);
    EXPECT_TRUE(m_services.requests.listeners.empty());
    nettest::runEventsUntil([] { return false; }, 200);
    EXPECT_TRUE(m_services.posted.empty());
}

TEST_F(AvatarDownloaderTest, TheDefaultAvatarIdIsLearntOnce)
{
    m_downloader->requestDefaultAvatarId();
    m_downloader->requestDefaultAvatarId(); // in flight: not asked again
    EXPECT_EQ(m_services.requests.calls, 1);

    // Another call's end, and a failed reply, leave the id unknown.
    m_downloader->defaultAvatarRequestFinished(40, true, "99");
    EXPECT_EQ(m_downloader->defaultAvatarId(), 0u);
    m_downloader->defaultAvatarRequestFinished(41, true, "not a number");
    EXPECT_EQ(m_downloader->defaultAvatarId(), 0u);
    EXPECT_TRUE(m_services.posted.empty());

    m_services.requests.nextRequestId = 0; // refused: tried again next time
    m_downloader->requestDefaultAvatarId();
    EXPECT_EQ(m_services.requests.calls, 2);
    m_services.requests.nextRequestId = 42;
    m_downloader->requestDefaultAvatarId();
    EXPECT_EQ(m_services.requests.calls, 3);
    m_downloader->defaultAvatarRequestFinished(42, true, "4242");
    EXPECT_EQ(m_downloader->defaultAvatarId(), 4242u);
    EXPECT_EQ(m_services.posted, (std::vector<Posted>{{Vivor::cdm::ntDefaultAvatarIdReceived, 4242, ""}}));

    m_downloader->requestDefaultAvatarId();
    EXPECT_EQ(m_services.requests.calls, 3);

    // The id 0 stands for the default avatar once it is cached.
    EXPECT_TRUE(m_downloader->avatarFileUrl(0).isEmpty());
    ASSERT_TRUE(QDir().mkpath(avatars() + "/242"));
    QFile cached(avatars() + "/242/4242.png");
    ASSERT_TRUE(cached.open(QIODevice::WriteOnly));
    cached.close();
    EXPECT_EQ(m_downloader->avatarFileUrl(0), QUrl::fromLocalFile(avatars() + "/242/4242.png"));
}

// A form's sink that writes down the avatar notifications it gets.
class CAvatarForm : public Vivor::cc::IQueuedNotificationSink
{
public:
    void handleNotification(const Vivor::cdm::CNotification* notification) override
    {
        if (notification->type() != Vivor::cdm::ntAvatarRequested)
            received.push_back({notification->type(), notification->getObjectId(), notification->getTag().c_str()});
    }
    std::uint32_t getNotificationMask() override { return 0; }

    std::vector<Posted> received;
};

// The whole road: a form posts ntAvatarRequested to the data model, the
// pump brings it to the downloader, and the answer comes back the same way.
TEST_F(AvatarDownloaderTest, AnswersRequestsThatComeThroughTheNotificationPump)
{
    Vivor::cdm::CDataModelRuntime runtime;
    runtime.runWorkerThread = true;
    Vivor::cdm::CClientDataModel model("", "", "", runtime);
    Vivor::cc::CNotificationPump pump(&model, false);
    m_services.model = &model;
    m_downloader = std::make_unique<CAvatarDownloader>(&model, &pump, m_client, Vivor::fromQString(avatars()),
                                                       m_services);
    Vivor::cc::CNotificationSinkBase formSink(&model, &pump, false);
    CAvatarForm form;
    formSink.attachNotifications(&form);
    pump.resume();
    server().setRoute("/cdn/avatars/888/3888.png", picture("png-3888"));

    model.postNotification(std::make_unique<Vivor::cdm::CNotification>(Vivor::cdm::ntAvatarRequested, 3888));
    ASSERT_TRUE(nettest::runEventsUntil([&] { return !form.received.empty(); }, 8000));
    EXPECT_EQ(form.received, (std::vector<Posted>{{Vivor::cdm::ntAvatarDownloaded, 3888, ""}}));
    EXPECT_TRUE(QFileInfo::exists(avatars() + "/888/3888.png"));
    m_downloader.reset();
    m_services.model = nullptr;
}

} // namespace
} // namespace avatardownloadertest
