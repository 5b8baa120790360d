#include "app/manager/WebPageCommandTexts.h"

#include "config/common/QtText.h"

#include <QJSEngine>
#include <QUrl>
#include <QUrlQuery>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace webpagecommandtextstest {
namespace {

using namespace Vivor::cc;

std::string s(const QString& text)
{
    return text.toStdString();
}

std::vector<std::string> pairs(const TUrlParams& params)
{
    std::vector<std::string> result;
    for (const auto& param : params)
        result.push_back(param.first.toStdString<char>() + "=" + param.second.toStdString<char>());
    return result;
}

TEST(WebPageCommandTextsTest, LinkAddressesKeepTheirOwnItemsFirstAndLoseTarget)
{
    struct Row
    {
        const char* query;
        const char* address;
        std::vector<std::string> params;
    };
    const std::vector<Row> rows = {
        // What the banner leaves of a page's twice-encoded address.
        {"url=%2F%2Fpromo.example.com%2Fp%3Fa%3D1%26b%3D2&target=_blank&c=3", "https://promo.example.com/p",
         {"a=1", "b=2", "c=3"}},
        {"target=_self&url=https%3A%2F%2Fx.example.com%2Fq&z=last&y=%20sp", "https://x.example.com/q",
         {"z=last", "y= sp"}},
        {"url=http://plain.example.com/", "http://plain.example.com/", {}},
        {"url=mailto:help@example.com&target=x", "mailto:help@example.com", {}},
    };
    for (const Row& row : rows) {
        const auto link = pageLinkFromQuery(QString::fromUtf8(row.query));
        ASSERT_TRUE(link.has_value()) << row.query;
        EXPECT_EQ(s(link->address), row.address) << row.query;
        EXPECT_EQ(pairs(link->params), row.params) << row.query;
    }
    // Without "url", or with an empty address, there is nothing to open.
    EXPECT_FALSE(pageLinkFromQuery(QStringLiteral("target=x&a=1")).has_value());
    EXPECT_FALSE(pageLinkFromQuery(QStringLiteral("url=&a=1")).has_value());
    EXPECT_FALSE(pageLinkFromQuery(QStringLiteral("url=%3Fa%3D1")).has_value());
    EXPECT_FALSE(pageCommandQuery(QStringLiteral("open-link")).has_value());
    EXPECT_EQ(s(*pageCommandQuery(QStringLiteral("open-link?url=a?b"))), "url=a?b");
}

TEST(WebPageCommandTextsTest, PathPartsAreTrimmedAndEmptyOnesDropped)
{
    EXPECT_EQ(pageCommandParts(QStringLiteral("alert/ Hello /Caption//error")),
              (QStringList{"alert", "Hello", "Caption", "error"}));
    // An address that still holds "/" makes more than three parts.
    EXPECT_EQ(pageCommandParts(QStringLiteral("open-in-browser/1/https://x.example.com/p")).size(), 5);
    EXPECT_EQ(pageCommandParts(QStringLiteral("open-in-browser/0/mailto:a@b.c")).size(), 3);
}

TEST(WebPageCommandTextsTest, ApplicationPagesTakeTheirIdFromTheFirstKnownMember)
{
    struct Row
    {
        const char* opt;
        const char* pageType;
        std::int32_t objectId;
        bool promotion;
        std::int32_t promotionId;
        const char* promotionName;
    };
    const std::vector<Row> rows = {
        {R"({"cashierPage":"history"})", "cashier", 5, false, -1, ""},
        {R"({"cashierPage":"redeem-codes"})", "cashier", 6, false, -1, ""},
        {R"({"cashierPage":"bank"})", "cashier", -1, false, -1, ""},
        {R"({"cashierPage":5})", "cashier", -1, false, -1, ""},
        {R"({"tableId":"77","tournamentId":9})", "table", 77, false, -1, ""},
        {R"({"tableId":"7x"})", "table", -1, false, -1, ""},
        {R"({"tableId":true})", "table", 0, false, -1, ""},
        {R"({"tournamentId":12,"cashierPage":"status"})", "tourney", 12, false, -1, ""},
        {R"({"promotionId":"31","promotionName":"Spring"})", "openPromoItem", 31, true, 31, "Spring"},
        {R"({"promotionId":31,"promotionName":4})", "openPromoItem", 31, true, 31, ""},
        {R"({"promotionName":"Spring"})", "openPromoItem", -1, false, -1, ""},
        {R"({"promotionId":"31"})", "lobby", -1, false, -1, ""},
        {R"(["cashierPage","history"])", "cashier", -1, false, -1, ""},
        {"not json", "cashier", -1, false, -1, ""},
    };
    for (const Row& row : rows) {
        QUrlQuery query;
        query.addQueryItem(QStringLiteral("pageType"), QString::fromUtf8(row.pageType));
        query.addQueryItem(QStringLiteral("opt"), QString::fromUtf8(QUrl::toPercentEncoding(row.opt)));
        const CApplicationPageRequest request = applicationPageFromQuery(query.toString(QUrl::FullyEncoded));
        EXPECT_EQ(s(request.pageType), row.pageType) << row.opt;
        EXPECT_EQ(request.objectId, row.objectId) << row.opt;
        EXPECT_EQ(request.hasPromotion, row.promotion) << row.opt;
        EXPECT_EQ(request.promotionId, row.promotionId) << row.opt;
        EXPECT_EQ(s(request.promotionName), row.promotionName) << row.opt;
    }
    const CApplicationPageRequest bare = applicationPageFromQuery(QString());
    EXPECT_EQ(bare.objectId, -1);
    EXPECT_TRUE(bare.pageType.isEmpty());
}

TEST(WebPageCommandTextsTest, PageTextsReachScriptsOnlyAsStringLiterals)
{
    EXPECT_EQ(s(storageItemScript("k", "v")), "vivorWidgets.send( 'storage-item', { key: \"k\", value: \"v\" } );");
    EXPECT_EQ(s(storageItemNullScript("k")), "vivorWidgets.send( 'storage-item', { key: \"k\", value: null } );");
    EXPECT_EQ(s(confirmScript("17", true)), "vivorWidgets.send( 'confirm', { id: 17, value: 1} );");
    EXPECT_EQ(s(confirmScript("17", false)), "vivorWidgets.send( 'confirm', { id: 17, value: 2} );");
    EXPECT_EQ(s(yesNoAlertResultScript(true)), "window.processYesNoAlertResult( true );");

    // Whatever the texts hold, a script engine reads back the same texts.
    const QString hostile = QString::fromUtf8("a'b\"c\\d\n}); evil(); ('%2 %1 \u2028x");
    QJSEngine engine;
    engine.evaluate(QStringLiteral("var got = []; var vivorWidgets = { send: function(n, d) { got.push(n, n == 'set-props' ? "
                                   "d.widgetProps.bannerInfoJson : d.key, String(d.value)); } }; var evil = function() { got.push('evil'); };"));
    engine.evaluate(storageItemScript(hostile, hostile + hostile));
    engine.evaluate(bannerInfoScript(hostile));
    const QStringList got = engine.evaluate(QStringLiteral("got")).toVariant().toStringList();
    ASSERT_EQ(got.size(), 6);
    EXPECT_EQ(got[0], QStringLiteral("storage-item"));
    EXPECT_EQ(got[1], hostile);
    EXPECT_EQ(got[2], hostile + hostile);
    EXPECT_EQ(got[3], QStringLiteral("set-props"));
    EXPECT_EQ(got[4], hostile);

    EXPECT_TRUE(isDecimalDigits("0123"));
    for (const char* bad : {"", "1 ", "-1", "1e3", "1);alert(1", "\xd9\xa3"})
        EXPECT_FALSE(isDecimalDigits(QString::fromUtf8(bad))) << bad;
}

TEST(WebPageCommandTextsTest, CashierPagesAreNumberedInOrder)
{
    const char* const names[] = {"status", "deposit", "cashout", "transfer", "exchange", "history", "redeem-codes"};
    for (std::int32_t i = 0; i < 7; ++i)
        EXPECT_EQ(cashierPageNumber(QString::fromUtf8(names[i])), i);
    EXPECT_EQ(cashierPageNumber("History"), -1);
    EXPECT_EQ(cashierPageNumber(""), -1);
}

} // namespace
} // namespace webpagecommandtextstest
