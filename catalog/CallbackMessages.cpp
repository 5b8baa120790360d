// Callbacks to outside services about sessions, money, tables, games and tournaments.
// Every type in the order in which it is registered.

#include "catalog/CatalogBuilder.h"
#include "catalog/CatalogGroups.h"

namespace Vivor {

void registerCallbackMessages(CCatalogBuilder& b)
{
    using namespace catalog;

    // Subscription
    b.add(197, "CallbackMessagesSubscribe", {i32List("types")});

    // Sessions and accounts
    b.add(200, "UserLoggedInCallback", {
        u32("playerId"), str("externalId"), str("externalSystemCode"), str("nick"), str("clientVersion"), str("skin"),
        u32("deviceId"), str("deviceUniqueId"), str("platform"), str("osName"), str("osVersion"),
        str("motherboardId").since(349), str("cpuId").since(349), str("appVersion").since(381), str("ip"),
        str("macAddress"), dbl("latitude"), dbl("longitude"), u32("skinId"), bool8("isFirstLogin").since(328)
    });
    b.add(249, "PlayerRegisteredCallback", {
        u32("playerId"), pwd("activationCode"), str("callbackParam"), u32("deviceId"), u32("skinId")
    });
    b.add(254, "PlayerAccountChangedCallback", {
        u32("playerId"), u32("skinId"), int8("accountChangedReasonType"), strList("changedFields").since(356)
    });
    b.add(275, "ResendActivationCodeCallback", {u32("playerId"), pwd("activationCode"), u32("skinId")});
    b.add(294, "FirstAchievementCallback", {
        u32("playerId"), u32("atype"), str("stamp"), u32("tableId"), u32("skinId")
    });
    b.add(304, "PlayerRateChangedCallback", {u32("playerId"), u32("newPlayerRate"), u32("skinId")});
    b.add(315, "AccountValidationExternalServiceCallback", {
        u32("requestId"), str("nick"), str("bonusCode"), str("callbackParam")
    });
    b.add(326, "emailChangedCallbackMessage", {u32("playerId"), str("newEmail"), pwd("activationCode"), u32("skinId")});
    b.add(332, "GeoIPLoginProhibitedCallback", {u32("playerId"), str("ip"), str("country"), u32("skinId")});
    b.add(360, "LobbyNumPlayerDisconnectionsExceededCallback", {
        u32("playerId"), i32("numDisconnections").comment("Number of disconnections"), u32("skinId")
    });
    b.add(455, "UserLoggedOutCallback", {
        u32("playerId"), str("externalId"), str("externalSystemCode"), str("nick"), str("clientVersion"), str("skin"),
        u32("deviceId"), str("deviceUniqueId"), str("platform"), str("osName"), str("osVersion"),
        str("motherboardId").since(349), str("cpuId").since(349), str("appVersion").since(381), str("ip"),
        dbl("latitude"), dbl("longitude"), u32("skinId").comment("playerSkinId")
    });
    b.add(456, "LobbySessionDisconnectedCallback", {u32("playerId"), pwd("auth"), str("clientVersion"), u32("skinId")});
    b.add(481, "TFAPreLoginCallback", {u32("playerId"), int8("tfaType"), u32("skinId"), str("login")});
    b.add(482, "TFALoginCallback", {u32("playerId"), pwd("auth"), int8("tfaType"), u32("skinId"), str("login")});
    b.add(580, "AccountActivatedCallback", {u32("playerId"), u32("skinId")});
    b.add(581, "ExternalLoginValidationCallback", {
        pwd("auth"), str("login"), pwd("password"), str("skinKey"), str("ip")
    });
    b.add(641, "PlayerLevelChangedCallback", {
        u32("playerId"), u32("oldLevelId"), u32("newLevelId"), i64("timestamp"), u32("skinId")
    });
    b.add(644, "PlayerLevelBoundaryPassedCallback", {
        u32("playerId"), u32("oldLevelId"), u32("newLevelId"), u32("currentLevelId"), i64("timestamp"), u32("skinId")
    });
    b.add(774, "mtUserDeletedCallbackMessage", {u32("playerId"), str("channel")});

    // Money and transactions
    b.add(232, "PlayerBalanceChangedCallback", {
        u32("playerId"), i32("moneyType"), i64("newAmount"), i64("oldAmount"), i64("newBonusAmount").since(263),
        i64("oldBonusAmount").since(263), i64("newInPlayAmount").since(309), str("externalId"),
        str("externalSystemCode"), u32("skinId")
    });
    b.add(250, "ExternalMoneyGetCashCallback", {
        u32("transactionId"), u32("playerId"), str("externalId"), str("externalSystemCode"), u32("playerEntryIdx"),
        int8("moneyType"), i64("amount"), u32("tableId"), u32("tournamentId"), u32("transactionType"),
        i32("transactionSubType"), u32("playerOnTableId"), i64("tournamentBuyIn"), i64("tournamentEntryFee"),
        i64("tournamentBountyKnockout"), u32("skinId"), u32("playerInTournamentId").since(320),
        str("externalParams").since(383).comment("send to external service")
    });
    b.add(252, "ExternalMoneyReturnCashCallback", {
        u32("transactionId"), u32("playerId"), str("externalId"), str("externalSystemCode"), u32("playerEntryIdx"),
        int8("moneyType"), i64("amount"), u32("tableId"), u32("tournamentId"), u32("transactionType"),
        i32("transactionSubtype"), u32("playerOnTableId"), i64("sumBetAmount"), i64("tournamentBuyIn"),
        i64("tournamentEntryFee"), i64("tournamentBountyKnockout"), u32("skinId"),
        u32("playerInTournamentId").since(320), u32("numHandsPlayed").since(394)
    });
    b.add(256, "p2pTransferCallback", {
        u32("senderId"), str("senderExternalId"), str("senderExternalSystemCode"), u32("receiverId"),
        str("receiverExternalId"), str("receiverExternalSystemCode"), int8("moneyType"), i64("amount"),
        bool8("request"), bool8("success")
    });
    b.add(367, "ConvertGrantTicketToMoneyCallback", {u32("playerId"), u32("grantTicketId"), u32("skinId")});
    b.add(471, "ExternalMoneyGetBalanceCallback", {
        u32("playerId"), str("externalId"), str("externalSystemCode"), int8("moneyType"), u32("skinId")
    });
    b.add(697, "PlayerTournamentTicketUpdatedCallback", {
        u32("playerId"), str("externalId"), str("externalSystemCode"), u32("tournamentId"), u32("ticketId"),
        i64("ticketValue"), int8("creditReason"), int8("debitReason"), u32("skinId")
    });
    b.add(705, "TransactionNotificationCallback", {
        u32("transactionId").since(308), i32("transactionType"), i32("transactionSubType"), u32("playerId"),
        str("externalId"), str("externalSystemCode"), i64("amount"), int8("moneyType"), str("createdStamp"),
        u32("paramTableId"), u32("paramTournamentId"), str("notes"), i32("spendingPriority").since(276)
    });
    b.add(819, "CooperativeBlockUpdatedCallback", {
        u32("recordId"), u32("playerId1"), str("externalSystemCode1"), str("externalId1"), u32("playerId2"),
        str("externalSystemCode2"), str("externalId2"), bool8("block_cash"), bool8("block_mtt"), bool8("block_sng"),
        bool8("block_transfer")
    });
    b.add(820, "CooperativeBlockDeletedCallback", {
        u32("recordId"), u32("playerId1"), str("externalSystemCode1"), str("externalId1"), u32("playerId2"),
        str("externalSystemCode2"), str("externalId2")
    });

    // Tables and games
    b.add(201, "GameDoneCallback", {recList<CGameDoneCallback>("games")});
    b.add(234, "PlayerLeaveTableCallback", {
        u32("playerId"), u32("playerEntryIdx"), str("externalId").since(228), str("externalSystemCode").since(228),
        u32("tableId"), i64("amount"), u32("skinId"), dbl("sessionTime"), i32("standUpCause").since(401)
    });
    b.add(269, "PlayerSeatedDownCallback", {
        u32("playerId"), str("externalId").since(228), str("externalSystemCode").since(228), u32("tableId"),
        u32("entryCnt"), u32("skinId"), u32("numActivePlayers").since(285), bool8("isTopUp").since(285),
        dbl("rakePart").since(285), i64("rakeCap").since(285), u32("maxPlayers").since(285),
        u32("playerOnTableId").since(388)
    });
    b.add(388, "PlayerEntrySeatedDownCallback", {
        u32("playerId"), u32("tableId"), u32("playerEntryIdx"), u32("skinId"), str("externalId").since(388),
        str("externalSystemCode").since(388), u32("playerOnTableId").since(388)
    });
    b.add(418, "TablePreparedForGoldHandCallback", {u32("tableId"), u32("playerId"), u32("skinId")});
    b.add(454, "PlayerAddedMoneyToTableCallback", {u32("playerId"), u32("tableId"), i64("amount"), u32("skinId")});
    b.add(554, "JackpotAwardedCallbacke", {
        int8("jackpotType"), u32("playerId"), u32("gameId"), u32("tableId"), str("nickOrDisplayName"), i64("amount"),
        str("dateStamp"), str("combination"), u32("skinId")
    });
    b.add(698, "GameHistoryDoneCallback", {
        u32("tableId"), u32("tournamentId"), u32("gameId"), str("chunkStart"), str("events")
    });
    b.add(735, "TableCreatedCallback", {u32("tableId")});
    b.add(736, "TableDeletedCallback", {u32("tableId")});
    b.add(737, "TableRestartedCallback", {u32("tableId")});

    // Tournaments
    b.add(198, "TournamentStartedCallback", {u32("tournamentId")});
    b.add(199, "TournamentCompletedCallback", {
        u32("tournamentId"), recList<CPlayerInTournamentFeesInfo>("feeList").since(272), str("lateRegFinishedStamp")
    });
    b.add(207, "PlayerLeftTournamentCallback", {
        u32("tournamentId"), u32("playerId"), str("externalId"), str("externalSystemCode"), u32("playerEntryIdx"),
        u32("schemeId"), i32("placeFrom"), i32("placeTo"), bool8("prizePlace"), i64("mainPrizeAmount"), u32("skinId"),
        i32("level").since(374), u32("playerInTournamentId").since(388)
    });
    b.add(255, "PlayerWinInTournamentCallback", {
        u32("playerId"), u32("tournamentId"), str("tournamentName"), i32("placeFrom"), i32("placeTo"), i64("amount"),
        str("externalId").since(226), str("externalSystemCode").since(226), bool8("wonTicket").since(226), u32("skinId")
    });
    b.add(257, "TournamentPlayerRegisterResultCallback", {
        u32("tournamentId"), u32("playerId"), u32("playerEntryIdx"), bool8("success"), str("cause"),
        str("externalId").since(213), str("externalSystemCode").since(213), int8("registeringType").since(226).def(95),
        u32("ticketId").since(226), u32("skinId")
    });
    b.add(258, "TournamentStateChangedCallback", {
        u32("tournamentId"), int8("tournamentState"), bool8("isPrizePaid").since(380)
    });
    b.add(266, "TournamentPlayerSeatedDownCallback", {
        u32("tournamentId"), recList<CTournamentPlayerSeatedDown>("players").before(388),
        bool8("firstSeating").since(388), u32("tableId").since(388), u32("playerId").since(388),
        u32("playerEntryIdx").since(388), u32("skinId").since(388), str("externalId").since(388),
        str("externalSystemCode").since(388), u32("playerInTournamentId").since(388), str("tournamentName").since(388),
        int8("tournamentType").def(388)
    });
    b.add(317, "PlayerUnregisteredFromTournamentCallback", {
        u32("playerId"), u32("tournamentId"), u32("playerEntryIdx"), str("externalId").since(213),
        str("externalSystemCode").since(213), u32("skinId")
    });
    b.add(720, "TournamentInviteCallback", {
        u32("tournamentId"), rec<CTournamentInfoEx>("info"), recList<CPlayerNotificationInfo>("allPlayers"),
        recList<CPlayerNotificationInfo>("notInvitedPlayers")
    });
    b.add(733, "TournamentCreatedCallback", {u32("tournamentId")});
    b.add(734, "TournamentDeletedCallback", {u32("tournamentId")});
    b.add(799, "PlayerSuccessRebuyCallback", {
        u32("tournamentId"), u32("playerId"), u32("playerEntryIdx"), int8("type"), i64("chipsCost"), i64("fee"),
        u32("usedGrantTicketId")
    });
}

} // namespace Vivor
