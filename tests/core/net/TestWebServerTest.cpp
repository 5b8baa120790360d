// The test web server itself: scripted answers over HTTP and HTTPS (trusted
// through its CA only), the record of requests with multipart parts, dropped
// and never answered connections.

#include "NetTestSupport.h"

#include <QHttpMultiPart>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

#include <gtest/gtest.h>

#include <memory>

namespace webservertest {
namespace {

using qal::test::CTestWebServer;

// Runs one request to its end (at most 10 s) and hands back the reply.
std::unique_ptr<QNetworkReply> finish(QNetworkReply* reply)
{
    std::unique_ptr<QNetworkReply> owned(reply);
    nettest::runEventsUntil([&] { return reply->isFinished(); }, 10000);
    return owned;
}

TEST(TestWebServer, AnswersScriptedRoutesInTurnOverBothSchemes)
{
    nettest::ensureApplication();
    CTestWebServer server;
    server.trustCaByDefault();
    CTestWebServer::Answer ok;
    ok.headers = {{"Content-Type", "application/json"}};
    ok.body = R"({"a":1})";
    CTestWebServer::Answer gone;
    gone.status = 500;
    server.setRoute("/data", {ok, gone});

    QNetworkAccessManager manager;
    auto first = finish(manager.get(QNetworkRequest(server.httpsUrl("/data?x=1"))));
    EXPECT_EQ(first->error(), QNetworkReply::NoError) << first->errorString().toStdString();
    EXPECT_EQ(first->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 200);
    EXPECT_EQ(first->readAll(), QByteArray(R"({"a":1})"));
    auto second = finish(manager.get(QNetworkRequest(server.httpUrl("/data"))));
    EXPECT_EQ(second->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 500);
    auto third = finish(manager.get(QNetworkRequest(server.httpUrl("/data"))));
    EXPECT_EQ(third->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 500);
    auto unknown = finish(manager.get(QNetworkRequest(server.httpUrl("/nothing"))));
    EXPECT_EQ(unknown->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 404);

    const auto requests = server.requests();
    ASSERT_EQ(requests.size(), 4u);
    EXPECT_EQ(requests[0].scheme, "https");
    EXPECT_EQ(requests[0].method, "GET");
    EXPECT_EQ(requests[0].path, "/data");
    EXPECT_EQ(requests[0].query, "x=1");
    EXPECT_EQ(requests[1].scheme, "http");
}

TEST(TestWebServer, RecordsMultipartPartsInOrder)
{
    nettest::ensureApplication();
    CTestWebServer server;
    QNetworkAccessManager manager;
    auto* multiPart = new QHttpMultiPart(QHttpMultiPart::FormDataType);
    QHttpPart first;
    first.setHeader(QNetworkRequest::ContentDispositionHeader, R"(form-data; name="alpha")");
    first.setBody("one");
    QHttpPart second;
    second.setHeader(QNetworkRequest::ContentDispositionHeader, R"(form-data; name="pic"; filename="a.png")");
    second.setHeader(QNetworkRequest::ContentTypeHeader, "image/png");
    second.setBody(QByteArray("\x89PNG\r\n\x00\x01", 8));
    multiPart->append(first);
    multiPart->append(second);
    QNetworkReply* raw = manager.post(QNetworkRequest(server.httpUrl("/upload")), multiPart);
    multiPart->setParent(raw);
    auto reply = finish(raw);

    const auto requests = server.requestsTo("/upload");
    ASSERT_EQ(requests.size(), 1u);
    ASSERT_EQ(requests[0].parts.size(), 2u);
    EXPECT_EQ(requests[0].parts[0].name, "alpha");
    EXPECT_EQ(requests[0].parts[0].body, "one");
    EXPECT_EQ(requests[0].parts[1].name, "pic");
    EXPECT_EQ(requests[0].parts[1].fileName, "a.png");
    EXPECT_EQ(requests[0].parts[1].contentType, "image/png");
    EXPECT_EQ(requests[0].parts[1].body, QByteArray("\x89PNG\r\n\x00\x01", 8));
}

TEST(TestWebServer, DropsAndHangsAsScripted)
{
    nettest::ensureApplication();
    CTestWebServer server;
    CTestWebServer::Answer drop;
    drop.drop = true;
    server.setRoute("/drop", drop);
    CTestWebServer::Answer hang;
    hang.hang = true;
    server.setRoute("/hang", hang);

    QNetworkAccessManager manager;
    auto dropped = finish(manager.get(QNetworkRequest(server.httpUrl("/drop"))));
    EXPECT_NE(dropped->error(), QNetworkReply::NoError);

    std::unique_ptr<QNetworkReply> hanging(manager.get(QNetworkRequest(server.httpUrl("/hang"))));
    ASSERT_TRUE(server.waitForRequests(2));
    nettest::runEventsUntil([] { return false; }, 300);
    EXPECT_FALSE(hanging->isFinished());
    hanging->abort();
}

TEST(TestWebServer, UntrustedWithoutItsCa)
{
    nettest::ensureApplication();
    CTestWebServer server;
    QNetworkAccessManager manager;
    QNetworkRequest request(server.httpsUrl("/x"));
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.setCaCertificates({});
    request.setSslConfiguration(configuration);
    auto reply = finish(manager.get(request));
    EXPECT_EQ(reply->error(), QNetworkReply::SslHandshakeFailedError);
    EXPECT_TRUE(server.requests().empty());
}

} // namespace
} // namespace webservertest
