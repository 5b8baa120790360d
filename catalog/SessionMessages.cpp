// Connections, the version handshake, logging in, registration, account details and player look-ups.
// Every type in the order in which it is registered.

#include "catalog/CatalogBuilder.h"
#include "catalog/CatalogGroups.h"

namespace Vivor {

void registerSessionMessages(CCatalogBuilder& b)
{
    using namespace catalog;

    // Results
    b.add(1, "Result", {u32("srcMsgId"), int8("resultCode"), i32("resultCodeExt").since(233).def(-1), str("text")});
    b.add(120, "Server Result", {u32("srcMsgId"), bool8("success"), u32("objectId"), str("text"), i32("errorCode")});

    // Connection and session
    // Made by the client's connection for its own data model, never sent by a server.
    b.addClientMade(2, "ConnectionClosed", {i32("disconnectReason")});
    b.addClientMade(3, "ConnectionOpened", {str("ip"), str("realIp")});
    b.add(5, "Logout");
    b.add(6, "ClientVersion", {str("clientVersion"), str("locale"), u32("protocolVersion"), str("skinName")});
    b.add(8, "Ping");
    b.add(16, "GoToAway", {u32("tableId"), u32("playerEntryIdx")});
    b.add(17, "ReturnFromAway", {u32("tableId"), u32("playerEntryIdx")});
    b.add(25, "ConnectionClosedConfirm");
    b.add(277, "ClientPing");
    b.add(358, "SetDeviceLabel", {str("deviceLabel")});
    b.add(369, "AppWillBeClosed");
    b.add(382, "LobbySetPlayerSessionRealIp", {pwd("auth"), str("ip"), str("clientChannel"), str("serverType")});
    b.add(478, "ClientSetPlayerSesssionRealIp", {str("ip")});
    b.add(555, "SetDeviceGPSCoordinates", {dbl("latitude"), dbl("longitude")});
    b.add(669, "ServerVersion", {str("version"), u32("protocolVersion")});

    // Login and authentication
    b.add(4, "Login", {
        str("login"), pwd("password"), pwd("oldAuth"), pwd("tfaAuth"), int8("tfaType"), bool8("secondary").since(327),
        bool8("remember").since(339)
    });
    b.add(58, "AuthState", {u32("srcMsgId"), pwd("auth")});
    b.add(59, "VerifyLogin", {
        u32("clientMsgId"), u32("clientSessionId"), str("clientChannel"), pwd("clientAuth"), str("login"),
        pwd("password"), pwd("oldAuth"), str("clientSkin")
    });
    b.add(71, "LoginVerified", {
        u32("srcMsgId"), u32("clientMsgId"), u32("clientSessionId"), str("clientChannel"), pwd("clientAuth"),
        rec<CPlayerInfo>("info"), bool8("reconnect"), u32("sessionCapabilities")
    });
    b.add(72, "LoginFailed", {
        u32("srcMsgId"), u32("clientMsgId"), u32("clientSessionId"), str("clientChannel"), pwd("clientAuth"),
        rec<CPlayerInfo>("info"), str("login"), str("message"), i32("errorCode")
    });
    b.add(84, "LogoutPlayer", {
        u32("playerId"), bool8("reconnect"), bool8("displacingLogin"), u32("bySessionId"), u32("internalRequestId"),
        bool8("needInterserverConfirmation")
    });
    b.add(112, "VerifyAuth", {pwd("auth"), str("clientChannel")});
    b.add(146, "CreateSessionForPlayer", {u32("playerId"), str("clientChannel"), u32("sessionCapabilities")});
    b.add(483, "TFALoginResult", {u32("playerId"), int8("tfaType"), bool8("success"), str("message")});
    b.add(484, "TFALoginDetailsMD", {int8("tfaType"), str("email"), str("phone")});
    b.add(485, "TFAClientFlags", {u32("tfaFlags"), int8("tfaType")});
    b.add(582, "ExternalLoginValidationResult", {
        pwd("auth"), bool8("success"), str("text"), u32("playerId"), str("data").since(408)
    });
    b.add(601, "CheckSessionCapability", {pwd("auth"), str("clientChannel"), i32("capability")});
    b.add(634, "SetSessionCapability", {pwd("auth"), str("clientChannel"), i32("capability"), bool8("active")});
    b.add(656, "CheckLoginNonStrict", {str("login"), pwd("password"), str("clientSkin")});
    b.add(714, "SwapLoginToken");
    b.add(767, "UpdateLoginToken", {u32("srcMsgId"), pwd("loginToken")});
    b.add(784, "CaptchaRequired", {i32("timeout"), str("reason")});
    b.add(785, "CaptchaVerificationResult", {
        pwd("auth"), u32("frontEndClientSessionId"), u32("playerId"), bool8("success"), str("action"), dbl("score")
    });
    b.add(829, "LoginResult", {
        i32("resultCode"), i32("resultCodeExt"), str("text"), str("data"), u32("playerId"), u32("srcMsgId")
    });

    // Registration and account details
    b.add(36, "Register", {
        str("nickName"), pwd("password"), str("firstName"), str("familyName"), str("middleName"), u32("countryId"),
        str("state"), str("zipCode"), str("city"), str("phoneNumber"), str("eMail"), str("address"),
        int8("gender").def(32), str("bonusCode"), str("referredBy"), str("tag"), str("pre"), str("dob"), bool8("pro"),
        i32("proColor"), str("displayName"), str("notificationLang"), bool8("sendInfoNotifications"),
        bool8("sendSystemNotifications"), str("tag2").before(299), u32("tfaFlags"), int8("tfaType").def(95),
        str("skinKey"), u32("referrerPlayerId"), str("callbackParam"), u32("numRemainingRegistrationSteps"),
        u32("legalCountryId"), str("legalState"), str("legalZipCode"), str("legalCity"), str("legalAddress"),
        rec<CAttributesInfo>("attributes").since(299), i32("playerLevel").since(330),
        bool8("needApprove").since(330).def(true), bool8("affiliate").since(330), str("notes").since(330),
        str("pendedEmail").since(330), bool8("verified").since(330), u32("playerRateFloor").since(330),
        bool8("lobbyShopActionBlocked").since(330), u32("preferedCurrencyId").since(330), bool8("isKYCDone").since(330),
        bool8("isEmailVerified").since(330), bool8("isPANVerified").since(330), i32("tfaAttemptsNumber").since(330),
        bool8("useExternalLogin").since(330), bool8("requirePasswordReset").since(330),
        bool8("passwordValidityExpired").since(330), str("externalId").since(330), str("externalSCode").since(330),
        bool8("profileCompleted").since(334), bool8("isPhoneNumberVerified").since(335),
        i32("verificationLevel").since(359), bool8("receivePromos").since(373),
        u32("validationFlags").since(395).def(4294967295).comment("Used for skip checks from WC")
    });
    b.add(39, "ChangePassword", {pwd("oldPassword"), pwd("newPassword")});
    b.add(40, "ChangeMailingAddress", {
        str("firstName"), str("lastName"), u32("countryId"), str("state"), str("zipCode"), str("city"), str("address"),
        str("phoneNumber")
    });
    b.add(41, "ChangeEMail", {str("eMail")});
    b.add(49, "PlayerChangedAvatar");
    b.add(51, "UserDetails", {
        u32("srcMsgId"), str("nickName"), str("firstName"), str("familyName"), str("middleName"), u32("countryId"),
        str("state"), str("zipCode"), str("city"), str("phoneNumber"), str("eMail"), str("address"), int8("gender"),
        u32("avatar"), str("bonusCode"), str("referredBy"), str("tag"), str("pre"), str("dob"), i32("playerLevel"),
        bool8("needApprove"), u32("playerRate"), bool8("blocked"), bool8("affiliate"), bool8("pro"), i32("proColor"),
        bool8("active"), pwd("activationCode"), bool8("chatBanned"), str("blockingLimit"), str("chatBanningLimit"),
        str("displayName"), str("notes"), str("pendedEmail"), bool8("verified"), str("notificationLang"),
        bool8("sendInfoNotifications"), bool8("sendSystemNotifications"), u32("playerRateFloor"),
        bool8("lobbyShopActionBlocked"), int8("blockingReason"), str("tag2").before(299),
        recList<CCashInfo>("cashInfoList"), recList<CFinancialLimitsInfo>("financialLimitsInfoList"),
        u32("preferedCurrencyId"), bool8("isKYCDone"), bool8("isEmailVerified"), bool8("isPANVerified"),
        bool8("isGroupActivityAssigned"), str("registerStamp"), u32("tfaFlags"), int8("tfaType"),
        i32("tfaAttemptsNumber"), bool8("isClubPlayer"), u32("clubId"), u32("maxClubsPerUser"),
        bool8("useExternalLogin"), bool8("requirePasswordReset"), bool8("passwordValidityExpired"),
        recList<CPlayerStatisticInfo>("playerStatisticsByGameTypes"), recList<CPlayerFeatureInfo>("playerFeatures"),
        str("skinKey"), u32("numRemainingRegistrationSteps"), u32("legalCountryId"), str("legalState"),
        str("legalZipCode"), str("legalCity"), str("legalAddress"), str("externalId").since(208),
        str("externalSCode").since(208), rec<CAttributesInfo>("attributes").since(299),
        str("firstLoginDate").since(328), str("lastLoginDate").since(328), bool8("profileCompleted").since(334),
        bool8("isPhoneNumberVerified").since(335), i32("verificationLevel").since(359),
        bool8("receivePromos").since(373)
    });
    b.add(83, "SetPlayerAvatar", {u32("playerId"), u32("avatar")});
    b.add(113, "CreateUser", {u32("id"), str("nickName"), pwd("password"), str("city")});
    b.add(114, "ActivateUser", {u32("id"), pwd("activationCode")});
    b.add(115, "DeleteUserClone", {u32("id")});
    b.add(186, "SetPassword", {u32("playerId"), pwd("newPassword")});
    b.add(248, "ActivateAccountByNick", {str("nick"), pwd("activationCode")});
    b.add(274, "ResendActivationCode", {str("nick"), pwd("password")});
    b.add(316, "AccountValidationExternalServiceResult", {u32("requestId"), bool8("success"), str("cause")});
    b.add(348, "ChangeNotificationDetails", {
        str("notificationLang"), bool8("sendInfoNotifications"), bool8("sendSystemNotifications")
    });
    b.add(370, "SendUserDetails", {u32("playerId")});
    b.add(381, "UpdateRegistrationInfo", {
        str("firstName"), str("familyName"), u32("countryId"), str("city"), str("dob"), int8("gender")
    });
    b.add(465, "DeleteUser", {u32("playerId")});

    // Finding players
    b.add(96, "GetPlayersList", {str("pattern"), bool8("unapprovedOnly")});
    b.add(109, "PlayersList", {u32("srcMsgId"), recList<CPlayerInfo>("players")});
    b.add(168, "GetPlayerConnectionStatus", {u32("playerId")});
    b.add(169, "PlayerConnectionStatus", {u32("srcMsgId"), u32("upTime")});
    b.add(210, "GetPlayerIdByNick", {str("playerNick"), str("skinKey")});
    b.add(211, "CheckIfPlayerExists", {str("playerNick"), str("skinKey")});
    b.add(286, "GetPlayersOnline");
    b.add(287, "PlayersOnline", {u32("srcMsgId"), recList<CConnectedPlayerInfo>("players")});
    b.add(288, "GetPlayersByPartOfNick", {str("pattern")});
    b.add(289, "PlayerInfoLightList", {u32("srcMsgId"), recList<CPlayerInfoLight>("players")});
    b.add(366, "GetAllPlayersCountRequest");
    b.add(371, "GetPlayerIdByNick", {str("email"), str("skinKey")});
    b.add(461, "NickOrEmailPresenceRequest", {str("name"), bool8("findNick"), bool8("findEmail")});
    b.add(462, "NickOrEmailPresenceResponse", {
        u32("srcMsgId"), str("name"), bool8("foundNick"), bool8("foundEmail"), u32("playerId")
    });
    b.add(629, "GetPlayerNickById", {u32("playerId"), str("skinKey")});
}

} // namespace Vivor
