#include "core/app/WebPageUrl.h"

#include "config/common/QtText.h"

#include <gtest/gtest.h>

#include <QUrl>

#include <string>

namespace webpageurltest {
namespace {

using qal::base::CStringUtf8;
using Vivor::cc::CWebPageContext;
using Vivor::cc::TUrlParams;

std::string str(const CStringUtf8& text)
{
    return std::string(text.c_str(), text.size());
}

QUrl url(const char* text)
{
    return QUrl(QString::fromUtf8(text), QUrl::TolerantMode);
}

TEST(WebPageUrlTest, AppendUrlQueryParam)
{
    struct Row
    {
        const char* url;
        const char* name;
        const char* value;
        const char* expected;
    };
    const Row rows[] = {
        {"http://a.example/p", "x", "1", "http://a.example/p?x=1"},
        // The old item goes, the new one comes last.
        {"http://a.example/p?x=0&y=2", "x", "1", "http://a.example/p?y=2&x=1"},
        // Only the first item of the name is replaced.
        {"http://a.example/p?x=0&x=5", "x", "1", "http://a.example/p?x=5&x=1"},
        {"http://a.example/p?y=2", "x", "1", "http://a.example/p?y=2&x=1"},
        // Without a query the pair is written as it is.
        {"http://a.example/p", "q", "a&b", "http://a.example/p?q=a&b"},
        {"", "x", "1", "?x=1"},
        // Only the first "?" starts the query.
        {"http://a.example/p?u=v?w", "x", "1", "http://a.example/p?u=v?w&x=1"},
        // Escaped delimiters of the values already there stay escaped.
        {"http://a.example/p?n=a%23b%26c", "x", "1", "http://a.example/p?n=a%23b%26c&x=1"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(str(Vivor::cc::appendUrlQueryParam(row.url, row.name, row.value)), row.expected) << row.url;
}

CWebPageContext context()
{
    CWebPageContext context;
    context.ownHosts = {"pages.example.com"};
    context.auth = "A1";
    context.utcOffsetMinutes = 120;
    context.skin = "blue";
    context.platformWord = "mobile";
    context.idiom = 1;
    return context;
}

constexpr const char* kStandard = "channel=clients&tz=120&skin=blue&locale=en&client=mobile&design=desktop";

std::string withStandard(const std::string& prefix, bool auth)
{
    return prefix + (auth ? "auth=A1&" : "") + kStandard;
}

TEST(WebPageUrlTest, BuildWebPageUrlAddsTheStandardParametersToOwnPagesOnly)
{
    struct Row
    {
        const char* url;
        std::vector<CStringUtf8> ownHosts;
        std::string expected;
    };
    const std::vector<CStringUtf8> listed = {"pages.example.com"};
    const std::vector<CStringUtf8> withLocal = {"pages.example.com", "localhost", "127.0.0.1"};
    const Row rows[] = {
        // An own host over https gets everything, "auth" first.
        {"https://pages.example.com/promo", listed, withStandard("https://pages.example.com/promo?", true)},
        {"https://PAGES.Example.com/promo", listed, withStandard("https://pages.example.com/promo?", true)},
        // Over plain http the session's "auth" text stays home.
        {"http://pages.example.com/promo", listed, withStandard("http://pages.example.com/promo?", false)},
        // A foreign host gets none of them.
        {"https://other.example.net/x?y=1", listed, "https://other.example.net/x?y=1"},
        {"https://pages.example.com.other.net/x", listed, "https://pages.example.com.other.net/x"},
        // The local hosts are own only when listed.
        {"", listed, "http://localhost"},
        {"https://127.0.0.1/x", listed, "https://127.0.0.1/x"},
        {"", withLocal, withStandard("http://localhost?", false)},
        {"https://127.0.0.1/x", withLocal, withStandard("https://127.0.0.1/x?", true)},
        {"https://localhost:8443/x", withLocal, withStandard("https://localhost:8443/x?", true)},
        // The client's own pages: "file" and "qrc" also carry the player.
        {"file:///opt/kestrav/page.html", listed, withStandard("file:///opt/kestrav/page.html?", true) + "&playerId=0"},
        {"qrc:/pages/help.html", listed, withStandard("qrc:/pages/help.html?", true) + "&playerId=0"},
        {"vivor://lobby/cashier", listed, withStandard("vivor://lobby/cashier?", true)},
    };
    for (const Row& row : rows) {
        CWebPageContext ctx = context();
        ctx.ownHosts = row.ownHosts;
        EXPECT_EQ(str(Vivor::cc::buildWebPageUrl(row.url, {}, ctx)), row.expected) << row.url;
    }
}

TEST(WebPageUrlTest, BuildWebPageUrlOrdersAndFiltersThePairs)
{
    struct Row
    {
        const char* name;
        const char* url;
        TUrlParams extra;
        CWebPageContext context;
        std::string expected;
    };
    CWebPageContext pairs = context();
    pairs.authParams = {{"brand", "k"}, {"empty", ""}};
    pairs.params = {{"src", "app"}, {"", "nameless"}};
    CWebPageContext logged = context();
    logged.playerId = 4000000000u;
    logged.servicesUrl = "https://services.example.com/api";
    CWebPageContext widget = context();
    widget.webApiUrl = "https://api.example.com/v1";
    widget.idiom = 3;
    widget.locale = "de";
    widget.utcOffsetMinutes = -300;
    widget.platformWord = "";
    const Row rows[] = {
        {"own page: standard, own pairs, caller's pairs, common pairs",
         "https://pages.example.com/p",
         {{"ref", "lobby"}, {"skip", ""}},
         pairs,
         withStandard("https://pages.example.com/p?", true) + "&brand=k&ref=lobby&src=app"},
        {"foreign page: caller's and common pairs only",
         "https://other.example.net/p",
         {{"ref", "lobby"}},
         pairs,
         "https://other.example.net/p?ref=lobby&src=app"},
        {"an e-mail address ends up with %40",
         "https://other.example.net/p",
         {{"email", "ann@example.org"}},
         context(),
         "https://other.example.net/p?email=ann%40example.org"},
        {"file page of a logged-in player",
         "file:///opt/kestrav/page.html",
         {},
         logged,
         withStandard("file:///opt/kestrav/page.html?", true)
             + "&playerId=4000000000&services-url=https://services.example.com/api"},
        {"widget page on a phone",
         "https://pages.example.com/w?widgetType=cashier",
         {},
         widget,
         "https://pages.example.com/w?widgetType=cashier&auth=A1&channel=clients&tz=-300&skin=blue&locale=de"
         "&webApiUrl=https://api.example.com/v1&design=phone"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(str(Vivor::cc::buildWebPageUrl(row.url, row.extra, row.context)), row.expected) << row.name;
}

TEST(WebPageUrlTest, OnlyWebAndMailLinksGoToTheSystemBrowser)
{
    struct Row
    {
        const char* url;
        bool browser;
    };
    const Row rows[] = {
        {"http://a.example/p", true},
        {"https://a.example/p", true},
        {"HTTPS://a.example/p", true},
        {"mailto:support@example.com", true},
        {"file:///usr/bin/xterm", false},
        {"qrc:/pages/help.html", false},
        {"vivor://lobby", false},
        {"javascript:alert(1)", false},
        {"smb://host/share", false},
        {"ms-settings:privacy", false},
        {"/relative/path", false},
        {"", false},
    };
    for (const Row& row : rows)
        EXPECT_EQ(Vivor::cc::isBrowserLink(url(row.url)), row.browser) << row.url;
}

} // namespace
} // namespace webpageurltest
