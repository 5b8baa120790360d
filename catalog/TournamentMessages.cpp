// Tournament lists, registration, running and administering tournaments, rebuys, prizes and rematches.
// Every type in the order in which it is registered.

#include "catalog/CatalogBuilder.h"
#include "catalog/CatalogGroups.h"

namespace Vivor {

void registerTournamentMessages(CCatalogBuilder& b)
{
    using namespace catalog;

    // Tournament lists and lobby information
    b.add(19, "GetTournamentTables", {u32("tournamentId")});
    b.add(20, "GetTournamentPlayers", {
        u32("tournamentId"), i32("offset").since(230), i32("amount").since(230).def(-1), str("sortBy").since(230)
    });
    b.add(27, "TournamentTables", {u32("srcMsgId"), u32("tournamentId"), recList<CTableInfo>("tables")});
    b.add(28, "TournamentPlayers", {
        u32("srcMsgId"), u32("tournamentId"), recList<CPlayerInTournamentInfo>("players"), i32("offset").since(230),
        i32("totalAmount").since(230), recList<CPlayerInTournamentInfo>("ownPlayers").since(230)
    });
    b.add(44, "GetTournamentsList", {int8("tournamentType")});
    b.add(48, "GetLobbyTournamentInfo", {u32("tournamentId")});
    b.add(54, "TournamentsList", {u32("srcMsgId"), recList<CTournamentInfo>("tournaments")});
    b.add(57, "LobbyTournamentInfo", {
        u32("srcMsgId"), rec<CTournamentInfoEx>("info"), recList<CTableInfo>("tables").before(403),
        recList<CPlayerInTournamentInfo>("players").before(403), recList<CTournamentShootoutRoundInfo>("rounds")
    });
    b.add(66, "UpdateActiveTournament", {rec<CTournamentInfoEx>("info")});
    b.add(184, "SubscribeTournament", {u32("tournamentId")});
    b.add(185, "UnsubscribeTournament", {u32("tournamentId")});
    b.add(237, "RemoveTournament", {u32("tournamentId")});
    b.add(340, "UpdateTournamentAfterRegistration", {rec<CTournamentInfoEx>("info"), u32("playerId")});
    b.add(694, "TournamentTablesByBlocks", {
        u32("srcMsgId"), u32("blockNumber"), u32("blocksTotal"), u32("tournamentId"), recList<CTableInfo>("tables")
    });
    b.add(695, "TournamentPlayersByBlocks", {
        u32("srcMsgId"), u32("blockNumber"), u32("blocksTotal"), u32("tournamentId"),
        recList<CPlayerInTournamentInfo>("players")
    });
    b.add(701, "PrivateTournamentsByPasswordRequest", {pwd("password")});
    b.add(702, "PrivateTournamentsByPasswordResponse", {u32("srcMsgId"), recList<CTournamentInfo>("tournaments")});
    b.add(809, "GetHistoryTournamentPlayers", {u32("tournamentId"), i32("offset"), i32("amount"), str("sortBy")});
    b.add(810, "HistoryTournamentPlayers", {
        u32("srcMsgId"), u32("tournamentId"), recList<CPlayerInTournamentInfo>("players"), i32("offset"),
        i32("totalAmount"), recList<CPlayerInTournamentInfo>("ownPlayers")
    });
    b.add(811, "GetTournamentsListForServer", {u32("serverId")});
    b.add(812, "TournamentsListForServer", {u32("srcMsgId"), recList<CTournamentInfoEx>("tournaments")});

    // Registration and a player's tournaments
    b.add(21, "TournamentConfirm", {u32("tournamentId"), u32("playerEntryIdx")});
    b.add(30, "TournamentInvite", {
        rec<CTournamentInfoEx>("info"), str("address"), u32("port"), str("wsURI").since(246), u32("playerEntryIdx")
    });
    b.add(31, "TournamentSeatedDown", {
        u32("tournamentId"), u32("playerEntryIdx"), rec<CTableInfo>("info"), u32("prevTableId").since(346)
    });
    b.add(45, "RegisterInTournament", {
        u32("tournamentId"), pwd("password"), u32("grantTicketId"), u32("playerEntryIdx").before(387),
        bool8("useCurrencyConversion"), u32("srcCurrencyId"), i64("acceptedExchangeRate"), u32("acceptedPrecision"),
        u32("paymentClubId"), str("externalParams").since(383).comment("send to external service"),
        u32("numEntries").since(387).def(1)
    });
    b.add(46, "UnregisterInTournament", {u32("tournamentId"), u32("playerEntryIdx")});
    b.add(78, "LateTournamentUnregister", {u32("tournamentId"), u32("playerId"), u32("playerEntryIdx")});
    b.add(181, "PlayerInTournamentStatusRequest", {u32("tournamentId"), u32("playerEntryIdx")});
    b.add(182, "PlayerInTournamentStatusNotification", {
        u32("srcMsgId"), u32("tournamentId"), u32("playerEntryIdx"), bool8("isRebuyPeriodActive"),
        bool8("isAddonPeriodActive"), bool8("isReEntryPeriodActive"), bool8("rebuyAllowedPersonal"),
        bool8("addonAllowedPersonal"), bool8("reEntryAllowedPersonal"), u32("numberOfRebuyAllowed"),
        i32("secondsToRebuyPeriodEnd"), i32("secondsToAddonPeriodEnd"), u32("numberOfRebuyConsumed"),
        bool8("chipsAmountLessThreshold"), i32("secondsToLateRegistrationPeriodEnd"),
        bool8("enableCountDownSecondsToLRE").since(248).def(true), bool8("sharedPrizeAvaliable"),
        i64("sharedPrizeAmount"), i64("sharedPrize2Amount").since(351), u32("finalTournamentTableId"),
        bool8("awaitingPlayerRebuyAddonDecision"), i32("secondsToReEntryPeriodEnd")
    });
    b.add(183, "TournamentPlayerCommand", {u32("tournamentId"), u32("command"), u32("playerEntryIdx")});
    b.add(246, "GetPlayerTournaments", {u32("playerId")});
    b.add(247, "PlayerTournaments", {
        u32("srcMsgId"), u32("playerId"), i32List("tournaments"), strList("registeredStamps").since(389)
    });
    b.add(263, "LeaveTournament", {u32("tournamentId"), u32("playerEntryIdx")});
    b.add(449, "UpdatePlayerInTournamentInfo", {rec<CPlayerInTournamentInfo>("playerInTournament")});
    b.add(564, "ActiveTournamentPlayerCommandsRequest", {u32("tournamentId"), u32("playerEntryIdx")});
    b.add(565, "ActiveTournamnetPlayerCommandsResponse", {u32("srcMsgId"), i32List("commands")});
    b.add(616, "ActualizePlyerInTournamentOperativeInfo", {
        u32("tournamentId"), recList<CPlayerInTournamentInfo>("players")
    });
    b.add(699, "PlayerEndTournamentNotification", {
        u32("tableId"), str("text"), bool8("withPrize"), rec<CTournamentInfoEx>("tournament"),
        rec<CPlayerInTournamentInfo>("playerInTournament"), bool8("proposeRematch").since(240),
        bool8("afterLateRegistration").since(301)
    });
    b.add(758, "PlayerFeaturePurchaseByUseBalanceInTournament", {
        u32("tableId"), u32("tournamentId"), u32("playerId"), int8("featureType"), u32("playerEntryIdx")
    });
    b.add(827, "GetPlayerTournamentsEx", {u32("playerId")});
    b.add(828, "PlayerTournamentsEx", {u32("srcMsgId"), recList<CPlayerInTournamentCompactInfo>("info")});

    // Running a tournament
    b.add(67, "TournamentCompleted", {
        u32("tournamentId"), recList<CPlayerInTournamentInfo>("players"), rec<CTournamentInfoEx>("info")
    });
    b.add(76, "StartTournament", {rec<CTournamentInfoEx>("info"), recList<CPlayerInTournamentInfo>("players")});
    b.add(132, "TournamentState", {
        u32("tournamentId"), i32("level"), i64("currentBlind"), i64("currentAnte"), i64("nextBlind"), i64("nextAnte"),
        i32("levelTime"), i32("breakTime"), i32("resumeTime"), i32("playTime"), int8("pauseType"),
        bool8("isLevelTimePaused").since(295)
    });
    b.add(144, "PauseTournament", {u32("tournamentId")});
    b.add(145, "ResumeTournament", {u32("tournamentId")});
    b.add(152, "StartTournamentCommand", {u32("tournamentId")});
    b.add(172, "PlayersLeftTournament", {
        u32("tournamentId"), recList<CPlayerInTournamentInfo>("players"), rec<CTournamentInfoEx>("tournament")
    });
    b.add(235, "TournamentStateChanged", {u32("tournamentId"), int8("state")});
    b.add(259, "TournamentForceSeatingEnd", {u32("tournamentId")});
    b.add(270, "TournamentForceKnockOutUnseatedPlayers", {u32("tournamentId")});
    b.add(318, "GetReadyForSynchronizedBreak", {u32List("tournamentIds")});
    b.add(319, "TournamentReadyForSynchronizedBreak", {u32("tournamentId")});
    b.add(320, "StartSynchronizedBreak", {u32List("tournamentIds")});
    b.add(420, "CheckTournamentPause", {u32("tournamentId")});
    b.add(463, "PlayersKnockoutFromTournament", {
        u32("tournamentId"), u32List("playerIds"), u32List("playerEntryIdxs"), bool8("byUnion")
    });
    b.add(643, "UpdateActiveTournamentShootoutRounds", {
        u32("tournamentId"), recList<CTournamentShootoutRoundInfo>("rounds")
    });

    // Administering tournaments
    b.add(79, "DestroyActiveTournament", {u32("tournamentId"), i32("terminatePlanType")});
    b.add(101, "CreateTournament", {rec<CTournamentInfoEx>("tournament"), pwd("password")});
    b.add(102, "UpdateTournament", {rec<CTournamentInfoEx>("info"), pwd("password")});
    b.add(103, "DeleteTournament", {u32("tournamentId")});
    b.add(104, "CancelTournament", {u32("tournamentId"), i32("terminatePlanType")});
    b.add(617, "TournamentCancelledNeedReturnBuyIn", {u32("tournamentId")});
    b.add(642, "TournamentChangeInitialFundsForPlayer", {
        u32("tournamentId"), u32("playerId"), u32("playerEntryIdx"), i64("initialFunds")
    });
    b.add(679, "TournamentForceReturnPlayersSpendings", {u32("tournamentId")});
    b.add(802, "GetManualTournamentTemplatesList");
    b.add(803, "ManualTournamentTemplatesList", {u32("srcMsgId"), recList<CTournamentInfoEx>("tournaments")});
    b.add(804, "StartTournamentFromManualTemplate", {u32("tournamentId"), str("tournamentName")});
    b.add(818, "PlayerInTournamentInitialStackOperation", {
        i32("operation"), u32("recordId"), i32("subjectItemType"), u32("subjectItemId"), i32("itemType"), u32("itemId"),
        i64("initialFunds")
    });

    // Rebuy, add-on and re-entry
    b.add(176, "RebuyRequest", {
        u32("tournamentId"), i64("chipsAmount"), int8("type"), u32("playerEntryIdx"),
        str("externalParams").since(383).comment("send to external service")
    });
    b.add(177, "RebuyNotification", {
        u32("srcMsgId"), u32("tournamentId"), int8("type"), bool8("success"), str("text"), int8("cause"),
        u32("playerEntryIdx"), str("getCashCause").since(233), i32("getCashCauseCode").since(233).def(-1)
    });
    b.add(349, "PlayersAwaitingRebuy", {
        u32("tableId"), u32("secondsLeft"), u32List("playerIdxs"), u32List("playersEntryIdxs")
    });
    b.add(780, "RealTimeRebuyAddonReentryCounters", {
        u32("tournamentId"), u32("numberOfRebuyMade"), u32("numberOfAddonMade"), u32("numPlayersReEntry")
    });

    // Prizes
    b.add(195, "TournamentPrizeDistributionRequest", {u32("tournamentId"), i32("numPlayers").since(384).def(-1)});
    b.add(196, "TournamentPrizeDistributionResponse", {
        u32("srcMsgId"), recList<CTournamentPrizeDistribution>("distributionTable"),
        recList<CTournamentFuturePrizeDistribution>("futurePrizeDistributionTable")
    });
    b.add(324, "GetPrizeTablesMessageRequest");
    b.add(325, "GetPrizeTablesMessageResponse", {u32("srcMsgId"), strList("list")});
    b.add(687, "TournamentPrizeDistribution", {
        u32("tournamentId"), recList<CTournamentPrizeDistribution>("distributionTable"),
        recList<CTournamentFuturePrizeDistribution>("futurePrizeDistributionTable")
    });

    // Tournament lobby chat
    b.add(310, "SubscribeLobbyTournamentChat", {u32("tournamentId")});
    b.add(311, "UnsubscribeLobbyTournamentChat", {u32("tournamentId")});
    b.add(312, "LobbyTournamentChat", {u32("tournamentId"), recList<CChatMessageInfo>("chatMessages")});
    b.add(313, "ReplicatedLobbyTournamentChat", {u32("tournamentId"), recList<CChatMessageInfo>("chatMessages")});

    // Sit-and-go rematch
    b.add(706, "SngRematchRequest", {u32("tournamentId"), bool8("isAgreed")});
    b.add(707, "SngRematchInitial", {u32("tournamentId"), bool8("isRematchStarted"), u32("timeoutInSeconds")});
    b.add(708, "SngRematchPlayerReactedDecision", {u32("tournamentId"), i32List("playersDecision")});
    b.add(709, "SngRematchFinalStatus", {u32("tournamentId"), int8("finalStatus")});

    // My games: tournaments and history
    b.add(356, "HistoryPlayerInTournamentReqest", {str("dateFrom"), str("dateTo")});
    b.add(357, "HistoryPlayerInTournamentResponse", {u32("srcMsgId"), recList<CHistoryPlayerInTournamentRec>("items")});
    b.add(750, "GetMyGamesTournaments", {
        str("dateFrom"), str("dateTo"), u32("playerId"), i32List("scheduledTypes"), i32List("gameTypes"),
        i32List("moneyTypes"), i32("resultType"), i32List("entryFeeTypes").since(382), i32("recordsLimit"),
        i32("recordsOffset")
    });
    b.add(751, "MyGamesTournaments", {
        u32("srcMsgId"), recList<CPlayerInTournamentInfo>("playersInTournaments"),
        recList<CTournamentInfoEx>("tournaments")
    });
    b.add(752, "GetMyGamesTournamentsDetails", {
        u32List("playerInTournamentsIds"), i32("recordsLimit"), i32("recordsOffset")
    });
    b.add(753, "MyGamesTournamentsDetails", {
        u32("srcMsgId"), recList<CParticipationInfoDataBase>("participations"), recList<CGameInfo>("games"),
        i64List("gamePots").since(312), strList("tableNames").since(312)
    });
}

} // namespace Vivor
