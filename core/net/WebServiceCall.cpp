#include "core/net/WebServiceCall.h"

#include <QByteArray>
#include <QUrl>

using qal::base::CStringUtf8;

namespace Vivor::cc {

namespace {

// A value put into a path segment: percent-encoded, so that a slash, a
// question mark or a dot-dot in it cannot reach another path or the query.
CStringUtf8 pathSegment(const CStringUtf8& value)
{
    const QByteArray encoded = QUrl::toPercentEncoding(QString::fromUtf8(value.c_str(), static_cast<int>(value.size())));
    return CStringUtf8(encoded.constData(), static_cast<std::size_t>(encoded.size()));
}

CStringUtf8 entrySegment(const CWebServicesDataItem& params, const char* key)
{
    return pathSegment(params.getString(key));
}

CStringUtf8 join(std::initializer_list<CStringUtf8> parts)
{
    CStringUtf8 text;
    for (const CStringUtf8& part : parts)
        text.append(part);
    return text;
}

void addEntries(const CWebServicesDataItem& item, std::vector<CWebServiceCall::TNameValue>& target)
{
    for (const auto& [key, entry] : item.children())
        target.emplace_back(key, entry.value());
}

void postForm(const CWebServicesDataItem& params, CWebServiceCall& call)
{
    call.m_method = CWebServiceCall::Post;
    addEntries(params, call.m_formFields);
}

void postNamedFields(const CWebServicesDataItem& params, std::initializer_list<const char*> names, CWebServiceCall& call)
{
    call.m_method = CWebServiceCall::Post;
    for (const char* name : names)
        call.m_formFields.emplace_back(name, params.getString(name));
}

const char* const kPurchaseTail = "/in-app-purchase/internal/product/purchase";

} // namespace

bool isServicesUrlType(int type) noexcept
{
    return type == wsrCanChangeNick || type == wsrNicknameAvailabilityCheck || type == wsrChangeNick
           || type == wsrOpenChests;
}

bool buildWebServiceCall(int type, const CWebServicesDataItem& params, int a, int b, CWebServiceCall& call)
{
    call = CWebServiceCall();
    const CWebServicesDataItem empty;
    switch (type) {
    case wsrCanChangeNick:
        call.m_path = "clientapi/users/can-change-nick";
        break;
    case wsrNicknameAvailabilityCheck:
    case wsrChangeNick:
        call.m_path = type == wsrChangeNick ? "clientapi/users/change-nick"
                                            : "clientapi/users/nickname-availability-check";
        call.m_method = CWebServiceCall::Post;
        call.m_formFields.emplace_back("nick", params.value());
        break;
    case wsrFriendsCount:
        call.m_path = "clientapi/friends/count";
        break;
    case wsrOpenChests:
        call.m_path = "treasure-chests/info/open-chests";
        break;
    case wsrGameEnvironmentSettings:
        call.m_path = "regulars/game-environment/settings";
        postForm(params, call);
        break;
    case wsrPlayerAccountData:
        call.m_path = "clientapi/player/account-data";
        break;
    case wsrPlayerSetData:
        call.m_path = "clientapi/player/set-data";
        postForm(params, call);
        break;
    case wsrResendPhoneConfirmationCode:
        call.m_path = "clientapi/player/resend-phone-number-confirmation-code";
        break;
    case wsrConfirmPhoneNumber:
        call.m_path = "clientapi/player/confirm-phone-number";
        postForm(params, call);
        break;
    case wsrCalculateChance:
        call.m_path = "calculate/chance";
        postForm(params, call);
        break;
    case wsrCheckLatLongLocation:
        call.m_path = "users/check-lat-long-location";
        addEntries(params, call.m_urlQuery);
        break;
    case wsrAppStoreProducts:
        call.m_path = "in-app-purchase/app-store/products";
        break;
    case wsrAppStoreTransactionVerify:
        call.m_path = "in-app-purchase/app-store/transaction/verify";
        postForm(params, call);
        break;
    case wsrClubsAppStoreProducts:
        call.m_path = "clubs/in-app-purchase/app-store/products";
        break;
    case wsrInternalProducts:
        call.m_path = b != 0   ? "unions/in-app-purchase/internal/products"
                      : a != 0 ? "clubs/in-app-purchase/internal/products"
                               : "in-app-purchase/internal/products";
        addEntries(params, call.m_pathQuery);
        break;
    case wsrInternalProductPurchase:
        if (b != 0)
            call.m_path = join({"unions/", CStringUtf8::fromInt32(b), kPurchaseTail});
        else if (a != 0)
            call.m_path = join({"clubs/", CStringUtf8::fromInt32(a), kPurchaseTail});
        else
            call.m_path = "in-app-purchase/internal/product/purchase";
        postForm(params, call);
        call.m_alwaysMultiPart = true;
        break;
    case wsrClubsAppStoreTransactionVerify:
        call.m_path = join({"clubs/", entrySegment(params, "clubId"), "/in-app-purchase/app-store/transaction/verify"});
        postForm(params, call);
        break;
    case wsrUserBalance:
        call.m_path = "users/get-user-balance";
        break;
    case wsrMyPurchases:
        call.m_path = "users/me/in-app-purchase/purchases";
        break;
    case wsrOneSignalDevice:
        call.m_path = a != 0 ? "notifications/onesignal/device/bind-user" : "notifications/onesignal/device";
        postForm(params, call);
        break;
    case wsrClubExportResults:
        call.m_path = join({"clubs/", entrySegment(params, "clubId"), "/export/results"});
        postForm(params, call);
        break;
    case wsrMyFeatures:
        call.m_path = "users/me/features";
        break;
    case wsrPlayerInternalProducts:
        call.m_path = "in-app-purchase/internal/products";
        addEntries(params, call.m_pathQuery);
        break;
    case wsrPlayerInternalProductPurchase:
        call.m_path = "in-app-purchase/internal/product/purchase";
        postForm(params, call);
        call.m_alwaysMultiPart = true;
        break;
    case wsrClubsInternalProducts:
        call.m_path = "clubs/in-app-purchase/internal/products";
        addEntries(params, call.m_pathQuery);
        break;
    case wsrClubInternalProductPurchase:
        call.m_path = join({"clubs/", CStringUtf8::fromUInt32(static_cast<std::uint32_t>(a)), kPurchaseTail});
        postForm(params, call);
        call.m_alwaysMultiPart = true;
        break;
    case wsrLogin:
        call.m_path = "v2/login";
        call.m_urlQuery.emplace_back("identityProvider", params.getString("identityProvider"));
        postNamedFields(params, {"accessToken"}, call);
        break;
    case wsrAppsFlyerBind:
        call.m_path = join({"devices/", entrySegment(params, "deviceId"), "/appsflyer/bind"});
        postForm(params, call);
        break;
    case wsrMoneyHistory:
        call.m_path = "money/history";
        addEntries(params, call.m_urlQuery);
        break;
    case wsrTfaType:
        call.m_path = "tfa/type";
        postForm(params, call);
        break;
    case wsrTfaOperations:
        call.m_path = "tfa/operations";
        postForm(params, call);
        break;
    case wsrTfaCodeSend:
        call.m_path = "tfa/code/send";
        postForm(params, call);
        break;
    case wsrTfaCodeCheck:
        call.m_path = "tfa/code/check";
        postForm(params, call);
        break;
    case wsrBannerPlaces:
        call.m_path = "banners/places?include=banner-images";
        break;
    case wsrUnionExportResults:
        call.m_path = join({"unions/", entrySegment(params, "unionId"), "/export/results"});
        postForm(params, call);
        break;
    case wsrMe:
        call.m_path = "users/me";
        break;
    case wsrUserProfile:
        call.m_path = join({"users/", entrySegment(params, "playerId"), "/profile"});
        break;
    case wsrPushNotificationOpened:
        call.m_path = "notifications/onesignal/push-notification/opened";
        postForm(params, call);
        break;
    case wsrTournamentTrophies:
        call.m_path = join({"tournaments/", entrySegment(params, "tournamentId"), "/trophies"});
        break;
    case wsrCasinoCategoryList:
        call.m_path = "casino/category-list";
        break;
    case wsrOAuthLogout:
        call.m_path = "auth/oauth2/logout";
        postNamedFields(params, {"accessToken", "identityProvider"}, call);
        break;
    case wsrPasswordRestore:
        call.m_path = "users/me/password-restore";
        postForm(params, call);
        break;
    case wsrTournamentInvite:
        call.m_path = join({"/tournaments/", CStringUtf8::fromInt32(a), "/invite"});
        postNamedFields(params, {"skinKey", "playerId", "comment"}, call);
        break;
    case wsrDefaultAvatar:
        call.m_path = "avatars/0";
        break;
    case wsrBalanceV2:
        call.m_path = "v2/users/me/balance";
        break;
    case wsrGeneric: {
        // The endpoint is the caller's own path under the base URL.
        call.m_path = params.getString("endpoint");
        const CWebServicesDataItem* query = params.child("GET");
        addEntries(query ? *query : empty, call.m_urlQuery);
        if (a == CWebServiceCall::Post) {
            const CWebServicesDataItem* form = params.child("POST");
            postForm(form ? *form : empty, call);
        }
        break;
    }
    default:
        return false;
    }
    return !call.m_path.empty();
}

} // namespace Vivor::cc
