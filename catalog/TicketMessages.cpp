// Grant tickets, spin-and-go, bounties and cooperative blocks.
// Every type in the order in which it is registered.

#include "catalog/CatalogBuilder.h"
#include "catalog/CatalogGroups.h"

namespace Vivor {

void registerTicketMessages(CCatalogBuilder& b)
{
    using namespace catalog;

    // Grant tickets
    b.add(333, "CreateGrantTicket", {
        bool8("isTemplate"), str("name"), u32("ticketTTLInHours"), int8("status"), str("expirationDate"), i64("amount"),
        int8("moneyType"), bool8("isConvertible"), u32("playerId"), bool8("hidden"), bool8("autoreg"),
        bool8("isRakeFree"), bool8("isUnregisterPossible"), bool8("isValidForReentry")
    });
    b.add(334, "GrantTicketOperation", {
        int8("operation"), u32("tournamentId"), u32("grantTicketId"), u32("activityId"), u32("playerId")
    });
    b.add(335, "GrantTicketListRequest");
    b.add(336, "GrantTicketListResponse", {u32("srcMsgId"), recList<CGrantTicketInfo>("items")});
    b.add(337, "ConvertGrantTicketToMoney", {u32("grantTicketId")});
    b.add(338, "GetTournamentsListForGrantTicket", {u32("grantTicketId")});
    b.add(339, "TournamentsListForGrantTicket", {u32("srcMsgId"), recList<CTournamentInfo>("tournaments")});
    b.add(341, "GrantTicketListForTournamentRequest", {u32("tournamentId")});
    b.add(342, "GrantTicketListForTournamentResponse", {u32("srcMsgId"), recList<CGrantTicketInfo>("items")});
    b.add(343, "MakeGrantTicketExpireImmediately", {u32("grantTicketId")});
    b.add(361, "GrantTicketTournamentSatteliteRequest", {u32("tournamentId")});
    b.add(362, "GrantTicketTournamentSatteliteResponse", {u32("srcMsgId"), recList<CTournamentInfo>("tournaments")});
    b.add(744, "ModifyGrantTicket", {
        u32("grantTicketId"), bool8("isTemplate"), str("name"), u32("ticketTTLInHours"), int8("status"),
        str("expirationDate"), i64("amount"), int8("moneyType"), bool8("isConvertible"), u32("playerId"),
        bool8("hidden"), bool8("autoreg"), bool8("isRakeFree"), bool8("isUnregisterPossible"),
        bool8("isValidForReentry")
    });

    // Spin-and-go
    b.add(363, "TournamentSpinPrizeIsKnown", {u32("tournamentId"), i64("totalPrizeAmount")});
    b.add(364, "RegisterInSpinTournamentsRequest", {
        int8("moneyType"), i64("buyInFrom"), i64("buyInTo"), u32("numberOfTournaments"),
        str("prizeTableName").since(215), bool8("useCurrencyConversion").since(222), u32("srcCurrencyId").since(222),
        i64("acceptedExchangeRate").since(222).def(100000), u32("acceptedPrecision").since(222).def(5),
        str("externalParams").since(383).comment("send to external service")
    });
    b.add(365, "RegisterInTournamentsResponse", {
        u32("srcMsgId"), u32List("tournamentIdxs"), bool8("success"), str("text"),
        u32List("playerEntryIdxs").since(387), strList("occuredErrors").since(387), str("registeredStamp").since(389)
    });
    b.add(384, "SpinTournamentExtendedInfo", {u32("tournamentId"), i64List("allPossiblePrizePools")});
    b.add(688, "SpinTournamentBankOperation", {u32("operation"), recList<CSpinTournamentBankInfo>("spinBanks")});

    // Bounties
    b.add(397, "BountyPlayersListManagement", {u32("tournamentId"), u32("playerId"), i32("operation")});
    b.add(398, "GetBountyPlayersList", {u32("tournamentId")});
    b.add(399, "bountyPlayersList", {
        u32("srcMsgId"), u32("tournamentId"), recList<CBountyPlayerInfo>("bountyPlayers")
    });
    b.add(400, "GetBountyKnockoutList", {u32("tournamentId"), u32("playerId")});
    b.add(401, "bountyKnockoutList", {
        u32("srcMsgId"), u32("tournamentId"), u32("playerId"), recList<CBountyKnockoutInfo>("bountyKnockouts")
    });
    b.add(402, "PlayerMakeBountyKnockout", {
        u32("tournamentOwnerId"), int8("tournamentType"), u32("tournamentId"), u32("tableId"), u32("winnerPlayerId"),
        u32("winnerPlayerEntryIdx"), u32("looserPlayerId"), u32("looserPlayerEntryIdx"), i32("prizeKind"),
        i64("prizeFunds"), i64("winnerBountyGain"), int8("moneyType")
    });
    b.add(403, "ControlBountyNotification", {u32("tournamentId"), u32("playerId"), i32("operation")});

    // Cooperative blocks
    b.add(344, "GetCooperativeBlockRequest", {u32("playerId"), u32("secondId")});
    b.add(345, "GetCooperativeBlockResponse", {
        u32("srcMsgId"), bool8("success"), bool8("block_cash"), bool8("block_mtt"), bool8("block_sng"),
        bool8("block_transfer")
    });
    b.add(346, "ChangeCooperativeBlock", {
        u32("playerId"), u32("secondId"), bool8("block_cash"), bool8("block_mtt"), bool8("block_sng"),
        bool8("block_transfer")
    });
    b.add(347, "DeleteCooperativeBlock", {u32("playerId"), u32("secondId")});
}

} // namespace Vivor
