// Game-server registration and control, configuration files, maintenance, random blocks and history storage.
// Every type in the order in which it is registered.

#include "catalog/CatalogBuilder.h"
#include "catalog/CatalogGroups.h"

namespace Vivor {

void registerServerControlMessages(CCatalogBuilder& b)
{
    using namespace catalog;

    // Server registration and server lists
    b.add(50, "GameServer", {u32("srcMsgId"), rec<CServerInfo>("info")});
    b.add(68, "ServerConnect", {
        str("version"), str("slotId"), int8("serverType"), i32List("desiredGameTypes"), u32("protocolVersion"),
        u32("serverId"), recList<CListenerInfo>("listeners").since(352), str("sessionName").since(372)
    });
    b.add(80, "ConfigureGameServer", {
        u32("srcMsgId"), u32("serverId"), recList<CListenerInfo>("listeners"), i32List("supportedGameTypes"),
        str("configXML"), str("rulesXML"), str("customOptionsXML"), str("reservedEndpointsXML"),
        str("securityXML").since(199), u32("configXMLHash"), u32("rulesXMLHash"), u32("translationsHash"),
        i64("miniConfigVersion"), str("sentryXML"), str("messageRestrictionXML").since(324)
    });
    b.add(82, "UpdateServerConfiguration", {
        str("configXML"), str("rulesXML"), str("customOptionsXML"), str("reservedEndpointsXML"),
        str("securityXML").since(216), i64("miniConfigVersion"), str("messageRestrictionXML").since(324)
    });
    b.add(88, "StopGameServer", {u32("serverId")});
    b.add(127, "ManagerConfig", {str("davUser"), pwd("davPassword")});
    b.add(190, "ActiveServersList", {u32("srcMsgId"), recList<CServerInfo>("servers")});
    b.add(309, "FrontEndServersList", {
        u32("srcMsgId"), recList<CListenerInfo>("lsProxyListeners"), recList<CListenerInfo>("gsProxyListeners")
    });
    b.add(638, "GameServerSoftLogout");
    b.add(782, "InterserverSystemLoadingScore", {int8("serverType"), str("slotId"), dbl("score")});

    // Tables on game servers and soft pause
    b.add(81, "Start Table", {
        rec<CTableInfo>("info"), pwd("password"), recList<CInterserverTableListCacheStickerInfo>("stickers").since(243)
    });
    b.add(90, "StopTable", {u32("serverId"), u32("tableId")});
    b.add(135, "SetGameserverSoftPauseState", {bool8("paused")});
    b.add(136, "CommandGameserverSoftPauseState", {bool8("paused")});
    b.add(137, "NotifyGameServerSoftPauseState", {bool8("paused")});

    // Configuration files and translations
    b.add(107, "GetConfigFile", {int8("fileType"), u32("hash")});
    b.add(108, "SetConfigFile", {int8("fileType"), str("fileText")});
    b.add(110, "ConfigFile", {u32("srcMsgId"), int8("fileType"), bool8("isHashMismatch"), str("fileText")});
    b.add(550, "InvalidateTranslationsCache");
    b.add(556, "InterserverUpdateTranslations", {
        recList<CTranslation>("changedTranslations"), recList<CTranslation>("removedTranslations")
    });

    // Maintenance modes
    b.add(394, "MaintenanceCheck");
    b.add(395, "MaintenanceBroadcast", {str("msgText")});
    b.add(421, "MaintenanceMode1Start", {bool8("enableExternalMoneyOperations")});
    b.add(422, "MaintenanceMode1Stop");
    b.add(423, "MaintenanceMode1Check");
    b.add(424, "MaintenanceMode1Notification", {u32("notificationType"), u32("notificationValue")});
    b.add(425, "MaintenanceMode2Start", {
        bool8("pauseTournaments"), bool8("pauseTables"), bool8("pauseCasino").since(347)
    });
    b.add(426, "MaintenanceMode2Stop");
    b.add(427, "MaintenanceMode2Check");
    b.add(439, "MaintenanceMode2ParamsRequest");
    b.add(440, "MaintenanceMode2ParamsResponse", {
        u32("srcMsgId"), bool8("pauseTournaments"), bool8("pauseTables"), bool8("pauseCasino").since(347)
    });

    // Random blocks and external decks
    b.add(155, "RndBlockRequest", {u32("count")});
    b.add(156, "RndBlockResponse", {recList<CRndBlock>("rndblocks")});
    b.add(612, "GSExternalDeckRequest", {u32("numberOfDecks"), u32("gameIdStartNumber"), u32("deckType")});
    b.add(613, "GSExternalDeckResponse", {u32("deckType"), str("deckId"), u32("gameId"), cards("cardsSet")});
    b.add(614, "ExternalDeckRequestCallback", {
        u32("requestId"), u32("numberOfDecks"), u32("gameIdStartNumber"), u32("deckType")
    });

    // History storage
    b.add(128, "StoreTableHistoryChunk", {
        u32("tableId"), str("chunkStart"), str("events"), u32("fastFoldRealTableId"), u32("gameId")
    });
    b.add(476, "StoreTournamentHistoryChunk", {u32("tournamentId"), str("chunkStart"), str("events")});

    // Game-server login sessions
    b.add(650, "AskForGameserverLoginSessionForPlayer", {u32("playerId"), pwd("sessionAuth")});
    b.add(651, "LoginSessionForGameserverCreated", {u32("playerId"), pwd("sessionAuth"), u32("loginSessionId")});
    b.add(652, "GameserverLoginSessionClosed", {u32("loginSessionId")});

    // Account administration
    b.add(117, "SrvChangePassword", {u32("playerId"), pwd("oldPassword"), pwd("newPassword")});
    b.add(118, "SrvChangeEmail", {u32("playerId"), str("eMail")});
    b.add(119, "SrvChangeDetails", {
        u32("playerId"), str("nickName"), str("firstName"), str("familyName"), str("middleName"), u32("countryId"),
        str("state"), str("zipCode"), str("city"), str("phoneNumber"), str("address"), str("eMail"), int8("gender"),
        str("bonusCode"), str("referredBy"), str("tag"), str("pre"), str("dob"), i32("playerLevel"),
        bool8("needApprove"), bool8("affiliate"), bool8("pro"), i32("proColor"), str("displayName"), str("notes"),
        str("pendedEmail"), bool8("verified"), str("notificationLang"), bool8("sendInfoNotifications"),
        bool8("sendSystemNotifications"), u32("playerRateFloor"), bool8("lobbyShopActionBlocked"),
        str("tag2").before(299), u32("preferedCurrencyId"), bool8("isKYCDone"), bool8("isEmailVerified"),
        bool8("isPANVerified"), u32("tfaFlags"), int8("tfaType"), i32("tfaAttemptsNumber"), bool8("useExternalLogin"),
        bool8("requirePasswordReset"), bool8("passwordValidityExpired"), str("skinKey"),
        u32("numRemainingRegistrationSteps"), u32("legalCountryId"), str("legalState"), str("legalZipCode"),
        str("legalCity"), str("legalAddress"), str("externalId").since(208), str("externalSCode").since(208),
        rec<CAttributesInfo>("attributes").since(299), bool8("profileCompleted").since(334),
        bool8("isPhoneNumberVerified").since(335), i32("verificationLevel").since(359),
        bool8("receivePromos").since(373),
        u32("validationFlags").since(395).def(4294967295).comment("Used for skip checks from WC")
    });
    b.add(151, "SrvResetPassword", {str("email"), str("skinKey")});
}

} // namespace Vivor
