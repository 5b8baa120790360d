#pragma once

// The typed calls of the web API. Each type has a fixed path, method and
// parameter form (WebServiceCall.h) and a fixed way its answer is read
// (WebApiReplyReader.h).

namespace Vivor::cc {

enum WebServiceRequestType : int {
    wsrCanChangeNick = 1,
    wsrNicknameAvailabilityCheck = 2,
    wsrChangeNick = 3,
    wsrFriendsCount = 4,
    wsrOpenChests = 5,
    wsrGameEnvironmentSettings = 6,
    wsrPlayerAccountData = 7,
    wsrPlayerSetData = 8,
    wsrResendPhoneConfirmationCode = 9,
    wsrConfirmPhoneNumber = 10,
    wsrCalculateChance = 11,
    wsrCheckLatLongLocation = 12,
    wsrAppStoreProducts = 13,
    wsrAppStoreTransactionVerify = 14,
    wsrClubsAppStoreProducts = 15,
    wsrInternalProducts = 16,
    wsrInternalProductPurchase = 17,
    wsrClubsAppStoreTransactionVerify = 18,
    wsrUserBalance = 19,
    wsrMyPurchases = 20,
    wsrOneSignalDevice = 21,
    wsrClubExportResults = 22,
    wsrMyFeatures = 23,
    wsrPlayerInternalProducts = 24,
    wsrPlayerInternalProductPurchase = 25,
    wsrClubsInternalProducts = 26,
    wsrClubInternalProductPurchase = 27,
    wsrLogin = 28,
    wsrAppsFlyerBind = 29,
    wsrMoneyHistory = 30,
    wsrTfaType = 31,
    wsrTfaOperations = 32,
    wsrTfaCodeSend = 33,
    wsrTfaCodeCheck = 34,
    wsrBannerPlaces = 35,
    wsrUnionExportResults = 36,
    wsrMe = 37,
    wsrUserProfile = 38,
    wsrPushNotificationOpened = 39,
    wsrTournamentTrophies = 40,
    wsrCasinoCategoryList = 41,
    wsrOAuthLogout = 42,
    wsrPasswordRestore = 43,
    wsrTournamentInvite = 44,
    wsrDefaultAvatar = 45,
    wsrBalanceV2 = 46,
    wsrGeneric = 47,
};

constexpr int kFirstWebServiceRequestType = wsrCanChangeNick;
constexpr int kLastWebServiceRequestType = wsrGeneric;

constexpr bool isWebServiceRequestType(int type) noexcept
{
    return type >= kFirstWebServiceRequestType && type <= kLastWebServiceRequestType;
}

} // namespace Vivor::cc
