// The HTTP client against the test web server: GET into memory and into
// files (conditional re-download, failures that keep the cached file), POST
// forms and raw bodies with their reply rules, the duplicate check, the
// transfer time-out, cancelling, and calls from another thread.

#include "NetTestSupport.h"

#include "config/common/QtText.h"
#include "core/net/NetworkClient.h"
#include "core/net/NetworkClientEvents.h"
#include "core/net/NetworkRequest.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace networkclienttest {
namespace {

using qal::base::CStringUtf8;
using qal::test::CTestWebServer;
using Vivor::cc::CNetworkClient;
using Vivor::cc::CNetworkRequest;

struct Completion
{
    bool succeeded = false;
    std::string text;
    bool ifModifiedSince = false; // the request's flag at the completion
    int tag = 0;
    QThread* thread = nullptr;
};

// A listener that writes down what it hears.
class CRecordingListener : public Vivor::cc::INetworkClientEvents
{
public:
    void networkRequestStarted(CNetworkClient*, CNetworkRequest*) override { ++started; }
    void networkRequestProgress(CNetworkClient*, CNetworkRequest*, std::int64_t done, std::int64_t total) override
    {
        progress.emplace_back(done, total);
    }
    bool networkRequestDataReceived(CNetworkClient*, CNetworkRequest*, bool complete, const char* data,
                                    std::size_t size) override
    {
        EXPECT_TRUE(complete);
        received.append(data, static_cast<int>(size));
        return consumeData;
    }
    void networkRequestComplete(CNetworkClient*, CNetworkRequest* request, bool succeeded,
                                const CStringUtf8& text) override
    {
        completions.push_back({succeeded, text.c_str(), request->m_ifModifiedSince, request->m_tag,
                               QThread::currentThread()});
        ++completed;
        if (onComplete)
            onComplete();
    }
    bool networkResponseSucceeded(CNetworkClient* client, CNetworkRequest* request, const CStringUtf8& text) override
    {
        judged.emplace_back(text.c_str());
        return judge ? judge(text.c_str()) : INetworkClientEvents::networkResponseSucceeded(client, request, text);
    }

    int started = 0;
    std::vector<std::pair<std::int64_t, std::int64_t>> progress;
    QByteArray received;
    bool consumeData = false;
    std::vector<Completion> completions;
    std::atomic<int> completed{0}; // for other threads
    std::vector<std::string> judged;
    std::function<bool(const std::string&)> judge;
    std::function<void()> onComplete;
};

CTestWebServer::Answer answer(int status, const QByteArray& body, CTestWebServer::THeaders headers = {})
{
    CTestWebServer::Answer result;
    result.status = status;
    result.body = body;
    result.headers = std::move(headers);
    return result;
}

CTestWebServer::Answer hangingAnswer()
{
    CTestWebServer::Answer result;
    result.hang = true;
    return result;
}

CStringUtf8 u(const QString& text)
{
    return Vivor::fromQString(text);
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

class NetworkClientTest : public nettest::CWebServerSuite
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_folder.isValid());
        m_client = std::make_unique<CNetworkClient>(std::chrono::milliseconds(1500));
    }

    CStringUtf8 url(const QString& path) const { return u(server().httpsUrl(path).toString()); }
    QString file(const QString& name) const { return m_folder.filePath(name); }

    CNetworkRequest* get(const QString& path, const QString& filePath = {})
    {
        auto* request = new CNetworkRequest(CNetworkRequest::kGet, url(path));
        request->m_filePath = u(filePath);
        return request;
    }

    bool waitFor(const CRecordingListener& listener, std::size_t count, int timeoutMs = 8000)
    {
        return nettest::runEventsUntil([&] { return listener.completions.size() >= count; }, timeoutMs);
    }

    // Submits a GET to a file and waits for its completion.
    Completion download(const QString& path, const QString& target, bool ifModifiedSince = false)
    {
        CRecordingListener listener;
        CNetworkRequest* request = get(path, target);
        request->m_ifModifiedSince = ifModifiedSince;
        m_client->executeRequest(request, &listener, true, false, false);
        EXPECT_TRUE(waitFor(listener, 1));
        return listener.completions.empty() ? Completion{} : listener.completions.front();
    }

    QTemporaryDir m_folder;
    std::unique_ptr<CNetworkClient> m_client;
};

TEST_F(NetworkClientTest, GetDeliversTheBodyAsTextAndAsksForAFreshCopy)
{
    server().setRoute("/get/json", answer(200, R"({"name":"Grüße"})", {{"Content-Type", "application/json"}}));
    CRecordingListener listener;
    m_client->executeRequest(get("/get/json?a=1&b=2"), &listener, false, false, false);
    ASSERT_TRUE(waitFor(listener, 1));

    EXPECT_EQ(listener.started, 1);
    ASSERT_EQ(listener.completions.size(), 1u);
    EXPECT_TRUE(listener.completions[0].succeeded);
    EXPECT_EQ(listener.completions[0].text, R"({"name":"Grüße"})");
    EXPECT_EQ(listener.received, QByteArray(R"({"name":"Grüße"})"));
    EXPECT_EQ(m_client->requestsInFlight(), 0u);
    const auto requests = server().requestsTo("/get/json");
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "GET");
    EXPECT_EQ(requests[0].query, "a=1&b=2");
    EXPECT_EQ(requests[0].header("Cache-Control"), "max-age=0");
    EXPECT_FALSE(requests[0].hasHeader("If-Modified-Since"));
}

TEST_F(NetworkClientTest, GetOutcomes)
{
    struct Row
    {
        const char* name;
        CTestWebServer::Answer reply;
        bool consume;
        bool succeeded;
        std::string text; // empty: any non-empty text
    };
    CTestWebServer::Answer dropped;
    dropped.drop = true;
    const std::vector<Row> rows = {
        {"not-found", answer(404, "missing"), false, false, "HTTP 404"},
        {"server-error", answer(500, "boom"), false, false, "HTTP 500"},
        {"invalid-utf8", answer(200, QByteArray("\xff\xfe\x80", 3)), false, false, "error-message.operation-failed"},
        {"consumed", answer(200, QByteArray("\xff\xfe\x80", 3)), true, true, ""},
        {"dropped", dropped, false, false, ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const QString path = QStringLiteral("/get/outcome/") + QString::fromLatin1(row.name);
        server().setRoute(path.toUtf8(), row.reply);
        CRecordingListener listener;
        listener.consumeData = row.consume;
        m_client->executeRequest(get(path), &listener, false, false, false);
        ASSERT_TRUE(waitFor(listener, 1));
        EXPECT_EQ(listener.completions[0].succeeded, row.succeeded);
        if (!row.text.empty() || row.succeeded)
            EXPECT_EQ(listener.completions[0].text, row.text);
        else
            EXPECT_FALSE(listener.completions[0].text.empty());
    }
}

TEST_F(NetworkClientTest, PostSendsTheFormPartsInOrder)
{
    server().setRoute("/post/form", answer(200, "OK:0:Success"));
    CRecordingListener listener;
    auto* request = new CNetworkRequest(CNetworkRequest::kPost, url("/post/form"));
    request->addFormDataPart("login", "alice");
    request->addFormDataPart("note", "ünïcode");
    const QByteArray picture("\x89PNG\r\n\x1a\n\x00\x00", 10);
    request->addFileDataPart("avatar", picture.constData(), static_cast<std::size_t>(picture.size()), "me.png",
                             "image/png");
    m_client->executeRequest(request, &listener, true, false, false);
    ASSERT_TRUE(waitFor(listener, 1));

    EXPECT_TRUE(listener.completions[0].succeeded);
    EXPECT_EQ(listener.completions[0].text, "OK:0:Success");
    const auto requests = server().requestsTo("/post/form");
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "POST");
    const auto& parts = requests[0].parts;
    ASSERT_EQ(parts.size(), 3u);
    EXPECT_EQ(parts[0].name, "login");
    EXPECT_EQ(parts[0].body, "alice");
    EXPECT_EQ(parts[1].name, "note");
    EXPECT_EQ(parts[1].body, QByteArray("ünïcode"));
    EXPECT_EQ(parts[2].name, "avatar");
    EXPECT_EQ(parts[2].fileName, "me.png");
    EXPECT_EQ(parts[2].contentType, "image/png");
    EXPECT_EQ(parts[2].body, picture);
}

TEST_F(NetworkClientTest, RawPostSendsTheBodyWithItsHeadersTheLaterValueWinning)
{
    server().setRoute("/post/raw", answer(200, "ok:0:success"));
    CRecordingListener listener;
    auto* request = new CNetworkRequest(CNetworkRequest::kPost, url("/post/raw"));
    request->m_body = QByteArray("\x00\x01payload", 9);
    request->addRawHeader("X-Token", "first");
    request->addRawHeader("Content-Type", "application/json");
    request->addRawHeader("X-Token", "second");
    m_client->executeRequest(request, &listener, false, false, false);
    ASSERT_TRUE(waitFor(listener, 1));

    EXPECT_TRUE(listener.completions[0].succeeded);
    const auto requests = server().requestsTo("/post/raw");
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].body, QByteArray("\x00\x01payload", 9));
    EXPECT_EQ(requests[0].header("X-Token"), "second");
    EXPECT_EQ(requests[0].header("Content-Type"), "application/json");
}

TEST_F(NetworkClientTest, PostOutcomes)
{
    struct Row
    {
        const char* name;
        CTestWebServer::Answer reply;
        bool judgement; // what the listener answers when asked
        bool succeeded;
        std::string text;   // empty: any non-empty text
        std::string judged; // the text the listener was asked about; empty: not asked
    };
    const std::vector<Row> rows = {
        {"ok", answer(200, "accepted"), true, true, "accepted", "accepted"},
        {"refused", answer(200, "nope"), false, false, "nope", "nope"},
        {"unprocessable", answer(422, R"({"errors":[{"detail":"bad"}]})"), true, true,
         R"({"errors":[{"detail":"bad"}]})", R"({"errors":[{"detail":"bad"}]})"},
        {"redirect", answer(302, "ignored body", {{"Location", "https://example.invalid/next?a=1"}}), true, true,
         R"({"data":{"http_code":"302","location":"https://example.invalid/next?a=1"}})",
         R"({"data":{"http_code":"302","location":"https://example.invalid/next?a=1"}})"},
        {"created", answer(201, "made"), true, false, "HTTP 201", ""},
        {"image", answer(200, QByteArray("\xff\xd8\xff", 3), {{"Content-Type", "Image/JPEG"}}), false, true, "", ""},
        {"invalid-utf8", answer(200, QByteArray("\xff\xfe", 2)), true, false, "error-message.operation-failed", ""},
        {"not-registered", answer(404, "User is not registered"), true, true, "User is not registered",
         "User is not registered"},
        {"not-found", answer(404, "gone away"), true, false, "gone away", "gone away"},
        {"server-error", answer(500, "boom"), true, false, "", ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const QString path = QStringLiteral("/post/outcome/") + QString::fromLatin1(row.name);
        server().setRoute(path.toUtf8(), row.reply);
        CRecordingListener listener;
        listener.judge = [&row](const std::string&) { return row.judgement; };
        auto* request = new CNetworkRequest(CNetworkRequest::kPost, url(path));
        request->addFormDataPart("k", "v");
        m_client->executeRequest(request, &listener, true, false, false);
        ASSERT_TRUE(waitFor(listener, 1));
        EXPECT_EQ(listener.completions[0].succeeded, row.succeeded);
        if (!row.text.empty() || row.succeeded)
            EXPECT_EQ(listener.completions[0].text, row.text);
        else
            EXPECT_FALSE(listener.completions[0].text.empty());
        if (row.judged.empty())
            EXPECT_TRUE(listener.judged.empty());
        else
            EXPECT_EQ(listener.judged, std::vector<std::string>{row.judged});
    }
}

TEST_F(NetworkClientTest, DefaultJudgementOfAPostReply)
{
    CRecordingListener listener;
    EXPECT_TRUE(listener.INetworkClientEvents::networkResponseSucceeded(nullptr, nullptr, "OK:0:SUCCESS"));
    EXPECT_TRUE(listener.INetworkClientEvents::networkResponseSucceeded(nullptr, nullptr, "ok:0:success"));
    EXPECT_FALSE(listener.INetworkClientEvents::networkResponseSucceeded(nullptr, nullptr, "ok:0:success "));
    EXPECT_FALSE(listener.INetworkClientEvents::networkResponseSucceeded(nullptr, nullptr, "ok:1:success"));
}

TEST_F(NetworkClientTest, DownloadTakesTheServerTimeAndAConditionalRequestKeepsTheFileOn304)
{
    const QDateTime serverTime(QDate(2024, 3, 5), QTime(7, 8, 9), Qt::UTC);
    const QByteArray lastModified = "Tue, 05 Mar 2024 07:08:09 GMT";
    CTestWebServer::Answer notModified = answer(304, {});
    server().setRoute("/file/pic.png",
                      {answer(200, "picture-bytes", {{"Last-Modified", lastModified}}), notModified});
    const QString target = file("pic.png");

    const Completion first = download("/file/pic.png", target);
    EXPECT_TRUE(first.succeeded);
    EXPECT_EQ(first.text, "");
    EXPECT_EQ(readFile(target), QByteArray("picture-bytes"));
    EXPECT_EQ(QFileInfo(target).lastModified().toUTC(), serverTime);
    EXPECT_FALSE(QFileInfo::exists(target + ".downloading"));

    const Completion second = download("/file/pic.png", target, true);
    EXPECT_TRUE(second.succeeded);
    EXPECT_EQ(second.text, "");
    EXPECT_FALSE(second.ifModifiedSince); // cleared by the 304
    EXPECT_EQ(readFile(target), QByteArray("picture-bytes"));
    EXPECT_EQ(QFileInfo(target).lastModified().toUTC(), serverTime);
    EXPECT_FALSE(QFileInfo::exists(target + ".downloading"));

    const auto requests = server().requestsTo("/file/pic.png");
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].header("Cache-Control"), "max-age=0");
    EXPECT_EQ(requests[1].header("If-Modified-Since"), lastModified);
    EXPECT_FALSE(requests[1].hasHeader("Cache-Control"));
}

TEST_F(NetworkClientTest, ConditionalRequestWithoutAFileAsksForAFreshCopy)
{
    server().setRoute("/file/new.png", answer(200, "fresh"));
    const Completion done = download("/file/new.png", file("new.png"), true);
    EXPECT_TRUE(done.succeeded);
    EXPECT_TRUE(done.ifModifiedSince);
    const auto requests = server().requestsTo("/file/new.png");
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_FALSE(requests[0].hasHeader("If-Modified-Since"));
    EXPECT_EQ(requests[0].header("Cache-Control"), "max-age=0");
}

TEST_F(NetworkClientTest, FailedDownloadsKeepTheCachedFile)
{
    CTestWebServer::Answer dropped;
    dropped.drop = true;
    struct Row
    {
        const char* name;
        CTestWebServer::Answer reply;
        std::string text; // empty: any non-empty text
    };
    const std::vector<Row> rows = {
        {"not-found", answer(404, "new but wrong"), "HTTP 404"},
        {"server-error", answer(500, "new but wrong"), "HTTP 500"},
        {"dropped", dropped, ""},
        {"never-answered", hangingAnswer(), ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const QString path = QStringLiteral("/file/failed/") + QString::fromLatin1(row.name);
        server().setRoute(path.toUtf8(), row.reply);
        const QString target = file(QString::fromLatin1(row.name) + ".png");
        writeFile(target, "good old picture");
        const Completion done = download(path, target);
        EXPECT_FALSE(done.succeeded);
        if (row.text.empty())
            EXPECT_FALSE(done.text.empty());
        else
            EXPECT_EQ(done.text, row.text);
        EXPECT_EQ(readFile(target), QByteArray("good old picture"));
        EXPECT_FALSE(QFileInfo::exists(target + ".downloading"));
    }
}

TEST_F(NetworkClientTest, DownloadFileThatCannotBeOpenedFailsAndKeepsTheCachedFile)
{
    server().setRoute("/file/blocked.png", answer(200, "new picture"));
    const QString target = file("blocked.png");
    writeFile(target, "good old picture");
    // A folder in the way of the temporary file.
    ASSERT_TRUE(QDir().mkpath(target + ".downloading"));

    const Completion done = download("/file/blocked.png", target);
    EXPECT_FALSE(done.succeeded);
    EXPECT_FALSE(done.text.empty());
    EXPECT_EQ(readFile(target), QByteArray("good old picture"));
}

TEST_F(NetworkClientTest, LargeDownloadIsWrittenWholeAndReportsProgress)
{
    QByteArray body;
    for (int i = 0; i < 700000; ++i)
        body.append(static_cast<char>('a' + i % 26));
    server().setRoute("/file/large.bin", answer(200, body));
    const QString target = file("large.bin");
    CRecordingListener listener;
    m_client->executeRequest(get("/file/large.bin", target), &listener, true, false, false);
    ASSERT_TRUE(waitFor(listener, 1));
    EXPECT_TRUE(listener.completions[0].succeeded);
    EXPECT_EQ(readFile(target), body);
    ASSERT_FALSE(listener.progress.empty());
    // The figures stored when the buffer went out: the size, or unknown
    // when no progress had come from the transfer yet.
    for (const auto& [done, total] : listener.progress) {
        EXPECT_LE(done, total);
        EXPECT_TRUE(total == body.size() || total == 0x7fffffff) << total;
    }
}

TEST_F(NetworkClientTest, DuplicateChecks)
{
    server().setRoute("/dup/a", answer(200, "a"));
    server().setRoute("/dup/c", answer(200, "c"));
    server().setRoute("/dup/d", answer(200, "d"));
    server().setRoute("/dup/post", answer(200, "ok:0:success"));
    CRecordingListener first;
    CRecordingListener second;
    // The same URL from the same listener: the second is dropped without an event.
    m_client->executeRequest(get("/dup/a"), &first, false, false, false);
    m_client->executeRequest(get("/dup/a"), &first, false, false, false);
    // Another listener, or allowDuplicate, sends it again.
    m_client->executeRequest(get("/dup/a"), &second, false, false, false);
    m_client->executeRequest(get("/dup/a"), &first, false, false, true);
    // One target file is one download, whatever the URLs.
    m_client->executeRequest(get("/dup/c", file("same.png")), &second, true, false, false);
    m_client->executeRequest(get("/dup/d", file("same.png")), &second, true, false, false);
    // Two POSTs are both sent.
    for (int i = 0; i < 2; ++i) {
        auto* post = new CNetworkRequest(CNetworkRequest::kPost, url("/dup/post"));
        post->addFormDataPart("n", QByteArray::number(i));
        m_client->executeRequest(post, &first, true, false, false);
    }
    EXPECT_EQ(m_client->requestsInFlight(), 6u);
    ASSERT_TRUE(waitFor(first, 4));
    ASSERT_TRUE(waitFor(second, 2));
    nettest::runEventsUntil([] { return false; }, 200);
    EXPECT_EQ(first.completions.size(), 4u);
    EXPECT_EQ(second.completions.size(), 2u);
    EXPECT_EQ(server().requestsTo("/dup/a").size(), 3u);
    EXPECT_EQ(server().requestsTo("/dup/c").size(), 1u);
    EXPECT_EQ(server().requestsTo("/dup/d").size(), 0u);
    EXPECT_EQ(QFile(file("same.png")).size(), 1);
    EXPECT_EQ(server().requestsTo("/dup/post").size(), 2u);
}

TEST_F(NetworkClientTest, AServerThatNeverAnswersTimesOut)
{
    server().setRoute("/hang/one", hangingAnswer());
    m_client = std::make_unique<CNetworkClient>(std::chrono::milliseconds(300));
    CRecordingListener listener;
    QElapsedTimer timer;
    timer.start();
    m_client->executeRequest(get("/hang/one"), &listener, false, false, false);
    ASSERT_TRUE(waitFor(listener, 1, 5000));
    EXPECT_FALSE(listener.completions[0].succeeded);
    EXPECT_FALSE(listener.completions[0].text.empty());
    EXPECT_LT(timer.elapsed(), 4000);
}

TEST_F(NetworkClientTest, CancelEndsEveryRequestOfTheListenerBeforeItReturns)
{
    server().setRoute("/hang/cancel", hangingAnswer());
    CRecordingListener listener;
    CRecordingListener other;
    const QString target = file("cancelled.png");
    writeFile(target, "good old picture");
    m_client->executeRequest(get("/hang/cancel?1"), &listener, false, false, false);
    m_client->executeRequest(get("/hang/cancel?2"), &listener, false, false, false);
    m_client->executeRequest(get("/hang/cancel?3", target), &listener, true, false, false);
    m_client->executeRequest(get("/hang/cancel?4"), &other, false, false, false);
    ASSERT_TRUE(server().waitForRequests(server().requests().size() + 4));

    m_client->cancelRequests(&listener);
    ASSERT_EQ(listener.completions.size(), 3u);
    for (const Completion& completion : listener.completions) {
        EXPECT_FALSE(completion.succeeded);
        EXPECT_FALSE(completion.text.empty());
    }
    EXPECT_EQ(readFile(target), QByteArray("good old picture"));
    EXPECT_EQ(m_client->requestsInFlight(), 1u);
    nettest::runEventsUntil([] { return false; }, 300);
    EXPECT_EQ(listener.completions.size(), 3u);
    EXPECT_TRUE(other.completions.empty());
    m_client->cancelRequests(&other);
    EXPECT_EQ(other.completions.size(), 1u);
}

TEST_F(NetworkClientTest, AListenerMaySubmitFromItsCompletion)
{
    server().setRoute("/chain/first", answer(200, "1"));
    server().setRoute("/chain/second", answer(200, "2"));
    CRecordingListener listener;
    listener.onComplete = [&] {
        if (listener.completions.size() == 1)
            m_client->executeRequest(get("/chain/second"), &listener, false, false, false);
    };
    m_client->executeRequest(get("/chain/first"), &listener, false, false, false);
    ASSERT_TRUE(waitFor(listener, 2));
    EXPECT_EQ(listener.completions[1].text, "2");
}

TEST_F(NetworkClientTest, CallsFromAnotherThreadRunOnTheClientThread)
{
    server().setRoute("/thread/get", answer(200, "from the worker"));
    server().setRoute("/thread/hang", hangingAnswer());
    CRecordingListener listener;
    CNetworkRequest* first = get("/thread/get");
    CNetworkRequest* second = get("/thread/hang");
    std::atomic<bool> cancelled{false};
    std::atomic<int> completionsAfterCancel{0};
    std::thread worker([&] {
        m_client->executeRequest(first, &listener, false, false, false);
        m_client->executeRequest(second, &listener, false, false, false);
        while (listener.completed.load() == 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        m_client->cancelRequests(&listener);
        // The blocking forward has run: the hanging request is ended too.
        completionsAfterCancel = listener.completed.load();
        cancelled = true;
    });
    const bool done = nettest::runEventsUntil([&] { return cancelled.load(); }, 8000);
    worker.join();
    ASSERT_TRUE(done);
    EXPECT_EQ(completionsAfterCancel.load(), 2);
    ASSERT_EQ(listener.completions.size(), 2u);
    EXPECT_EQ(listener.completions[0].text, "from the worker");
    for (const Completion& completion : listener.completions)
        EXPECT_EQ(completion.thread, QThread::currentThread());
}

TEST_F(NetworkClientTest, DestroyingTheClientTellsNobody)
{
    server().setRoute("/hang/destroy", hangingAnswer());
    CRecordingListener listener;
    m_client->executeRequest(get("/hang/destroy"), &listener, false, false, false);
    m_client->executeRequest(get("/hang/destroy?2", file("d.png")), &listener, true, false, false);
    nettest::runEventsUntil([&] { return listener.started == 2; }, 3000);
    m_client.reset();
    nettest::runEventsUntil([] { return false; }, 200);
    EXPECT_TRUE(listener.completions.empty());
}

} // namespace
} // namespace networkclienttest
