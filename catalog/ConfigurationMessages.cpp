// Client configuration, translations, lobby state, player features and levels, security and administration.
// Every type in the order in which it is registered.

#include "catalog/CatalogBuilder.h"
#include "catalog/CatalogGroups.h"

namespace Vivor {

void registerConfigurationMessages(CCatalogBuilder& b)
{
    using namespace catalog;

    // Client configuration and rules
    b.add(7, "ConfigureClient", {
        str("convertersXML"), str("miniConfigXML"), str("serverUTCTime"), i64("convertersVersion").since(256),
        i64("miniConfigVersion").since(256), u32("srcMsgId").since(256)
    });
    b.add(123, "GetOption", {str("optionName")});
    b.add(153, "ConfigureTranslations", {
        u32("blockNumber"), u32("blocksTotal"), recList<CTranslation>("translations")
    });
    b.add(154, "RulesConfig", {
        u32("srcMsgId").since(256), rec<CPrizeConfig>("prizeConfig"), rec<CLevelsConfig>("levelsConfig"),
        i64("prizeConfigVersion").since(256), i64("levelsConfigVersion").since(256)
    });
    b.add(300, "RulesConfigRequest", {i64("prizeConfigVersion").since(256), i64("levelsConfigVersion").since(256)});
    b.add(385, "CustomOptionsQuery", {u32("playerId"), u32("operation"), recList<CPlayerOptionInfo>("optionsList")});
    b.add(386, "CustomOptionsList", {u32("srcMsgId"), recList<CPlayerOptionInfo>("optionsList")});
    b.add(387, "GetFullPlayerOptionsList");
    b.add(729, "GetClientConfig", {i64("convertersVersion"), i64("miniConfigVersion")});

    // Translations, skins, countries and languages
    b.add(466, "ChangeNameTranslation", {i32("type"), u32("objectId"), str("skin"), str("locale"), str("text")});
    b.add(467, "DeleteNameTranslation", {i32("type"), u32("objectId"), str("skin"), str("locale")});
    b.add(468, "GetNameTranslations", {i32("type"), u32("objectId")});
    b.add(469, "NameTranslations", {
        u32("srcMsgId"), i32("type"), u32("objectId"), recList<CNameTranslation>("localNames")
    });
    b.add(470, "ModifyClientSkin", {
        int8("operationType"), str("skinKey"), str("skinName"), bool8("useExternalLogin"), bool8("enabled")
    });
    b.add(473, "ModifyCountry", {int8("operationType"), rec<CCountryInfo>("info"), i64("version").since(370)});
    b.add(474, "GetCountries", {str("skin"), str("locale"), i64("version").since(256)});
    b.add(475, "Countries", {u32("srcMsgId"), i64("version").since(256), recList<CCountryInfo>("countries")});
    b.add(786, "SetLanguageActiveFlag", {str("lang"), bool8("active")});

    // Lobby state and messages to players
    b.add(32, "NotifyFromServer", {str("message"), int8("resultCode")});
    b.add(42, "GetLobbyState");
    b.add(52, "LobbyState", {
        u32("srcMsgId"), rec<CLobbyStateInfo>("lobbyState").since(370), bool8("chatDisabled").before(370),
        bool8("softPaused").before(370), i32("upTime").before(370), i32("sessions").before(370),
        i32("loggedInSessions").before(370), i32("activePlayers").before(370), i32("activeTables").before(370),
        i32("activeTournaments").before(370), i64("badBeatJackpot").before(370),
        i64("monteCarloBoardJackpot").before(370), i64("monteCarloBoardJackpotAllInOrFold").before(370),
        i64("smartJackpot").before(370), i64("betdealJackpot_micro").before(370), i64("betdealJackpot_low").before(370),
        i64("betdealJackpot_middle").before(370), i64("betdealJackpot_high").before(370),
        i64("betdealJackpot_vip").before(370), i32("tablesEffective").before(370), i32("tablesNonEmpty").before(370),
        i32("sessionsEffective").before(370), i32("playingPlayersEffective").before(370),
        recList<CLobbyStatDetail>("lobbyStatDetails").before(370)
    });
    b.add(175, "CustomTextMessage", {u32("tableId"), i32("type"), str("message")});
    b.add(292, "LobbyCustomTextMessage", {
        i32("type"), str("message"), u32("confirmationId").since(315), bool8("confirmationRequired").since(338)
    });
    b.add(293, "SendLobbyCustomTextMessageToPlayer", {
        u32("playerId"), i32("type"), str("message"), str("expirationDate").since(315), bool8("persistent").since(315),
        bool8("confirmationRequired").since(338)
    });
    b.add(768, "SendCustomNotification", {str("event"), str("id"), str("params")});
    b.add(781, "ConfirmLobbyCustomText", {u32("confirmationId")});
    b.add(794, "GetNotificationEnabledMessage", {
        str("eventName"), str("sinkType"), str("queueName"), str("eventFilter")
    });
    b.add(795, "GetNotificationEnabledResponseMessage", {u32("srcMsgId"), bool8("enabled")});
    b.add(796, "SetNotificationEnabledMessage", {
        str("eventName"), str("sinkType"), str("queueName"), str("eventFilter"), bool8("enabled")
    });

    // Features, achievements, levels and statistics
    b.add(165, "AchievementPlayerNotify", {u32("tableId"), recList<CPlayerAchievement>("achievements")});
    b.add(166, "GetPlayerAchievements", {u32("playerId")});
    b.add(167, "PlayerAchievements", {u32("srcMsgId"), recList<CPlayerAchievement>("achievements")});
    b.add(557, "PlayerLevels", {u32("srcMsgId"), recList<CPlayerLevelInfo>("levels")});
    b.add(558, "PlayerLevelOperation", {i32("operation"), rec<CPlayerLevelInfo>("info")});
    b.add(571, "PlayerFeatureControl", {
        u32("playerId"), int8("featureType"), u32("action"), str("expiration_date"), u32("expiration_cnt"),
        str("icon_url"), u32("param")
    });
    b.add(572, "PlayerStatisticRequest", {u32("playerId"), u32("tableId").since(186)});
    b.add(573, "PlayerStatisticResponse", {
        u32("srcMsgId"), recList<CPlayerStatisticInfo>("playerStatisticsByGameTypes")
    });
    b.add(578, "GetPlayerFeaturesList", {u32("playerId")});
    b.add(579, "PlayerFeaturesList", {u32("srcMsgId"), recList<CPlayerFeatureInfo>("playerFeatures")});
    b.add(635, "PlayerFeatureActivatedNotification", {
        u32("playerId"), u32("productId"), int8("featureType"), str("extraData"), u32("skinId")
    });
    b.add(639, "PlayerFeaturePurchaseByUseStack", {
        u32("tableId"), u32("playerId"), int8("featureType"), i64("price"), int8("moneyType"), u32("playerEntryIdx")
    });
    b.add(700, "UpdateStatisticIncreaseFactor", {dbl("increaseFactor")});
    b.add(814, "GetPlayerLevels");
    b.add(816, "PlayersSessionStatisticRequest", {u32("tableId"), u32List("playerIds")});
    b.add(817, "PlayersSessionStatisticResponse", {
        u32("srcMsgId"), recList<CPlayerStatisticInfo>("playersStatistics")
    });

    // Group activities and entity attributes
    b.add(390, "GroupActivityOperation", {
        int8("operation"), str("name"), int8("gaType"), bool8("canObserve"), bool8("canPlay"), u32("playerId"),
        u32("tableId"), u32("tournamentId"), u32("groupActivityId")
    });
    b.add(391, "GroupActivityInterserverOperation", {
        int8("operation"), u32("playerId"), recList<CPlayerGroupAssignment>("items")
    });
    b.add(452, "SetPersonalGroupActivity", {str("name")});
    b.add(549, "PlayerGroupActivitiesList", {u32List("groupActivities")});
    b.add(718, "UpdateEntityAttributes", {i32("itemType"), u32("itemId"), rec<CAttributesInfo>("attrs")});
    b.add(806, "GetEntityAttributes", {
        i32("itemType"), u32("itemId"), str("skinKey").since(376), str("locale").since(376)
    });
    b.add(807, "EntityAttributes", {u32("srcMsgId"), rec<CAttributesInfo>("attrs")});

    // Access, security and moderation
    b.add(85, "BlockPlayer", {
        u32("playerId"), i32("clockLimit").comment("Expiration of blocking"), int8("reason"), str("notes")
    });
    b.add(86, "UnblockPlayer", {u32("playerId")});
    b.add(91, "KickPlayer", {
        u32("playerId"), u32("tableId"), bool8("shouldLogOut").since(361).def(true),
        bool8("instantSitOut").since(361).def(true)
    });
    b.add(122, "CheckAccess", {u32("playerId"), str("rightName")});
    b.add(260, "CheckUserInGroup", {u32("userId"), str("group")});
    b.add(350, "SafeBlockPlayer", {u32("playerId"), i32("clockLimit"), int8("reason"), str("notes")});
    b.add(351, "SafeUnblockPlayer", {u32("playerId")});
    b.add(359, "LobbyNumPlayerDisconnectionsExceeded", {
        u32("playerId"), i32("numDisconnections").comment("Number of disconnections")
    });
    b.add(411, "SecurityPolicyViolationNotification", {
        int8("reason"), str("nick"), str("email"), u32("observedPeriod")
    });
    b.add(715, "PlayerSecurityPermissions", {u32("srcMsgId").since(268), u32List("permissions")});
    b.add(742, "GetAllowedPlayerPermissions", {u32("playerId"), u32("itemType"), u32("itemId")});
    b.add(787, "MessageRestrictionViolatedByPlayerNotify", {
        u32("playerId"), i32("messageType"), u32("numMessages"), u32("maxMessages"), u32("periodSeconds")
    });
    b.add(788, "MessageRestrictionViolatedByIPNotify", {
        str("ip"), i32("messageType"), u32("numMessages"), u32("maxMessages"), u32("periodSeconds")
    });
    b.add(793, "IPGeoManualControl", {i32("operation"), rec<CIPGeoManualInfo>("ipGeo")});

    // Server control
    b.add(64, "GetKeysBlock", {u32("preferCount"), str("tableName")});
    b.add(75, "KeysBlock", {u32("srcMsgId"), str("tableName"), u32("firstId"), u32("count")});
    b.add(87, "StopServer");
    b.add(89, "ServerDown");
    b.add(98, "UpdateConfiguration");
    b.add(171, "UpdateEffectiveServerInfo", {u32("tables"), u32("sessions"), u32("playingPlayers")});
    b.add(189, "GetActiveServers");
    b.add(276, "ServerReadyToWork");
    b.add(308, "GetFrontEndServersList");
    b.add(321, "ServerConfigurationRequest");
    b.add(322, "GetServerVersion");
}

} // namespace Vivor
