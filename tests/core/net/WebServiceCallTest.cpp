#include "core/net/WebServiceCall.h"

#include "WebApiTestSupport.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

using namespace Vivor::cc;
using webapitest::str;

namespace webservicecalltest {
namespace {

using TPairs = std::vector<std::pair<const char*, const char*>>;

struct CallRow
{
    int type;
    int a;
    int b;
    TPairs params;
    const char* method;
    const char* path;
    // "name=value&..." of the pairs, unencoded.
    const char* pathQuery;
    const char* urlQuery;
    const char* form;
    bool alwaysMultiPart;
};

std::string joinPairs(const std::vector<CWebServiceCall::TNameValue>& pairs)
{
    std::string text;
    for (const auto& [name, value] : pairs)
        text += (text.empty() ? "" : "&") + str(name) + "=" + str(value);
    return text;
}

CWebServicesDataItem paramsOf(const TPairs& pairs)
{
    CWebServicesDataItem item;
    for (const auto& [name, value] : pairs)
        item.set(name, value);
    return item;
}

const TPairs kTwo = {{"x", "1"}, {"y", "2"}};

// Every request type with the parameters its callers give it.
const CallRow kRows[] = {
    {1, 0, 0, {}, "GET", "clientapi/users/can-change-nick", "", "", "", false},
    {4, 0, 0, {}, "GET", "clientapi/friends/count", "", "", "", false},
    {5, 0, 0, {}, "GET", "treasure-chests/info/open-chests", "", "", "", false},
    {6, 0, 0, kTwo, "POST", "regulars/game-environment/settings", "", "", "x=1&y=2", false},
    {7, 0, 0, {}, "GET", "clientapi/player/account-data", "", "", "", false},
    {8, 0, 0, kTwo, "POST", "clientapi/player/set-data", "", "", "x=1&y=2", false},
    {9, 0, 0, {}, "GET", "clientapi/player/resend-phone-number-confirmation-code", "", "", "", false},
    {10, 0, 0, {{"code", "1234"}}, "POST", "clientapi/player/confirm-phone-number", "", "", "code=1234", false},
    {11, 0, 0, kTwo, "POST", "calculate/chance", "", "", "x=1&y=2", false},
    {12, 0, 0, {{"lat", "40.5"}, {"long", "-74.25"}}, "GET", "users/check-lat-long-location", "", "lat=40.5&long=-74.25",
     "", false},
    {13, 0, 0, {}, "GET", "in-app-purchase/app-store/products", "", "", "", false},
    {14, 0, 0, {{"receipt", "r"}}, "POST", "in-app-purchase/app-store/transaction/verify", "", "", "receipt=r", false},
    {15, 0, 0, {}, "GET", "clubs/in-app-purchase/app-store/products", "", "", "", false},
    {16, 0, 0, kTwo, "GET", "in-app-purchase/internal/products", "x=1&y=2", "", "", false},
    {16, 3, 0, kTwo, "GET", "clubs/in-app-purchase/internal/products", "x=1&y=2", "", "", false},
    {16, 3, 9, kTwo, "GET", "unions/in-app-purchase/internal/products", "x=1&y=2", "", "", false},
    {17, 0, 0, kTwo, "POST", "in-app-purchase/internal/product/purchase", "", "", "x=1&y=2", true},
    {17, 3, 0, kTwo, "POST", "clubs/3/in-app-purchase/internal/product/purchase", "", "", "x=1&y=2", true},
    {17, 3, 12, kTwo, "POST", "unions/12/in-app-purchase/internal/product/purchase", "", "", "x=1&y=2", true},
    {18, 0, 0, {{"clubId", "44"}, {"receipt", "r"}}, "POST", "clubs/44/in-app-purchase/app-store/transaction/verify", "",
     "", "clubId=44&receipt=r", false},
    {19, 0, 0, {}, "GET", "users/get-user-balance", "", "", "", false},
    {20, 0, 0, {}, "GET", "users/me/in-app-purchase/purchases", "", "", "", false},
    {21, 0, 0, {{"playerId", "p"}}, "POST", "notifications/onesignal/device", "", "", "playerId=p", false},
    {21, 1, 0, {{"playerId", "p"}}, "POST", "notifications/onesignal/device/bind-user", "", "", "playerId=p", false},
    {22, 0, 0, {{"clubId", "8"}, {"from", "2026-01-01"}}, "POST", "clubs/8/export/results", "", "",
     "clubId=8&from=2026-01-01", false},
    {23, 0, 0, {}, "GET", "users/me/features", "", "", "", false},
    {24, 0, 0, kTwo, "GET", "in-app-purchase/internal/products", "x=1&y=2", "", "", false},
    {25, 0, 0, kTwo, "POST", "in-app-purchase/internal/product/purchase", "", "", "x=1&y=2", true},
    {26, 0, 0, kTwo, "GET", "clubs/in-app-purchase/internal/products", "x=1&y=2", "", "", false},
    {27, 5, 0, kTwo, "POST", "clubs/5/in-app-purchase/internal/product/purchase", "", "", "x=1&y=2", true},
    {27, -1, 0, kTwo, "POST", "clubs/4294967295/in-app-purchase/internal/product/purchase", "", "", "x=1&y=2", true},
    {28, 0, 0, {{"accessToken", "tok"}, {"identityProvider", "google"}, {"other", "no"}}, "POST", "v2/login", "",
     "identityProvider=google", "accessToken=tok", false},
    {29, 0, 0, {{"deviceId", "d1"}, {"appsFlyerId", "af"}}, "POST", "devices/d1/appsflyer/bind", "", "",
     "appsFlyerId=af&deviceId=d1", false},
    {30, 0, 0, {{"page", "2"}}, "GET", "money/history", "", "page=2", "", false},
    {31, 0, 0, {{"operation", "login"}}, "POST", "tfa/type", "", "", "operation=login", false},
    {32, 0, 0, {{"operation", "login"}}, "POST", "tfa/operations", "", "", "operation=login", false},
    {33, 0, 0, {{"operation", "login"}}, "POST", "tfa/code/send", "", "", "operation=login", false},
    {34, 0, 0, {{"code", "1"}}, "POST", "tfa/code/check", "", "", "code=1", false},
    {35, 0, 0, {}, "GET", "banners/places?include=banner-images", "", "", "", false},
    {36, 0, 0, {{"unionId", "6"}}, "POST", "unions/6/export/results", "", "", "unionId=6", false},
    {37, 0, 0, {}, "GET", "users/me", "", "", "", false},
    {38, 0, 0, {{"playerId", "321"}}, "GET", "users/321/profile", "", "", "", false},
    {39, 0, 0, {{"notificationId", "n"}}, "POST", "notifications/onesignal/push-notification/opened", "", "",
     "notificationId=n", false},
    {40, 0, 0, {{"tournamentId", "900"}}, "GET", "tournaments/900/trophies", "", "", "", false},
    {41, 0, 0, {}, "GET", "casino/category-list", "", "", "", false},
    {42, 0, 0, {{"identityProvider", "fb"}, {"accessToken", "t"}, {"extra", "e"}}, "POST", "auth/oauth2/logout", "", "",
     "accessToken=t&identityProvider=fb", false},
    {43, 0, 0, {{"email", "a@b"}}, "POST", "users/me/password-restore", "", "", "email=a@b", false},
    {44, 7, 0, {{"comment", "hi"}, {"playerId", "p"}}, "POST", "/tournaments/7/invite", "", "",
     "skinKey=&playerId=p&comment=hi", false},
    {45, 0, 0, {}, "GET", "avatars/0", "", "", "", false},
    {46, 0, 0, {}, "GET", "v2/users/me/balance", "", "", "", false},
};

TEST(WebServiceCallTest, EveryTypeHasItsPathMethodQueryAndForm)
{
    std::set<int> seen;
    for (const CallRow& row : kRows) {
        SCOPED_TRACE("type " + std::to_string(row.type) + " a " + std::to_string(row.a) + " b " + std::to_string(row.b));
        CWebServiceCall call;
        ASSERT_TRUE(buildWebServiceCall(row.type, paramsOf(row.params), row.a, row.b, call));
        EXPECT_EQ(call.m_method == CWebServiceCall::Post ? "POST" : "GET", std::string(row.method));
        EXPECT_EQ(str(call.m_path), row.path);
        EXPECT_EQ(joinPairs(call.m_pathQuery), row.pathQuery);
        EXPECT_EQ(joinPairs(call.m_urlQuery), row.urlQuery);
        EXPECT_EQ(joinPairs(call.m_formFields), row.form);
        EXPECT_EQ(call.m_alwaysMultiPart, row.alwaysMultiPart);
        seen.insert(row.type);
    }
    // 2, 3 and 47 take their parameters differently and have tests of their own.
    EXPECT_EQ(seen.size(), 44u);
}

TEST(WebServiceCallTest, NickTypesPostTheItemsOwnTextOnly)
{
    CWebServicesDataItem params("New Nick");
    params.set("nick", "ignored");
    params.set("other", "ignored");
    for (const auto& [type, path] : {std::pair<int, const char*>{2, "clientapi/users/nickname-availability-check"},
                                     std::pair<int, const char*>{3, "clientapi/users/change-nick"}}) {
        CWebServiceCall call;
        ASSERT_TRUE(buildWebServiceCall(type, params, 0, 0, call));
        EXPECT_EQ(call.m_method, CWebServiceCall::Post);
        EXPECT_EQ(str(call.m_path), path);
        EXPECT_EQ(joinPairs(call.m_formFields), "nick=New Nick");
    }
}

TEST(WebServiceCallTest, GenericCallTakesItsEndpointMethodAndSubItems)
{
    CWebServicesDataItem params;
    params.set("endpoint", "promo/claim");
    params["GET"].set("q", "a b");
    params["POST"].set("f", "1");

    CWebServiceCall get;
    ASSERT_TRUE(buildWebServiceCall(47, params, 0, 0, get));
    EXPECT_EQ(get.m_method, CWebServiceCall::Get);
    EXPECT_EQ(str(get.m_path), "promo/claim");
    EXPECT_EQ(joinPairs(get.m_urlQuery), "q=a b");
    EXPECT_EQ(joinPairs(get.m_formFields), "");

    CWebServiceCall post;
    ASSERT_TRUE(buildWebServiceCall(47, params, 1, 0, post));
    EXPECT_EQ(post.m_method, CWebServiceCall::Post);
    EXPECT_EQ(joinPairs(post.m_urlQuery), "q=a b");
    EXPECT_EQ(joinPairs(post.m_formFields), "f=1");

    // Missing sub-items count as empty; a missing endpoint yields no path.
    CWebServicesDataItem bare;
    bare.set("endpoint", "x");
    CWebServiceCall plain;
    ASSERT_TRUE(buildWebServiceCall(47, bare, 1, 0, plain));
    EXPECT_TRUE(plain.m_urlQuery.empty());
    EXPECT_TRUE(plain.m_formFields.empty());
    CWebServiceCall none;
    EXPECT_FALSE(buildWebServiceCall(47, CWebServicesDataItem(), 0, 0, none));
}

TEST(WebServiceCallTest, TypesOutsideTheTableYieldNoCall)
{
    for (int type : {0, -1, 48, 1000}) {
        CWebServiceCall call;
        EXPECT_FALSE(buildWebServiceCall(type, CWebServicesDataItem(), 0, 0, call)) << type;
    }
}

TEST(WebServiceCallTest, PathEntriesAreEncodedAsOneSegment)
{
    // An entry that reaches a path cannot climb out of it or start a query.
    const std::pair<const char*, const char*> rows[] = {
        {"../admin", "clubs/..%2Fadmin/export/results"},
        {"1?x=2#f", "clubs/1%3Fx%3D2%23f/export/results"},
        {"a b", "clubs/a%20b/export/results"},
        {"", "clubs//export/results"},
    };
    for (const auto& [clubId, path] : rows) {
        CWebServicesDataItem params;
        params.set("clubId", clubId);
        CWebServiceCall call;
        ASSERT_TRUE(buildWebServiceCall(22, params, 0, 0, call));
        EXPECT_EQ(str(call.m_path), path);
    }
    CWebServiceCall missing;
    ASSERT_TRUE(buildWebServiceCall(38, CWebServicesDataItem(), 0, 0, missing));
    EXPECT_EQ(str(missing.m_path), "users//profile");
}

TEST(WebServiceCallTest, NicknameAndChestTypesGoToTheServicesAddress)
{
    std::set<int> services;
    for (int type = 0; type <= 48; ++type)
        if (isServicesUrlType(type))
            services.insert(type);
    EXPECT_EQ(services, (std::set<int>{1, 2, 3, 5}));
}

} // namespace
} // namespace webservicecalltest
