// Balances, cash for tables, external wallets, transactions, transfers, currencies, wallets and limits.
// Every type in the order in which it is registered.

#include "catalog/CatalogBuilder.h"
#include "catalog/CatalogGroups.h"

namespace Vivor {

void registerMoneyMessages(CCatalogBuilder& b)
{
    using namespace catalog;

    // Balances
    b.add(37, "GetBalance");
    b.add(38, "AddPlayMoney", {i32("moneyType")});
    b.add(97, "GetPlayerBalance", {u32("playerId")});
    b.add(116, "GetUsersMoneyBalance", {u32("id").before(204), u32List("ids").since(204), i32("moneyType")});
    b.add(121, "UsersMoneyBalanceResult", {
        u32("srcMsgId"), i64("amount").before(204), u32List("ids").since(204), i64List("amounts").since(204)
    });
    b.add(244, "GetTotalBalance", {i32("moneyType")});
    b.add(245, "TotalBalanceResult", {u32("srcMsgId"), i64("amount")});
    b.add(472, "ExternalMoneyGetBalanceResult", {u32("playerId"), int8("moneyType"), i64("amount")});
    b.add(551, "ClientAddMoney", {i32("moneyType")});
    b.add(696, "RefreshExternalPlayerBalances");

    // Cash for tables
    b.add(60, "GetCash", {
        u32("clientMsgId"), u32("clientSessionId"), str("clientLocale"), str("clientSkin"), u32("tableId"),
        i64("requestedFunds"), int8("moneyType"), u32("playerId"), i32("reasonType"), u32("playerEntryIdx"),
        u32("playNowRequestId"), bool8("useCurrencyConversion"), u32("srcCurrencyId"), i64("acceptedExchangeRate"),
        u32("acceptedPrecision"), bool8("lobbyDecisionCurrencyConversion"), str("deadlineDate"),
        str("externalParams").since(383).comment("send to external service"), str("sentryTrackId").since(406)
    });
    b.add(61, "ReturnCash", {
        u32("tableId"), i64("returnFunds"), int8("moneyType"), u32("playerId"), i32("reasonType"),
        u32("playerEntryIdx"), int8("tbtLeaveMethod"), u32("recoveryServerId"), str("recoverySlotId").since(218),
        i64("sumBetAmount").since(227), u32("numHandsPlayed").since(394), i32("standUpCause").since(401)
    });
    b.add(73, "CashDrawn", {
        u32("srcMsgId"), bool8("success"), u32("clientMsgId"), u32("clientSessionId"), u32("tableId"),
        i64("drawnFunds"), int8("moneyType"), u32("playerId"), str("cause"), i32("reasonType"), u32("playerEntryIdx"),
        u32("playNowRequestId"), int8("causeCode"), u32("playerOnTableId").since(405), str("sentryTrackId").since(406)
    });
    b.add(825, "AddCashResultNotification", {
        u32("tableId"), u32("playerEntryIdx").since(393),
        i32("reasonCode").comment("values from GetCashReasonTypeSubType"), bool8("success"),
        i64("amount").comment("requested amount on fail or successfully added amount"), i32("errorCode"),
        str("errorText")
    });

    // External wallet operations
    b.add(111, "ExternalMoneyOperation", {
        i32("transactionType"), i32("moneyType"), u32("playerId"), i64("amount"), str("paramNotes"),
        i32("spendingPriority").since(278)
    });
    b.add(251, "ExternalMoneyGetCashResult", {
        u32("transactionId"), bool8("success"), str("cause"), i32("causeCode").since(233).def(-1),
        str("deadlineDate").since(410)
    });
    b.add(253, "ExternalMoneyReturnCashConfirm", {u32("transactionId")});
    b.add(264, "ExternalCustomMoneyOperation", {
        i32("transactionType"), i32("moneyType"), u32("playerId"), i64("amount"), str("paramNotes"), i32("subtype"),
        i32("transactionPendedState"), i32("spendingPriority").since(263), i32("entityType").since(275),
        u32("entityId").since(275)
    });
    b.add(645, "ExternalMoneyStopUnattendedReturnCash", {u32("transactionId")});
    b.add(646, "ExternalMoneyResumeReturnCash", {u32("transactionId")});
    b.add(647, "ExternalMoneyDeleteReturnCashRecod", {u32("transactionId")});

    // Transactions
    b.add(126, "CompleteTransaction", {u32("transactionId"), bool8("accepted"), str("notes")});
    b.add(129, "ConfirmDeposit", {u32("transactionId"), str("notes")});
    b.add(130, "FailTransaction", {u32("transactionId"), str("notes")});
    b.add(131, "CancelWithdrawal", {u32("transactionId"), str("notes")});
    b.add(142, "GetTransactions", {i32List("moneyTypes"), str("fromStamp"), str("toStamp")});
    b.add(143, "Transactions", {u32("srcMsgId"), recList<CTransHistoryRec>("recs")});
    b.add(299, "ConfirmCustomTransaction", {u32("transactionId"), str("notes")});
    b.add(630, "CompleteTransactionWithGovFee", {u32("transactionId"), str("notes")});
    b.add(631, "ConfirmBatchOfPendedTransactions", {u32List("transIds"), bool8("accepted"), str("notes")});
    b.add(632, "BatchTransactionRequest", {
        int8("batchCustomTransactionsType"), recList<CBatchTransactionItem>("items")
    });
    b.add(633, "BatchTransactionResponse", {
        u32("srcMsgId"), bool8("isSuccess"), i32("errorCode").since(391), str("failReason"),
        recList<CBatchTransactionItem>("items")
    });

    // Transfers between players
    b.add(141, "RequestMoneyTransferToPlayer", {
        str("playerNick"), str("playerCity"), i64("amount"), i32("moneyType"), str("notes"), str("skinKey")
    });
    b.add(298, "RequestMoneyTransferWebAPIPlayerToPlayer", {
        u32("senderPlayerId"), u32("recipientPlayerId"), i64("amount"), i32("moneyType"), str("notes"),
        bool8("recipientBalanceChangeImmediately"), i32("senderSpendingPriority").since(345),
        i32("recipientSpendingPriority").since(345)
    });
    b.add(368, "VivorMoneyTransactioningP2PTransfer", {
        u32("srcPlayerId"), int8("srcMoneyType"), i64("srcAmount"), i32("srcSubType"), str("srcNotes"),
        u32("dstPlayerId"), int8("dstMoneyType"), i64("dstAmount"), i32("dstSubType"), str("dstNotes"),
        i32("srcSpendingPriority").since(345), i32("dstSpendingPriority").since(345)
    });

    // Tournament chips
    b.add(178, "GetExtraChips", {
        u32("tournamentId"), u32("playerId"), i64("chipsAmount"), int8("type"), u32("playerEntryIdx"),
        str("externalParams").since(383).comment("send to external service")
    });
    b.add(179, "GetExtraChipsResult", {
        u32("tournamentId"), u32("playerId"), bool8("success"), str("text"), i32("causeCode").since(233).def(-1),
        i64("chipsAmount"), i64("prizePoolIncrease"), i64("rebuyFee"), i64("addonFee"), int8("type"),
        u32("playerEntryIdx"), u32("usedGrantTicketId"), u32("externalWalletGetExtraChipsTransactionId").since(409)
    });
    b.add(180, "RefundExtraChips", {
        u32("tournamentId"), u32("playerId"), u32("playerEntryIdx"), i64("chipsAmount"), int8("type"),
        u32("usedGrantTicketId"), u32("externalWalletGetExtraChipsTransactionId").since(409)
    });
    b.add(314, "PlayersToWinTicketPriceInsteadOfTicket", {
        u32("tournamentId"), i32List("players"), u32List("playersEntryIdx")
    });

    // Currencies and wallets
    b.add(442, "CurrencyListManagement", {i32("operation"), rec<CCurrencyInfo>("currency")});
    b.add(443, "GetCurrencyList", {i64("version").since(256)});
    b.add(444, "CurrencyList", {u32("srcMsgId"), i64("version").since(256), recList<CCurrencyInfo>("currencies")});
    b.add(445, "CurrencyExchangeRateListManagement", {i32("operation"), rec<CCurrencyExchangeRateInfo>("rate")});
    b.add(446, "GetCurrencyExchangeRateList");
    b.add(447, "CurrencyExchangeRateList", {
        u32("srcMsgId"), recList<CCurrencyExchangeRateInfo>("currencyExchangeRates")
    });
    b.add(448, "CurrencyExchange", {
        u32("playerId"), u32("currencyFromId"), u32("currencyToId"), i64("exchangeAmount"), i64("acceptExchangeRate"),
        u32("acceptPrecision")
    });
    b.add(680, "SetSessionDisplayMoneyType", {int8("displayMoneyType")});
    b.add(728, "ChangePreferredCurrency", {u32("preferredCurrencyId")});
    b.add(764, "WalletControl", {u32("playerId"), u32("currencyId"), u32("action")});
    b.add(765, "getWalletsList", {u32("playerId")});
    b.add(766, "walletsList", {u32("srcMsgId"), u32("playerId"), u32List("currencyIds")});

    // Limits
    b.add(412, "ClientChangePlayerLimits", {
        int8("operation"), bool8("active"), i64("value"), int8("moneyType"), str("startDate").since(304),
        str("endDate").since(304)
    });
    b.add(413, "GetPlayerLimits", {u32("playerId"), int8("moneyType")});
    b.add(414, "PlayerLimits", {
        u32("srcMsgId"), rec<CPlayerLimitsInfo>("playerLimits"), int8("moneyType").before(304)
    });
    b.add(415, "SetPlayerLimits", {
        u32("playerId").before(304), rec<CPlayerLimitsInfo>("playerLimits"), int8("moneyType").before(304)
    });
    b.add(428, "InvalidatePlayerFinancialLimits", {u32("playerId")});
    b.add(770, "InvalidatePlayerFinancialLimitsBonus", {u32("playerId")});
}

} // namespace Vivor
