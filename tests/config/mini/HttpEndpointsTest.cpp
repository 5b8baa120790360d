#include "config/mini/EndpointUrl.h"
#include "config/mini/MiniConfig.h"

#include "support/LogCapture.h"
#include "support/MiniConfigDocuments.h"

#include <gtest/gtest.h>

namespace {

using namespace Vivor;
using qal::test::CLogCapture;
using Vivor::test::loadDocument;

const char* const kEndpoints = R"(<m>
  <custom-options>
    <option name="CashierURL" value="/cashier?tab=1" endpoint="web"/>
    <option name="FullURL" value="https://full.example/x" endpoint="web"/>
    <option name="AvatarURL" value="img" endpoint="cdn"/>
    <option name="NoEndpoint" value="/alone"/>
  </custom-options>
  <rate-table/>
  <reserved-endpoints>
    <endpoint value="b.example"/>
    <endpoint value="a.example"/>
    <endpoints type="web" platform="any"><endpoint value="https://any.web/v1" ping="/ping"/></endpoints>
    <endpoints type="web" platform="macosx">
      <endpoint value="https://mac.web/%option-path%?x=1" ping="/health"/>
      <endpoint value=""/>
      <endpoint value="https://mac2.web" ping="/health"/>
    </endpoints>
    <endpoints type="api"><endpoint value="https://first.api"/></endpoints>
    <endpoints type="api"><endpoint value="https://second.api"/></endpoints>
    <endpoints type="cdn" platform="windows"><endpoint value="https://win.cdn"/></endpoints>
    <endpoints type="empty" platform="any"><endpoint value=""/></endpoints>
    <endpoints type="cdn" platform="any"><endpoint value="cdn.example/"/></endpoints>
  </reserved-endpoints>
  <reserved-endpoints-macosx><endpoint value="z.mac"/><endpoint value="m.mac"/></reserved-endpoints-macosx>
</m>)";

std::vector<std::string> types(const std::vector<CMiniConfig::HttpEndpointGroup>& groups)
{
    std::vector<std::string> result;
    for (const auto& group : groups)
        result.push_back(group.m_type.c_str());
    return result;
}

TEST(EndpointUrlTest, BuildsOptionUrlsOnBases)
{
    struct SCase
    {
        const char* base;
        const char* value;
        const char* expected;
    };
    const SCase cases[] = {
        {"https://a.b/v1/%option-path%?x=1", "/u", "https://a.b/v1/u?x=1"},
        {"https://a.b/v1/%option-path%?x=1", "u?y=2", "https://a.b/v1/u?y=2&x=1"},
        {"https://a.b", "u", "https://a.b/u"},
        {"https://a.b", "/u", "https://a.b/u"},
        {"https://a.b/", "/u", "https://a.b/u"},
        {"https://a.b/", "u", "https://a.b/u"},
        {"https://a.b?k=v", "?q=1", "https://a.b?k=v&q=1"},
        {"https://a.b?k=v", "u", "https://a.b?k=vu"},
        {"https://a.b", "?q=1", "https://a.b?q=1"},
        {"https://a.b", "&q=1", "https://a.b&q=1"},
        {"https://a.b/", "/", "https://a.b/"},
        {"a.b/v1", "u", "http://a.b/v1/u"},
        {"localhost:8080", "u", "localhost:8080/u"},
        {"", "u", ""},
        {"", "https://c.d/e", "https://c.d/e"},
        {"https://a.b", "poker://table/1", "poker://table/1"},
        {"https://a.b", "", "https://a.b/"},
    };
    for (const SCase& c : cases)
        EXPECT_EQ(buildEndpointUrl(c.base, c.value), c.expected) << c.base << " + " << c.value;
}

TEST(HttpEndpointsTest, GroupsPreferThePlatformAndComeInTypeOrder)
{
    CLogCapture::configureAll();
    CMiniConfig config;
    loadDocument(config, kEndpoints);
    const auto groups = config.httpEndpoints();
    EXPECT_EQ(types(groups), (std::vector<std::string>{"web", "api", "cdn"}));
    ASSERT_EQ(groups[0].m_endpoints.size(), 2u);
    EXPECT_EQ(groups[0].m_endpoints[0].m_url, "https://mac.web/%option-path%?x=1");
    EXPECT_EQ(groups[0].m_endpoints[0].m_pingUrl, "/health");
    EXPECT_EQ(config.httpEndpointUrl("api", false), "https://second.api");
    EXPECT_EQ(config.httpEndpointUrl("cdn", false), "cdn.example/");
    EXPECT_TRUE(config.httpEndpointGroup("empty").m_endpoints.empty());
    EXPECT_EQ(config.reservedEndpoints(), (std::vector<qal::base::CStringUtf8>{"m.mac", "z.mac"}));
    for (const std::string& message : CLogCapture::messages("Vivor.MiniConfig"))
        EXPECT_EQ(message.find("loadHttpEndpoints"), std::string::npos) << message;
}

TEST(HttpEndpointsTest, ReservedEndpointsFallBackToThePlainElement)
{
    CMiniConfig config;
    loadDocument(config, "<m><custom-options/><rate-table/><reserved-endpoints><endpoint value=\"b\"/>"
                         "<endpoint value=\"a\"/><other value=\"c\"/></reserved-endpoints></m>");
    EXPECT_EQ(config.reservedEndpoints(), (std::vector<qal::base::CStringUtf8>{"a", "b"}));
    EXPECT_THROW(loadDocument(config, "<m><custom-options/><rate-table/><reserved-endpoints><endpoint/>"
                                      "</reserved-endpoints></m>"),
                 qal::base::xml::EAttributeNotFound);
}

TEST(HttpEndpointsTest, GroupWithoutTypeDropsAllGroupsButTheLoadGoesOn)
{
    CLogCapture::configureAll();
    CMiniConfig config;
    loadDocument(config, "<m><custom-options/><rate-table/>" + Vivor::test::uintOption("MaxPasswordLength", "33") +
                             "<reserved-endpoints><endpoints type=\"web\"><endpoint value=\"https://w\"/></endpoints>"
                             "<endpoints><endpoint value=\"https://x\"/></endpoints></reserved-endpoints></m>");
    EXPECT_TRUE(config.httpEndpoints().empty());
    EXPECT_EQ(config.option(&CMiniConfigOptions::m_MaxPasswordLength), 33u);
    const auto messages = CLogCapture::messages("Vivor.MiniConfig");
    EXPECT_NE(std::find(messages.begin(), messages.end(),
                        "CMiniConfig::loadHttpEndpoints CXmlElem: Attribute type not found in /m/reserved-endpoints/"
                        "endpoints"),
              messages.end());
}

TEST(HttpEndpointsTest, OptionUrlsAreComposedOnTheirEndpoint)
{
    CMiniConfig config;
    loadDocument(config, kEndpoints);
    EXPECT_EQ(config.getUrlValue("cashierurl", false), "https://mac.web/cashier?tab=1&x=1");
    EXPECT_EQ(config.getUrlValue("FullURL", false), "https://full.example/x");
    EXPECT_EQ(config.getUrlValue("Missing", false), "");
    EXPECT_EQ(config.getUrlValue("NoEndpoint", false), "");
    EXPECT_EQ(config.avatarUrl(), "http://cdn.example/img");

    const auto urls = config.getUrlValues("CashierURL");
    ASSERT_EQ(urls.size(), 2u);
    EXPECT_EQ(urls[0].first, "https://mac.web/cashier?tab=1&x=1");
    EXPECT_EQ(urls[0].second, "https://mac.web/health?x=1");
    EXPECT_EQ(urls[1].first, "https://mac2.web/cashier?tab=1");
    EXPECT_EQ(urls[1].second, "https://mac2.web/health");
    const auto full = config.getUrlValues("FullURL");
    ASSERT_EQ(full.size(), 1u);
    EXPECT_EQ(full[0].second, "");
    EXPECT_EQ(config.httpEndpointGroupForOption("CashierURL").m_type, "web");
    EXPECT_EQ(config.selectHttpEndpointForOption("CashierURL").m_pingUrl, "/health");
}

TEST(HttpEndpointsTest, AvatarUrlFallsBackToTheTextOption)
{
    CMiniConfig config;
    loadDocument(config,
                 "<m><custom-options/><rate-table/><property-str name=\"AvatarUrl\" value=\"https://av\"/></m>");
    EXPECT_EQ(config.avatarUrl(), "https://av/");
}

TEST(HttpEndpointsTest, SelectionFollowsStatusesWhichSurviveALoad)
{
    CMiniConfig config;
    loadDocument(config, kEndpoints);
    CMiniConfig::HttpEndpointGroup web = config.httpEndpointGroup("web");
    EXPECT_EQ(config.selectHttpEndpoint("web").m_url, web.m_endpoints[0].m_url);

    web.m_endpoints[0].m_checked = true;
    web.m_endpoints[1].m_checked = true;
    config.updateEndpointGroupStatuses(web);
    EXPECT_TRUE(config.selectHttpEndpoint("web").m_url.empty());
    EXPECT_EQ(config.httpEndpointUrl("web", true), "");

    web.m_endpoints[1].m_available = true;
    config.updateEndpointStatuses({web});
    EXPECT_EQ(config.selectHttpEndpoint("web").m_url, "https://mac2.web");
    EXPECT_EQ(config.httpEndpointUrl("web", true), "https://mac2.web");

    loadDocument(config, kEndpoints);
    EXPECT_EQ(config.selectHttpEndpoint("web").m_url, "https://mac2.web");
    EXPECT_TRUE(config.httpEndpointGroup("web").m_endpoints[0].m_checked);

    CMiniConfig::HttpEndpoint stranger;
    stranger.m_url = "https://nowhere";
    stranger.m_checked = true;
    config.updateEndpointStatus(web, stranger);
    EXPECT_EQ(config.httpEndpointGroup("web").m_endpoints.size(), 2u);
}

TEST(HttpEndpointsTest, TrustedHostsIgnoreCase)
{
    CMiniConfig config;
    loadDocument(config, "<m><custom-options/><rate-table/><property-str-list name=\"ClientTrustedHosts\">"
                         "<item value=\"Pay.Example.com\"/></property-str-list></m>");
    for (const char* host : {"LocalHost", "127.0.0.1", "pay.example.com", "PAY.EXAMPLE.COM"})
        EXPECT_TRUE(config.isTrustedHost(host)) << host;
    for (const char* host : {"example.com", "evil.pay.example.com", "127.0.0.2", ""})
        EXPECT_FALSE(config.isTrustedHost(host)) << host;
}

TEST(HttpEndpointsTest, AuthGoesOnlyToEncryptedTrustedUrlsAndLocalSchemes)
{
    CLogCapture::configureAll();
    CMiniConfig config;
    loadDocument(config, "<m><custom-options/><rate-table/><property-str-list name=\"ClientTrustedHosts\">"
                         "<item value=\"pay.example.com\"/></property-str-list></m>");
    struct SCase
    {
        const char* url;
        bool trusted;
    };
    const SCase cases[] = {
        {"https://pay.example.com/cashier", true},
        {"HTTPS://PAY.EXAMPLE.COM/cashier", true},
        {"https://localhost:8443/x", true},
        {"https://127.0.0.1/x", true},
        {"http://pay.example.com/cashier", false},
        {"http://localhost:8080/x", false},
        {"http://127.0.0.1:1337/x", false},
        {"ws://pay.example.com/x", false},
        {"https://other.example.com/x", false},
        {"file:///tmp/page.html", true},
        {"qrc:/web/page.html", true},
        {"vivor://open", true},
    };
    for (const SCase& c : cases)
        EXPECT_EQ(config.isTrustedUrl(QUrl(QString::fromLatin1(c.url))), c.trusted) << c.url;
    const auto messages = CLogCapture::messages("Vivor.MiniConfig");
    EXPECT_EQ(std::count_if(messages.begin(), messages.end(),
                            [](const std::string& m) { return m.find("plain http URL") != std::string::npos; }),
              1);
}

} // namespace
