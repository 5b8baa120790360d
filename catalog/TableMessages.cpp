// Choosing and leaving tables, seats, play, game and table states, table extras and running tables.
// Every type in the order in which it is registered.

#include "catalog/CatalogBuilder.h"
#include "catalog/CatalogGroups.h"

namespace Vivor {

void registerTableMessages(CCatalogBuilder& b)
{
    using namespace catalog;

    // Choosing, watching and leaving a table
    b.add(9, "SelectTable", {u32("tableId"), pwd("password"), u32("playerEntryIdx")});
    b.add(10, "LeaveTable", {u32("tableId"), u32("playerEntryIdx"), int8("tbtLeaveMethod")});
    b.add(12, "JoinWaitList", {u32("tableId"), bool8("join"), pwd("password")});
    b.add(14, "GetTableState", {u32("tableId"), u32("playerEntryIdx"), bool8("isRealTable")});
    b.add(23, "TableState", {
        u32("srcMsgId"), u32("tableId"), recList<CTablePlayerInfo>("seats"), recList<CTablePlayerInfo>("waitList"),
        u32("playerEntryIdx"), bool8("isRealTable"), u32("summaryState")
    });
    b.add(227, "LeaveTableWithoutUnsubsribe", {u32("tableId"), u32("playerEntryIdx"), int8("tbtLeaveMethod")});
    b.add(323, "UpdateWaitListSizeMessage", {u32("tableId"), u32("waitListSize")});
    b.add(668, "SubscribeTable", {u32("tableId"), pwd("password"), u32("playerEntryIdx")});
    b.add(690, "GetTableSpectators", {u32("tableId")});
    b.add(691, "TableSpectators", {
        u32("srcMsgId"), recList<CTableSpectatorInfo>("onlineSpectators"),
        recList<CTableSpectatorInfo>("offlineSpectators")
    });
    b.add(692, "TableSpectatorNotify", {bool8("isOnline"), bool8("isSitOn"), rec<CTableSpectatorInfo>("spectator")});

    // Taking a seat
    b.add(11, "SitDown", {
        u32("tableId"), i32("seatIdx"), i64("cash"), pwd("password"), u32("entryCnt"), u32("playerEntryIdx"),
        bool8("useCurrencyConversion"), u32("srcCurrencyId"), i64("acceptedExchangeRate"), u32("acceptedPrecision"),
        u32("paymentClubId"), bool8("returnAfterLeaveWithoutCalculation"), u32List("playerCommands").since(229),
        str("externalParams").since(383).comment("send to external service")
    });
    b.add(33, "SeatReserved", {
        u32("tableId"), i32("seatIdx"), str("tableName"), i32("timeout"), u32("playerEntryIdx")
    });
    b.add(34, "GoToTable", {rec<CTableInfo>("info"), i32("seatIdx"), u32("srcMsgId"), u32("playerEntryIdx")});
    b.add(162, "ReserveSeat", {u32("tableId"), i32("seatIdx")});
    b.add(163, "UnreserveSeat", {u32("tableId")});
    b.add(191, "TableSitDownBuyInRangeRequest", {u32("tableId"), u32("playerEntryIdx").since(231)});
    b.add(192, "SitDownBuyInRangeResponse", {
        u32("srcMsgId"), i64("minAmount"), i64("maxAmount"), u32("secondsRangeValid"),
        bool8("returnAfterLeaveWithoutCalculation"), i64("defaultBuyIn").since(367)
    });
    b.add(271, "PlayerSeatedDownNotification", {
        u32("playerId"), u32("tableId"), u32("entryCnt"), u32("numActivePlayers").since(285),
        bool8("isTopUp").since(285), dbl("rakePart").since(285), i64("rakeCap").since(285)
    });
    b.add(282, "GetPlayerBalanceWithTableStacks", {u32("playerId"), i32("moneyType")});
    b.add(283, "PlayerBalanceWithTableStacks", {
        u32("srcMsgId"), i64("balance"), i64("bonusBalance").since(267), i64("balanceSpendingLimit").since(396),
        i64("bonusBalanceSpendingLimit").since(396), i64("tableStacks"), recList<CCashInfo>("cashInfoList")
    });
    b.add(389, "PlayerEntrySeatedDownNotification", {u32("playerId"), u32("tableId"), u32("playerEntryIdx")});
    b.add(453, "PlayerAddedMoneyToTableInterserver", {u32("playerId"), u32("tableId"), i64("amount")});
    b.add(460, "TableMoneyReturn", {u32("tableId"), u32("playerId"), i64("amount")});
    b.add(567, "KickOutPlayerFromTable", {
        u32("playerId"), u32("tableId"), str("kickoutReasonAlias"), bool8("instantSitOut").since(361).def(true)
    });
    b.add(826, "GetPlayerBalanceWithTableStacksAndSpendingLimit", {
        u32("playerId"), i32("moneyType"), i32("spendingPriority")
    });

    // Playing a hand
    b.add(13, "Play", {
        u32("tableId"), int8("action"), i64("funds").comment("funds for unlimited games"), u32("playerEntryIdx")
    });
    b.add(161, "PlayerCommand", {
        u32("tableId"), int8("command"), u32("playerEntryIdx"), i32List("cardIndexes"), i64("amount1").since(210),
        i64("amount2").since(211)
    });
    b.add(307, "PlayEx", {
        u32("tableId"), int8("action"), i64("funds").comment("funds for unlimited games"),
        i32List("cardIndexes").comment("card indexes to discard"), u32("playerEntryIdx")
    });
    b.add(562, "ActivePlayerCommandsRequest", {u32("tableId"), u32("playerEntryIdx")});
    b.add(563, "ActivePlayerCommandsResponse", {u32("srcMsgId"), i32List("commands")});
    b.add(615, "ExternalDeckResponse", {
        u32("requestId"), u32("deckType"), u32("gameId"), str("deckId"), cards("cardsSet")
    });
    b.add(716, "GetStoredOnTablePlayerCards", {u32("tournamentId"), u32("tableId"), u32("playerEntryIdx")});
    b.add(717, "StoredOnTablePlayerCards", {
        u32("srcMsgId"), cards("currentCards"), i32List("cardIndexes"), cards("groupedCards")
    });

    // Game and table state
    b.add(22, "GameState", {
        rec<CClientGameState>("gameState"), recList<CAnimationEvent>("events"), u32("fastFoldRealTableId")
    });
    b.add(26, "TableEvent", {rec<CTableEvent>("event")});
    b.add(63, "GameDone", {
        rec<CGameInfo>("game"), recList<CParticipationInfo>("participations"), recList<CChatMessageInfo>("chatLog"),
        rec<CJackpotGameInfo>("jackpotGameInfo"), recList<CInsuranceHistoryInfo>("insurances"), u32("recoveryServerId"),
        str("recoverySlotId").since(218)
    });
    b.add(611, "RummyGameState", {rec<CRummyClientGameState>("gameState"), recList<CAnimationEvent>("events")});
    b.add(730, "CallBreakGameState", {rec<CallBreakClientGameState>("gameState"), recList<CAnimationEvent>("events")});
    b.add(731, "CallBreakGameResultRequest", {u32("tableId")});
    b.add(732, "CallBreakGameResultResponse", {
        u32("srcMsgId"), u32("tableId"), rec<CallBreakGameResults>("gameResults")
    });
    b.add(769, "Big2GameState", {rec<CBig2ClientGameState>("gameState"), recList<CAnimationEvent>("events")});
    b.add(775, "MixedGameTypeChanged", {
        u32("tableId"), int8("gameType"), int8("potType"), i64("smallBlind"), i64("bigBlind"),
        i64("maxBetThreshold").since(337)
    });
    b.add(792, "TeenPattiGameState", {rec<CTeenPattiClientGameState>("gameState"), recList<CAnimationEvent>("events")});

    // Insurance, run it twice, time banks and table extras
    b.add(604, "InsuranceOffer", {u32("tableId"), rec<CInsuranceOffer>("offer")});
    b.add(605, "InsuranceDecision", {
        u32("tableId"), u32("potIdx"), i64("insuranceAmount"), i64("subAmount"), u32List("outs")
    });
    b.add(636, "ActivateInsuranceTimeBank", {u32("tableId"), i32("time"), u32("productId")});
    b.add(637, "ActivateRabbitHunting", {u32("tableId"), u32("productId"), u32("playerEntryIdx").def(251)});
    b.add(674, "RunItTwiceOffer", {u32("tableId"), rec<CRunItTwiceOffer>("offer")});
    b.add(710, "sticker", {u32("tableId"), u32("playerId"), u32("stickerProductId"), i32("showTimeSeconds")});
    b.add(805, "ThrowEmoji", {u32("tableId"), u32("playerId"), u32("productId"), str("emojiCode")});
    b.add(821, "ActivateTableTimeBank", {
        u32("tableId"), u32("fastPurchaseProductId"), bool8("usePackage"), u32("playerEntryIdx"),
        u32("additionalTimeBankInSeconds")
    });

    // Creating and running tables
    b.add(18, "CreateTable", {
        rec<CTableInfo>("info"), pwd("password"), u32List("mixedGameGameTypes").since(322),
        u32List("mixedGamePotTypes").since(322), i64List("mixedGameLowBets").since(322),
        dblList("mixedGameAntesInBB").since(412)
    });
    b.add(62, "TableClosed", {
        u32("tableId"), bool8("byPlayTimeLimit"), bool8("byDisbandCommand"), recList<CChatMessageInfo>("chatLog"),
        u32("recoveryServerId"), str("recoverySlotId").since(218)
    });
    b.add(65, "TableCreated", {rec<CTableInfo>("info"), u32("creatorId"), pwd("password")});
    b.add(105, "BreakTable", {u32("serverId"), u32("tableId")});
    b.add(106, "ResumeTable", {u32("serverId"), u32("tableId"), bool8("resumeByClubOwner")});
    b.add(410, "PartialUpdateActiveTable", {rec<CTableInfo>("info"), pwd("password").since(362)});
    b.add(416, "PrepareTableForHoldingGoldHand", {u32("tableId")});
    b.add(417, "TablePreparedForGoldHand", {u32("tableId"), u32("playerId")});
    b.add(419, "FinishGoldHand", {u32("tableId")});
    b.add(441, "StartTableFormManualTemplate", {u32("tableId"), str("tableName")});
    b.add(464, "DeleteTable", {u32("tableId")});
    b.add(661, "GetManualTableTemplatesList");
    b.add(662, "ManualTableTemplatesList", {u32("srcMsgId"), recList<CTableInfo>("tables")});
    b.add(663, "UpdateTable", {
        rec<CTableInfo>("table"), u32List("mixedGameGameTypes").since(322), u32List("mixedGamePotTypes").since(322),
        i64List("mixedGameLowBets").since(322), pwd("password").since(362)
    });
    b.add(824, "TablesServerDown", {u32List("tableIds")});
}

} // namespace Vivor
