// Table lists, play now, hand history and replays, my-games results, chat and jackpots.
// Every type in the order in which it is registered.

#include "catalog/CatalogBuilder.h"
#include "catalog/CatalogGroups.h"

namespace Vivor {

void registerTableListMessages(CCatalogBuilder& b)
{
    using namespace catalog;

    // Table lists
    b.add(15, "GetTablesList", {int8("gameType"), bool8("showPlayNowChildTables").since(236)});
    b.add(24, "TablesList", {u32("srcMsgId"), recList<CTableInfo>("tables")});
    b.add(69, "UpdateTablesStates", {recList<CTableInfoState>("tablesStates")});
    b.add(193, "GetTablesListForServer", {u32("serverId")});
    b.add(295, "GetFirstPartOfTablesList", {int8("gameType"), u32("maxNumberOfTables"), str("filter")});
    b.add(296, "GetPartOfTablesList", {int8("gameType"), u32("tableIndexFrom"), u32("tableIndexTo")});
    b.add(297, "PartOfTablesList", {
        u32("srcMsgId"), u32("tableIndexFrom"), u32("tableIndexTo"), u32("totalSizeOfTablesList"),
        recList<CTableInfo>("tables"), bool8("snapshotExpired")
    });
    b.add(450, "GetLevelTableNames");
    b.add(451, "LevelTableNames", {u32("srcMsgId"), strList("list")});
    // The passwords of private tables are masked in logs.
    b.add(704, "TablesListForServer", {u32("srcMsgId"), recList<CTableInfo>("tables"), pwdList("passwords")});
    b.add(800, "GetLobbyTableInfo", {u32("tableId")});
    b.add(801, "LobbyTableInfo", {u32("srcMsgId"), rec<CTableInfo>("tableInfo")});

    // A player's tables
    b.add(133, "GetPlayerTables", {u32("playerId")});
    b.add(134, "PlayerTables", {
        u32("srcMsgId"), u32("playerId"), u32List("playerIds").since(379), recList<CTableInfo>("tables"),
        u32List("playerEntryIdxs"), u32List("paymentClubIds").since(343)
    });
    b.add(157, "GetPlayerTablesByNick", {str("nick"), bool8("synchronous")});
    b.add(170, "GetPlayerTablesByPlayerId", {u32("playerId"), bool8("synchronous")});
    b.add(279, "GetSubsribedTablesByPlayerId", {u32("playerId")});

    // Play now
    b.add(267, "ClientPlayNowRequest", {
        int8("gameType").before(187), str("strategy"), int8("moneyType").before(187), i64("cashAmount").before(187),
        bool8("withSitdown"), str("externalParams").since(383).comment("send to external service")
    });
    b.add(268, "ClientPlayNowResponse", {
        u32("srcMsgId"), bool8("success"), str("text"), recList<CTableSeat>("tableSeats"),
        recList<CTableInfo>("tables"), bool8("isLowCash")
    });

    // Hand history, reports and replay
    b.add(43, "GetGameReport", {u32("gameId")});
    b.add(53, "GameReport", {u32("srcMsgId"), str("html")});
    b.add(138, "GetHandsHistory", {str("dateFrom"), str("dateTo"), u32("tableId"), u32("tournamentId")});
    b.add(139, "HandsHistory", {
        u32("srcMsgId"), recList<CHandHistoryRec>("recs"), str("dateFrom").since(350), str("dateTo").since(350)
    });
    b.add(231, "ClientSeatsForReplay", {u32("tableId"), u32("gameId"), seatList("seats")});
    b.add(457, "GetGameReplay", {u32("gameId"), u32("flags").since(296)});
    b.add(458, "GameReplay", {u32("srcMsgId"), rec<CGameReplayInfo>("replay")});
    b.add(620, "GetTablesHistory", {
        u32("tableId"), str("dateFrom"), str("dateTo"), bool8("onlySessionPlayerHistory"),
        bool8("onlyClosedTableHistory"), bool8("onlyActivePlayersAndExactList").since(294),
        u32List("exactPlayerIdsList").since(294), u32List("exactPlayerOnTableIdsList").since(294)
    });
    b.add(621, "TablesHistory", {u32("srcMsgId"), recList<CTableInfoForTableHistory>("tables")});
    b.add(677, "GetPlayerOnTableFinancialReport", {u32("playerId"), u32("tableId"), str("dateFrom"), str("dateTo")});
    b.add(678, "PlayerOnTableFinancialReport", {u32("srcMsgId"), rec<CTableInfoForTableHistory>("report")});
    b.add(771, "GetHandsListForReplay", {u32("tableId"), u32("playerId"), i32("recordsLimit"), i32("recordsOffset")});
    b.add(772, "HandsListForReplay", {
        u32("srcMsgId"), recList<CParticipationInfoDataBase>("participations"), recList<CGameInfo>("games"),
        i64List("gamePots").since(306), strList("tableNames").since(306)
    });

    // My games: results, cash hands and statistics
    b.add(746, "GetMyGamesMyResults", {
        str("dateFrom"), str("dateTo"), u32("playerId"), i32List("gameTypes"), i32List("numSeats"),
        i32List("moneyTypes"), i32List("potTypes"), i32("resultType"), i32List("stakesTypes"), i32("recordsLimit"),
        i32("recordsOffset")
    });
    b.add(747, "MyGamesMyResults", {
        u32("srcMsgId"), recList<CPlayerOnTableInfoDataBase>("playersOnTables"), recList<CTableInfo>("tables")
    });
    b.add(748, "GetMyGamesMyResultsDetails", {u32List("playerOnTableIds"), i32("recordsLimit"), i32("recordsOffset")});
    b.add(749, "MyGamesMyResultsDetails", {
        u32("srcMsgId"), recList<CParticipationInfoDataBase>("participations"), recList<CGameInfo>("games"),
        i64List("gamePots").since(312), strList("tableNames").since(312)
    });
    b.add(754, "GetMyGamesCashHands", {
        str("dateFrom"), str("dateTo"), u32("playerId"), i32List("gameTypes"), i32List("numSeats"),
        i32List("moneyTypes"), i32List("potTypes"), i32("resultType"), i32List("stakesTypes"), i32("recordsLimit"),
        i32("recordsOffset")
    });
    b.add(755, "MyGamesCashHands", {
        u32("srcMsgId"), recList<CParticipationInfoDataBase>("participations"), recList<CGameInfo>("games"),
        i64List("gamePots").since(312), strList("tableNames").since(312)
    });
    b.add(756, "GetMyGamesMyStatistics", {
        str("dateFrom"), str("dateTo"), u32("playerId"), i32List("gameTypes"), i32("statisticsType")
    });
    b.add(757, "MyGamesMyStatistics", {
        u32("srcMsgId"), dbl("vpip"), dbl("wsd"), dbl("pfr"), dbl("cbet"), dbl("wtsd"), dbl("3bet"), u32("gameCnt")
    });

    // Chat
    b.add(0, "Chat", {
        u32("tableId").comment("table where chat message occurs, NO_OBJECT_ID for lobby chat"),
        recList<CChatMessageInfo>("chatMessage"), bool8("history"), u32("playerEntryIdx")
    });
    b.add(92, "DisablePlayerChat", {u32("serverId"), u32("tableId"), i32("seatIdx")});
    b.add(93, "EnablePlayerChat", {u32("serverId"), u32("tableId"), i32("seatIdx")});
    b.add(94, "DisableTableChat", {u32("serverId"), u32("tableId")});
    b.add(95, "EnableTableChat", {u32("serverId"), u32("tableId")});
    b.add(99, "SubscribeToLobbyChat");
    b.add(100, "UnsubscribeFromLobbyChat");
    b.add(173, "SendCustomTextMessageToTablePlayers", {
        u32("tournamentId"), u32("tableId"), u32("playerId"), i32("type"), str("message")
    });
    b.add(194, "TableBroadcastChat", {recList<CChatMessageInfo>("chatMessage")});
    b.add(202, "WebApiTableChat", {
        u32("tableId"), recList<CChatMessageInfo>("chatMessage"), u32("playerEntryIdx"), u32("playerId")
    });
    b.add(218, "DisablePlayerChatByPlayerId", {u32("tableId"), u32("playerId")});
    b.add(219, "EnablePlayerChatByPlayerId", {u32("tableId"), u32("playerId")});
    b.add(224, "BanPlayerChat", {u32("playerId"), i32("clockLimit").comment("Expiration of ban")});
    b.add(225, "UnbanPlayerChat", {u32("playerId")});
    b.add(290, "GetLobbyChatHistory");
    b.add(291, "LobbyChatHistory", {u32("srcMsgId"), recList<CChatMessageInfo>("chatMessages")});
    b.add(648, "FastMessageOperation", {i32("operation"), rec<CFastMessageInfo>("info")});
    b.add(649, "FastMessages", {u32("srcMsgId"), recList<CFastMessageInfo>("messages")});
    b.add(815, "GetFastMessages");

    // Jackpots
    b.add(140, "JackpotAwarded", {u32("tableId"), recList<CPersonalJackpot>("jackpot"), str("message")});
    b.add(327, "ExternalJackpotAdd", {
        u32("jackpotBankId"), int8("jackpotType"), int8("jackpotMoneyType"), i64("amount")
    });
}

} // namespace Vivor
