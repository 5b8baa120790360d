// Messages that only the servers exchange among themselves.
// Every type in the order in which it is registered.

#include "catalog/CatalogBuilder.h"
#include "catalog/CatalogGroups.h"

namespace Vivor {

void registerInterserverMessages(CCatalogBuilder& b)
{
    using namespace catalog;

    // Players, tables and chat across servers
    b.add(158, "InterserverGetPlayerTables", {u32("internalRequestId"), u32List("playerIds")});
    b.add(159, "InterserverPlayerTables", {
        u32List("playerIds"), u32("internalRequestId"), recList<CTableInfo>("tables"), u32List("playerEntryIdxs"),
        u32List("paymentClubIds").since(343)
    });
    b.add(160, "UpdateGameserverPlayerInfo", {
        u32("playerId"), str("nick"), u32("avatar"), int8("gender").def(32), u32("level"), u32("playerRate"),
        bool8("chatBanned"), str("chatBanningLimit"), bool8("pro"), i32("proColor"), str("displayName"),
        u32("countryId"), bool8("isRabbitHuntingPurchased"), rec<CAttributesInfo>("attributes").since(299)
    });
    b.add(164, "InterserverAchievements", {recList<CInterserverAchievement>("achievements")});
    b.add(174, "InterserverSendCustomTextMessageToTablePlayers", {
        u32("tournamentId"), u32("tableId"), u32("playerId"), i32("type"), str("message")
    });
    b.add(203, "InterserverTablePlayersListRequest", {
        u32("clientMsgId"), str("clientChannel"), u32("clientSessionId"), u32("tableId")
    });
    b.add(204, "InterserverTablePlayersListResponse", {
        u32("srcMsgId"), u32("clientMsgId"), str("clientChannel"), u32("clientSessionId"),
        recList<CTablePlayerInfoEx>("players")
    });
    b.add(205, "InterserverTableChatHistoryRequest", {
        u32("clientMsgId"), str("clientChannel"), u32("clientSessionId"), u32("tableId")
    });
    b.add(206, "InterserverTableChatHistoryResponse", {
        u32("srcMsgId"), u32("clientMsgId"), str("clientChannel"), u32("clientSessionId"),
        recList<CChatMessageInfo>("chatMessages")
    });
    b.add(216, "InterserverTableInfoRequest", {u32("tableId")});
    b.add(217, "InterserverTableInfoResponse", {
        u32("srcMsgId"), rec<CTableInfo>("tableInfo"), pwd("password").since(362)
    });
    b.add(278, "InterserverLogoutConfirm", {u32("internalRequestId")});
    b.add(280, "InterserverSubscribedTablesRequest", {u32("internalRequestId"), u32List("playerIds")});
    b.add(281, "InterserverSubscribedTablesResponse", {
        u32("internalRequestId"), recList<CTableInfo>("tables"), u32List("playerEntryIdxs"), u32List("playerIds")
    });
    b.add(284, "InterserverGetPlayerTableStacks", {u32("internalRequestId"), u32("playerId"), i32("moneyType")});
    b.add(285, "InterserverPlayerTableStacks", {
        u32("internalRequestId"), i64("tableStacks"), recList<CCashInfo>("cashInfoList")
    });
    b.add(383, "InterserverSetPlayerSessionRealIp", {u32("playerId"), str("ip"), u32("countryId")});
    b.add(429, "InterserverChat", {
        u32("tableId"), recList<CChatMessageInfo>("chatMessage"), bool8("history"), u32("playerEntryIdx"),
        u32("playerId")
    });
    b.add(760, "InterserverSetSessionLocale", {str("locale"), str("skinKey")});
    b.add(776, "InterserverP2PGameStatisticUpdate", {recList<CPlayerStatisticBaseInfo>("statistics")});

    // Table money, buy-in ranges and feature counters
    b.add(459, "InterserverTableMoneyOperation", {
        int8("tableMoneyOperationType"), u32("tableId"), u32("playerId"), i64("amount")
    });
    b.add(618, "InterserverTableSitDownBuyInRangeRequest", {
        u32("tableId"), u32("playerId"), u32("playerEntryIdx"), u32("clientMsgId"), u32("clientSessionId"),
        str("locale")
    });
    b.add(619, "InterserverTableSitDownBuyInRangeResponse", {
        u32("tableId"), u32("playerId"), u32("playerEntryIdx"), u32("clientMsgId"), u32("clientSessionId"),
        i32("status"), i64("buyIn"), str("errorStr")
    });
    b.add(693, "InterserverPlayerRejoinLimitUpdate", {
        u32("tableId"), u32("playerId"), i64("leaveTableAmount"), u32("numberOfHandsPlayed"), bool8("playerIsPlaying"),
        str("leaveTableStamp"), u32("leaveTableId")
    });
    b.add(822, "InterserverPlayerFeatureCounterDecrement", {
        u32("clientSessionId"), u32("clientMsgId"), u32("playerId"), u32("tableId"), int8("featureType")
    });
    b.add(823, "InterserverPlayerFeatureCounterDecrementResponse", {
        u32("clientSessionId"), u32("clientMsgId"), u32("playerId"), u32("tableId"), u32("paramId"), bool8("success"),
        u32("errorCode"), str("errorStr")
    });

    // Tournament registration, rebuys and seating
    b.add(124, "TournamentManagerRegister", {
        u32("tournamentId"), u32("playerId"), str("nickName"),
        bool8("withoutPayment").comment("Do not take buy in & entry fee from player"), u32("grantTicketId"),
        u32("playerEntryIdx").before(387), bool8("useCurrencyConversion"), u32("srcCurrencyId"),
        i64("acceptedExchangeRate"), u32("acceptedPrecision"), i64("initialFunds"), u32("numEntries").since(387).def(1)
    });
    b.add(125, "TournamentManagerUnregister", {u32("tournamentId"), u32("playerId"), u32("playerEntryIdx")});
    b.add(187, "InterserverRebuyRequest", {
        u32("clientMsgId"), u32("clientSessionId"), u32("serverCommand"), u32("tournamentId"), u32("playerId"),
        u32("playerEntryIdx"), int8("type")
    });
    b.add(188, "InterserverRebuyResponse", {
        u32("clientMsgId"), u32("clientSessionId"), bool8("success"), str("text"), u32("playerEntryIdx")
    });
    b.add(228, "InterserverLateRegistrationRequest", {
        u32("clientMsgId"), str("clientChannel"), u32("clientSessionId"), u32("tournamentId"),
        rec<CPlayerInTournamentInfo>("info"), bool8("withoutPayment"), bool8("withTicket"), u32("satelliteId"),
        u32("playerId"), u32("grantTicketId"), u32("spinTournamentMassRegisterRequestId"),
        str("ipAddressRegisteredFrom"), i64("initialFunds"), bool8("isBuyInCurrencyConversionDone").since(263),
        bool8("isEntryFeeCurrencyConversionDone").since(263), bool8("isKnockoutFeeCurrencyConversionDone").since(263),
        u32("srcCurrencyId").since(263), i64("acceptedExchangeRate").since(263), u32("acceptedPrecision").since(263),
        bool8("usePredefinedPlayerInTournamentId").since(320), u32("predefinedPlayerInTournamentId").since(320)
    });
    b.add(229, "InterserverLateRegistrationResponse", {
        u32("srcMsgId"), u32("clientMsgId"), str("clientChannel"), u32("clientSessionId"), bool8("success"),
        bool8("withoutPayment"), bool8("withTicket"), u32("satelliteId"), u32("tournamentId"), u32("playerId"),
        u32("grantTicketId"), rec<CPlayerInTournamentInfo>("info"), u32("spinTournamentMassRegisterRequestId"),
        str("ipAddressRegisteredFrom"), i64("initialFunds"), bool8("isBuyInCurrencyConversionDone").since(263),
        bool8("isEntryFeeCurrencyConversionDone").since(263), bool8("isKnockoutFeeCurrencyConversionDone").since(263),
        u32("srcCurrencyId").since(263), i64("acceptedExchangeRate").since(263), u32("acceptedPrecision").since(263),
        bool8("usePredefinedPlayerInTournamentId").since(320), u32("predefinedPlayerInTournamentId").since(320)
    });
    b.add(230, "InterserverUpdatePlayerInTournamentInfo", {u32("tournamentId"), rec<CPlayerInTournamentInfo>("info")});
    b.add(261, "InterserverTournamentLateInviteRequest", {u32("playerId")});
    b.add(262, "InterserverTournamentLateInviteResponse", {
        u32("srcMsgId"), u32("playerId"), u32List("tournaments"), u32List("tournamentsEntryCnt")
    });
    b.add(265, "InterserverTournamentPlayersSeatedDown", {
        u32("tournamentId"), bool8("firstSeating"), recList<CTournamentPlayerSeatedDown>("players")
    });
    b.add(477, "InterserverTournamentPlayersStandUp", {
        u32("tournamentId"), recList<CTournamentPlayerSeatedDown>("players")
    });
    b.add(703, "GameserverTournamentChangeInitialFundsForPlayer", {
        u32("tournamentId"), u32("playerId"), u32("playerEntryIdx"), i64("initialFunds")
    });
    b.add(813, "InterserverNumProcessedPlayersLeftTournament", {u32("tournamentId"), u32("amount")});

    // Jackpots
    b.add(212, "InterserverAddAccumulatedMoneyToJackpot", {
        u32("jackpotBankId"), int8("jackpotType"), int8("jackpotMoneyType"), i64("accumulatedAmountX100"),
        u32("jackpotAccumulatingType")
    });
    b.add(213, "InterserverReserveJackpotRequest", {
        u32("jackpotBankId"), int8("jackpotType"), int8("jackpotMoneyType"), i64("minAmount"), u32("tableId"),
        u32("gameId")
    });
    b.add(214, "InterserverReserveJackpotResponse", {
        bool8("reserved"), u32("jackpotBankId"), int8("jackpotType"), int8("jackpotMoneyType"), i64("availableAmount"),
        u32("tableId"), u32("gameId"), i64("requestedMinAmount")
    });
    b.add(215, "InterserverReserveJackpotConfirmation", {
        bool8("success"), u32("jackpotBankId"), int8("jackpotType"), int8("jackpotMoneyType"), i64("reservedAmount"),
        i64("overdraftAmount"), i64("returnAmount"), recList<CPersonalJackpot>("jackpot"), u32("tableId"), u32("gameId")
    });
    b.add(546, "InterserverJackpotPlayersOnTablesRequest", {
        u32("internalRequestId"), int8("jackpotType"), int8("jackpotMoneyType"), u32("initialTableId")
    });
    b.add(547, "InterserverJackpotPlayersOnTablesResponse", {
        u32("internalRequestId"), recList<CJackpotCandidateInfo>("candidates")
    });
    b.add(548, "InterserverJackpotPlayersAwarded", {
        int8("jackpotType"), int8("jackpotMoneyType"), i64("jackpotAmount"), i64("personalAmount"),
        recList<CJackpotCandidateInfo>("candidates"), recList<CPersonalJackpot>("winnersAndLosers")
    });
    b.add(763, "InterserverJackpotNotifyAboutWinners", {
        int8("jackpotType"), int8("jackpotMoneyType"), i64("jackpotAmount"), recList<CPersonalJackpot>("winners"),
        rec<CTableInfo>("winTableInfo")
    });

    // Play now
    b.add(479, "InterserverPlayNowRequest", {
        str("strategy"), bool8("withSitdown"), bool8("useRummyStrategy"), rec<CPlayerInfo>("playerInfo"),
        bool8("playerIgnoreDuplicateIP"), str("playerIP"), dbl("playerLatitude"), dbl("playerLongitude"),
        str("deadlineDate"), str("sentryTrackId").since(406), str("requestClientLocale").since(407),
        str("requestClientSkin").since(407), str("externalParams").since(407).comment("send to external service")
    });
    b.add(480, "InterserverPlayNowResponse", {
        u32("srcMsgId"), i32("lowCashCounter"), i32("fullSeatsCounter"), i32("rejoinLimitCounter"),
        i32("gameTypeCounter"), i32("moneyTypeCounter"), i32("alreadySeatCounter"), i32("duplicateIPCounter"),
        i32("duplicateGPSCounter"), recList<CTableInfo>("tables"), u32("usedSeatIdx"), i32("passwordInvalidCounter"),
        i32("p2pStatLimitCounter"), str("sentryTrackId").since(406)
    });
    b.add(664, "InterserverPlayNowSitDownRequest", {
        u32("tableId"), bool8("withSitdown"), i64("fixedBuyInAmount"), u32("buyInBBMultiplier"),
        str("requestClientLocale"), str("requestClientSkin"), rec<CPlayerInfo>("playerInfo"),
        bool8("playerIgnoreDuplicateIP"), str("playerIP"), dbl("playerLatitude"), dbl("playerLongitude"),
        str("deadlineDate"), str("externalParams").since(383).comment("send to external service"),
        str("sentryTrackId").since(406)
    });
    b.add(665, "InterserverPlayNowSitDownResponse", {
        u32("srcMsgId"), u32("tableId"), u32("seatIdx"), str("getCashProblemCause"), i32("getCashProblemCauseCode"),
        str("sentryTrackId").since(406)
    });
    b.add(666, "InterserverPlayNowCreateTableRequest", {
        u32("templateTableId"), str("deadlineDate"), str("sentryTrackId").since(406)
    });
    b.add(667, "InterserverPlayNowCreateTableResponse", {
        u32("srcMsgId"), rec<CTableInfo>("table"), str("sentryTrackId").since(406)
    });

    // Login tracking, safety blocks and captcha
    b.add(352, "InterserverSafeBlockPlayerRequest", {
        u32("internalRequestId"), u32("playerId"), str("blockExpiration")
    });
    b.add(353, "InterserverSafeBlockPlayerResponse", {u32("internalRequestId"), bool8("success")});
    b.add(354, "InterserverSafeUnblockPlayerRequest", {u32("internalRequestId"), u32("playerId")});
    b.add(355, "InterserverSafeUnblockPlayerResponse", {u32("internalRequestId")});
    b.add(745, "InterserverTrackLoginRequest", {
        str("channel"), str("login"), pwd("password"), str("skinKey"), dbl("latitude"), dbl("longitude"),
        u32("playerId"), str("ip"), str("deviceId"), str("platform"), str("os"), str("osVersion"), str("browser"),
        str("browserVersion"), str("macAddress"), str("resolution"), str("motherboardId").since(349),
        str("cpuId").since(349), str("appVersion").since(381), bool8("needCheckIP"), bool8("needCheckDevice"),
        bool8("needSaveSession")
    });
    b.add(759, "InterserverTrackLoginResponse", {
        u32("srcMsgId"), u32("playerId"), u32("sessionRecordId"), u32("deviceRecordId"), u32("countryId"),
        bool8("blockedByIP"), bool8("blockedByCountry"), bool8("blockedByDevice"), bool8("registrationDisabled"),
        bool8("loginDisabled")
    });
    b.add(783, "InterserverCaptchaRequired", {pwd("auth"), u32("frontEndClientSessionId"), str("reason")});

    // Cash recovery
    b.add(761, "InterserverCashRecoveryRemoveRecords", {u32List("recordIds")});
    b.add(762, "InterserverCashRecoveryRefundRecords", {u32List("recordIds")});
}

} // namespace Vivor
