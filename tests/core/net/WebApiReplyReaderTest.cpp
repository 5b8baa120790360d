#include "core/net/NickChangeInfo.h"
#include "core/net/WebApiReplyReader.h"

#include "WebApiTestSupport.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>

#include <string>

using namespace Vivor::cc;
using qal::base::CStringUtf8;
using webapitest::dump;
using webapitest::str;

namespace webapireplyreadertest {
namespace {

CStringUtf8 lookup(const CStringUtf8& key)
{
    CStringUtf8 text("<");
    text.append(key);
    text.append(">");
    return text;
}

CWebApiReply read(int type, bool transferOk, const std::string& text)
{
    return readWebApiReply(type, transferOk, CStringUtf8(text), lookup);
}

struct ReplyRow
{
    const char* name;
    int type;
    bool transferOk;
    const char* text;
    bool succeeded;
    const char* item;
};

const char* const kOperationFailed = "<error-message.operation-failed>";

// Each answer envelope and each type's rule, with missing fields, wrong types
// and texts that are no JSON object.
const ReplyRow kRows[] = {
    {"nick info read from the data object", 1, true,
     R"({"code":0,"data":{"canChange":true,"requiredPoints":50,"remainingPoints":80,"receivedPoints":20}})", true,
     "code=0; data/canChange=true; data/receivedPoints=20; data/remainingPoints=80; data/requiredPoints=50"},
    {"nick info missing fields read as empty", 3, true, R"({"code":0,"data":{"canChange":false}})", true,
     "code=0; data/canChange=false; data/receivedPoints=; data/remainingPoints=; data/requiredPoints="},
    {"nick info without code succeeds with nothing", 1, true, R"({"data":{"canChange":true}})", true, ""},
    {"nick info without a data object fails", 1, true, R"({"code":0})", false, "code=0"},
    {"nick info with an array as data fails", 1, true, R"({"code":0,"data":[1]})", false, "code=0"},
    {"non-zero code carries its error", 3, true, R"({"code":3,"error":"Nick is taken"})", false,
     "code=3; error=Nick is taken"},
    {"non-zero code with an empty error", 3, true, R"({"code":-2,"error":""})", false,
     "code=-2; error=<error-message.operation-failed>"},
    {"non-zero code without error", 37, true, R"({"code":9,"data":{"a":1}})", false,
     "code=9; error=<error-message.operation-failed>"},
    {"code written as a numeric string", 3, true, R"({"code":"7","error":"e"})", false, "code=7; error=e"},
    {"code zero as a string runs the rule", 5, true, R"({"code":"0","count":2})", true, "code=0; data=2"},
    {"code of another type counts as zero", 5, true, R"({"code":null,"count":1})", true, "code=0; data=1"},
    {"availability without code succeeds with nothing", 2, true, R"({"available":true})", true, ""},
    {"availability read from the data object", 2, true, R"({"code":0,"data":{"available":false,"validationCode":"X1"}})",
     true, "code=0; data/available=false; data/validationCode=X1"},
    {"friends count takes a plain data", 4, true, R"({"code":0,"data":12})", true, "code=0; data=12"},
    {"friends count refuses a data object", 4, true, R"({"code":0,"data":{"n":1}})", false, "code=0"},
    {"friends count without code succeeds with nothing", 4, true, R"({"data":5})", true, ""},
    {"chests count without code", 5, true, R"({"count":3})", true, "code=0; data=3"},
    {"chests count missing", 5, true, R"({})", true, "code=0; data="},
    {"game settings keep the client's verdict", 6, true, "OK:0:Success", true, ""},
    {"game settings refused by the client", 6, false, "ok:1:failed", false,
     "code=-1; data/code=-1; data/error=ok:1:failed; error=ok:1:failed"},
    {"account data any shape", 7, true, R"({"data":{"a":[1,"two",null,false]}})", true,
     "code=0; data/a/0=1; data/a/1=two; data/a/2=; data/a/3=false"},
    {"set data succeeds", 8, true, R"({})", true, "code=0"},
    {"phone code resent", 9, true, R"({"success":true,"messages":[{"text":"sent"}]})", true,
     "code=0; data/0/text=sent"},
    {"phone confirmation with a success that is no boolean", 10, true, R"({"success":"yes"})", false,
     "code=0; data="},
    {"phone confirmation with a success string true", 10, true, R"({"success":"true","messages":"m"})", true,
     "code=0; data=m"},
    {"chance with its message id", 11, true, R"({"data":[0.5],"messageId":77})", true,
     "code=0; data/0=0.5; messageId=77"},
    {"chance without message id", 11, true, R"({"data":[]})", true, "code=0; data="},
    {"chance with a data object fails", 11, true, R"({"data":{},"messageId":1})", false, "code=0"},
    {"location read through attributes", 12, true,
     R"({"data":{"attributes":{"success":true,"region":"NJ","message":"ok"}}})", true,
     "code=0; data/canLogin=true; data/error=ok; data/region=NJ"},
    {"location read from data without attributes", 12, true, R"({"data":{"success":false,"attributes":5}})", true,
     "code=0; data/canLogin=false; data/error=; data/region="},
    {"location errors refuse the login", 12, true, R"({"errors":[{"detail":"Blocked"},{"detail":"Region"}]})", false,
     "code=0; data/canLogin=false; data/error=Blocked\nRegion"},
    {"location without data or errors", 12, true, R"({"data":[]})", false, "code=0"},
    {"products with included", 13, true, R"({"data":[{"id":"1"},{"id":"2"}],"included":[{"id":"i"}]})", true,
     "code=0; data/included/0/id=i; data/products/0/id=1; data/products/1/id=2"},
    {"products ignore an included object", 24, true, R"({"data":[],"included":{"a":1}})", true,
     "code=0; data/products="},
    {"products errors", 20, true, R"({"errors":[{"detail":"No store"}]})", false, "code=0; data/error=No store"},
    {"products errors that are no array", 26, true, R"({"errors":{"detail":"x"}})", false, "code=0"},
    {"verify without errors", 14, true, R"({"data":{"ok":1}})", true, "code=0"},
    {"verify with errors", 36, true, R"({"errors":[{"detail":"Denied"}]})", false, "code=0; data/error=Denied"},
    {"verify with an empty errors array", 31, true, R"({"errors":[]})", false, "code=0; data/error="},
    {"purchase through attributes", 17, true, R"({"data":{"attributes":{"success":true,"product-id":"p9"}}})", true,
     "code=0; data/productId=p9; data/success=true"},
    {"purchase read from the data object", 25, true, R"({"data":{"success":false,"product-id":5}})", true,
     "code=0; data/productId=5; data/success=false"},
    {"purchase errors", 27, true, R"({"data":[1],"errors":[{"detail":"Funds"}]})", false, "code=0; data/error=Funds"},
    {"balances", 19, true, R"({"data":[{"amount":10.5}]})", true, "code=0; data/balances/0/amount=10.5"},
    {"login keeps a null data", 28, true, R"({"data":null})", true, "code=0; data/data="},
    {"login without data", 28, true, R"({"meta":{}})", false, "code=0"},
    {"money history", 30, true, R"({"data":[{"t":1}]})", true, "code=0; data/items/0/t=1"},
    {"code send errors skip elements without detail", 33, true,
     R"({"errors":[{"detail":"A"},{"title":"no detail"},"text",{"detail":"B"}]})", false, "code=0; data/error=A\nB"},
    {"code check through attributes", 34, true, R"({"data":{"attributes":{"time-to-next-send":30,"is-valid":true}}})",
     true, "code=0; data/is-valid=true; data/time-to-next-send=30"},
    {"me as object", 37, true, R"({"data":{"nick":"Ann"}})", true, "code=0; data/nick=Ann"},
    {"trophies as array", 40, true, R"({"data":[]})", true, "code=0; data="},
    {"profile with a string data", 38, true, R"({"data":"x"})", false, "code=0"},
    {"profile with errors", 38, true, R"({"data":"x","errors":[{"detail":"Gone"}]})", false, "code=0; data/error=Gone"},
    {"logout without data", 42, true, R"({})", true, "code=0; data="},
    {"invite with errors", 44, true, R"({"data":{},"errors":[{"detail":"Closed"}]})", false,
     "code=0; data/error=Closed"},
    {"plain text after a good transfer", 45, true, "Not JSON", false,
     "code=-1; data/code=-1; data/error=Not JSON; error=Not JSON"},
    {"cut-off JSON", 37, true, R"({"code":0,"data":)", false,
     "code=-1; data/code=-1; data/error={\"code\":0,\"data\":; error={\"code\":0,\"data\":"},
    {"a JSON array is no answer", 37, true, "[1,2]", false, "code=-1; data/code=-1; data/error=[1,2]; error=[1,2]"},
    {"empty body", 5, true, "", false,
     "code=-1; data/code=-1; data/error=<error-message.operation-failed>; error=<error-message.operation-failed>"},
    {"failed transfer with the client's text", 37, false, "HTTP 500", false,
     "code=-1; data/code=-1; data/error=HTTP 500; error=HTTP 500"},
    {"failed transfer whose text is the key", 1, false, "error-message.operation-failed", false,
     "code=-1; data/code=-1; data/error=error-message.operation-failed; error=error-message.operation-failed"},
    {"failed transfer with a JSON body", 33, false, R"({"code":0,"data":{"is-valid":true}})", false,
     "code=-1; data/code=-1; data/error={\"code\":0,\"data\":{\"is-valid\":true}}; "
     "error={\"code\":0,\"data\":{\"is-valid\":true}}"},
};

TEST(WebApiReplyReaderTest, EveryEnvelopeAndRule)
{
    for (const ReplyRow& row : kRows) {
        SCOPED_TRACE(row.name);
        const CWebApiReply reply = read(row.type, row.transferOk, row.text);
        EXPECT_EQ(reply.m_succeeded, row.succeeded);
        EXPECT_EQ(dump(reply.m_item), row.item);
    }
}

TEST(WebApiReplyReaderTest, JsonObjectIsTheParsedAnswerOrEmpty)
{
    const CWebApiReply object = read(37, true, R"({"data":{"nick":"Ann"},"extra":1})");
    EXPECT_EQ(object.m_json.value("extra").toInt(), 1);
    EXPECT_EQ(object.m_json.value("data").toObject().value("nick").toString(), "Ann");

    EXPECT_TRUE(read(37, true, "[1]").m_json.isEmpty());
    EXPECT_TRUE(read(37, true, "<html/>").m_json.isEmpty());
    // A failed transfer still hands over a JSON body.
    EXPECT_EQ(read(12, false, R"({"errors":[]})").m_json.keys(), QStringList{"errors"});
}

TEST(WebApiReplyReaderTest, NumbersKeepThirteenSignificantDigits)
{
    const CWebApiReply reply =
        read(7, true, R"({"data":[5,0.25,12345678901234,1234567890123,-0.5,1e-7,100000000000000000000]})");
    EXPECT_EQ(dump(reply.m_item), "code=0; data/0=5; data/1=0.25; data/2=1.234567890123e+13; data/3=1234567890123; "
                                  "data/4=-0.5; data/5=1e-07; data/6=1e+20");
}

TEST(WebApiReplyReaderTest, ListsOfElevenKeepTheirOrder)
{
    const CWebApiReply reply = read(13, true, R"({"data":[0,1,2,3,4,5,6,7,8,9,10]})");
    ASSERT_TRUE(reply.m_succeeded);
    const CWebServicesDataItem* products = reply.m_item.child("data")->child("products");
    ASSERT_NE(products, nullptr);
    std::string order;
    for (const auto& [key, entry] : products->children())
        order += str(key) + ":" + str(entry.value()) + " ";
    EXPECT_EQ(order, "0:0 1:1 2:2 3:3 4:4 5:5 6:6 7:7 8:8 9:9 10:10 ");
}

TEST(WebApiReplyReaderTest, GenericAnswersGoOutAsJsonWithTheClientsVerdict)
{
    const CWebApiReply page = read(47, true, "<html><body>Maintenance %1 %s</body></html>");
    EXPECT_TRUE(page.m_succeeded);
    EXPECT_TRUE(page.m_item.isEmpty());
    const QJsonArray errors = page.m_json.value("errors").toArray();
    ASSERT_EQ(errors.size(), 1);
    EXPECT_EQ(errors.at(0).toObject().value("detail").toString(), "<html><body>Maintenance %1 %s</body></html>");
    EXPECT_EQ(page.m_json.keys(), QStringList{"errors"});

    const CWebApiReply object = read(47, false, R"({"code":5,"error":"x"})");
    EXPECT_FALSE(object.m_succeeded);
    EXPECT_EQ(object.m_json.value("code").toInt(), 5);
    EXPECT_TRUE(object.m_item.isEmpty());

    const CWebApiReply good = read(47, true, R"({"code":5})");
    EXPECT_TRUE(good.m_succeeded);
}

TEST(WebApiReplyReaderTest, BannerPlacesTextIsEscapedForAScriptString)
{
    // The JSON text holds an escaped quote, an escaped line feed and an
    // escaped backslash before a "t".
    const CWebApiReply reply = read(35, true, R"({"data":[{"title":"Say \"hi\"\nnow","path":"c:\\temp"}]})");
    ASSERT_TRUE(reply.m_succeeded);
    ASSERT_TRUE(reply.m_hasBannerPlacesJson);
    EXPECT_EQ(str(reply.m_bannerPlacesJson),
              R"({"data":[{"path":"c:\\\temp","title":"Say \\"hi\\"\\nnow"}]})");
    EXPECT_EQ(dump(reply.m_item), "code=0; data/items/0/path=c:\\temp; data/items/0/title=Say \"hi\"\nnow");

    EXPECT_FALSE(read(35, true, R"({"data":{}})").m_hasBannerPlacesJson);
    EXPECT_FALSE(read(35, true, R"({"code":1,"data":[]})").m_hasBannerPlacesJson);
    EXPECT_FALSE(read(35, false, R"({"data":[]})").m_hasBannerPlacesJson);
}

TEST(WebApiReplyReaderTest, EscapingTouchesOnlyTheListedSequences)
{
    QJsonObject answer;
    answer.insert("s", QString("tab\there cr\r ff\f bell\a nul-free \\0 \\a \\v quote\" slash/ backslash\\x"));
    // Qt writes \t, \r, \f as such, \a as \u0007, and a backslash as two.
    EXPECT_EQ(str(escapeBannerPlacesJson(answer)),
              R"({"s":"tab\\there cr\\r ff\\f bell\u0007 nul-free \\\0 \\\a \\\v quote\\" slash/ backslash\\x"})");
}

TEST(WebApiReplyReaderTest, NickChangeInfoIsClamped)
{
    struct Row
    {
        const char* answer;
        bool canChange;
        int required;
        int remaining;
        int received;
    };
    const Row rows[] = {
        {R"({"code":0,"data":{"canChange":true,"requiredPoints":50,"remainingPoints":80,"receivedPoints":20}})", true, 50,
         50, 20},
        {R"({"code":0,"data":{"canChange":"true","requiredPoints":0,"remainingPoints":-3,"receivedPoints":"x"}})", true,
         100, 0, 0},
        {R"({"code":0,"data":{}})", false, 100, 0, 0},
        {R"({"code":0,"data":{"canChange":1,"requiredPoints":-5,"remainingPoints":150,"receivedPoints":7}})", false, 100,
         100, 7},
        {R"({"code":0,"data":{"requiredPoints":2.5,"remainingPoints":1}})", false, 100, 1, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.answer);
        const NickChangeInfo info = readNickChangeInfo(read(1, true, row.answer).m_item);
        EXPECT_FALSE(info.m_isKnown);
        EXPECT_EQ(info.m_canChange, row.canChange);
        EXPECT_EQ(info.m_requiredPoints, row.required);
        EXPECT_EQ(info.m_remainingPoints, row.remaining);
        EXPECT_EQ(info.m_receivedPoints, row.received);
    }
    // A failed reply has no data entries to read: the defaults, clamped.
    const NickChangeInfo failed = readNickChangeInfo(read(1, false, "HTTP 500").m_item);
    EXPECT_EQ(failed.m_requiredPoints, 100);
    EXPECT_EQ(failed.m_remainingPoints, 0);
}

} // namespace
} // namespace webapireplyreadertest
