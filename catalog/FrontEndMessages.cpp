// Front-end wrapping of client messages, server caches, entity collections and casino rounds.
// Every type in the order in which it is registered.

#include "catalog/CatalogBuilder.h"
#include "catalog/CatalogGroups.h"

namespace Vivor {

void registerFrontEndMessages(CCatalogBuilder& b)
{
    using namespace catalog;

    // Front-end wrapping
    b.add(721, "FrontEndWrappedRequest", {u32("frontEndClientSessionId"), msg("payload"), str("sentryTrackId")});
    b.add(722, "FrontEndWrappedResponse", {
        u32("srcMsgId"), u32("frontEndClientSessionId"), msg("payload"), str("sentryTrackId")
    });
    b.add(723, "FrontEndClientConnectionOpened", {
        u32("frontEndClientSessionId"), str("ip"), str("realIp"), pwd("auth"), str("clientVersion"), str("locale"),
        str("skinKey"), int8("displayMoneyType"), bool8("hasCoordinates"), dbl("latitude"), dbl("longitude"),
        u32("protocolVersion")
    });
    b.add(724, "FrontEndClientConnectionClosed", {u32("frontEndClientSessionId")});
    b.add(725, "FrontEndPlayerAuthorizationUpdate", {
        u32("frontEndClientSessionId"), rec<CPlayerInfo>("playerInfo"), str("playerSkinKey"),
        u32("sessionCapabilities"), int8("reasonCode")
    });
    b.add(726, "FrontEndGetTournamentsTableIds");
    b.add(727, "FrontEndUpdateTournamentTableIds", {u32("tournamentId"), u32List("tableIds")});

    // Tournament, currency and sticker caches
    b.add(430, "InterserverTournamentsCacheTournamentsReload", {
        recList<CInterserverTournamentsCacheTournamentInfoEx>("tournaments"), u32("blockNumber"), u32("blocksTotal")
    });
    b.add(431, "InterserverTournamentsCachePlayersInTournamentsReload", {
        recList<CInterserverTournamentsCachePlayerInTournamentInfo>("playersInTournaments"), u32("blockNumber"),
        u32("blocksTotal")
    });
    b.add(432, "InterserverTournamentsCacheTournamentGroupActivityAssignementsReload", {
        recList<CTournamentGroupActivityAssignementInfo>("tournamentGroupActivityAssignements"), u32("blockNumber"),
        u32("blocksTotal")
    });
    b.add(433, "InterserverTournamentsCacheTournamentsModify", {
        int8("operation"), rec<CInterserverTournamentsCacheTournamentInfoEx>("tournament")
    });
    b.add(434, "InterserverTournamentsCachePlayersInTournamentsModify", {
        int8("operation"), rec<CInterserverTournamentsCachePlayerInTournamentInfo>("playerInTournament")
    });
    b.add(435, "InterserverTournamentsCacheTournamentGroupActivityAssignementsModify", {
        int8("operation"), rec<CTournamentGroupActivityAssignementInfo>("tournamentGroupActivityAssignement")
    });
    b.add(436, "InterserverTournamentsCachePlayerGroupActivityAssignementsModify", {
        u32("playerId"), u32List("playerGroupActivityAssignements")
    });
    b.add(437, "InterserverCurrencyCacheCurrencyReload", {
        recList<CInterserverCurrencyCacheCurrencyInfo>("currencies"), i64("version")
    });
    b.add(438, "InterserverCurrencyCacheCurrencyModify", {
        int8("operation"), rec<CInterserverCurrencyCacheCurrencyInfo>("currency"), i64("version")
    });
    b.add(711, "InterserverTableListCacheStickerModify", {
        int8("operation"), rec<CInterserverTableListCacheStickerInfo>("sticker")
    });

    // Grant tickets cache and operations
    b.add(739, "InterserverGrantTicketsCacheUpdate", {recList<CGrantTicketInfo>("tickets")});
    b.add(740, "InterserverGrantTicketInfoOperation", {i32("operation"), rec<CGrantTicketInfo>("ticket")});
    b.add(741, "InterserverTicketActivityCacheUpdate", {
        u32("activityId"), u32List("ticketIds"), u32List("tournamentIds")
    });
    b.add(743, "InterserverGrantTicketOperation", {
        int8("operation"), u32("tournamentId"), u32("grantTicketId"), u32("activityId"), u32("playerId"),
        u32("srcGrantTicketId"), u32("srcTournamentId").since(289)
    });

    // Entity collections, groups, attributes and skins
    b.add(670, "InvalidateEntityGroup", {u32("entityGroupId"), i32("reason")});
    b.add(671, "EntityGroupUpdatedCallback", {
        u32("entityGroupId"), i32("reason"), u32List("addedItemIds").since(199), u32List("deletedItemIds").since(199)
    });
    b.add(675, "EntityCollectionGroupsOperation", {u32("operation"), recList<CEntityCollectionGroupInfo>("groups")});
    b.add(676, "EntityCollectionPermissionsOperation", {
        u32("operation"), recList<CEntityCollectionPermissionInfo>("permissions")
    });
    b.add(689, "EntityCollectionItemGroupsUpdate", {u32("itemType"), u32("itemId"), u32List("groupIds")});
    b.add(719, "InterserverUpdateEntityAttributes", {i32("itemType"), u32("itemId"), rec<CAttributesInfo>("attrs")});
    b.add(773, "InterserverSkinOperation", {i32("operationType"), rec<CSkinInfo>("skin")});

    // Casino rounds
    b.add(777, "CasinoRoundCreate", {
        str("provider"), str("externalRoundId"), u32("playerId").since(342), bool8("hasTransaction").since(313),
        rec<CBatchTransactionItem>("transaction"), bool8("hasRoundExtInfo").since(332),
        i32("creditBalancePriority").since(332), dbl("betMultiplier").since(332), i32("betType").since(332)
    });
    b.add(779, "CasinoRoundClose", {
        str("provider").since(313), str("externalRoundId").since(313), u32("playerId").since(342), int8("closeMethod"),
        u32("closedByPlayerId"), bool8("hasTransaction").since(313), rec<CBatchTransactionItem>("transaction"),
        bool8("hasRoundExtInfo").since(332), i32("creditBalancePriority").since(332), dbl("betMultiplier").since(332),
        i32("betType").since(332), i32("oldRoundCloseMethod").def(336)
    });
    b.add(789, "CasinoRoundGetRoundExtInfo", {str("provider"), str("externalRoundId"), u32("playerId").since(342)});
    b.add(790, "CasinoRoundRoundExtInfo", {
        u32("srcMsgId"), u32("roundId"), i32("creditBalancePriority"), dbl("betMultiplier"), i32("betType")
    });
    b.add(791, "CasinoRoundSetRoundExtInfo", {
        str("provider").since(313), str("externalRoundId").since(313), u32("playerId").since(342),
        i32("creditBalancePriority").since(332), dbl("betMultiplier").since(332), i32("betType").since(332)
    });
    b.add(797, "CasinoRoundGetStatForOpenRounds", {u32("playerId"), int8("moneyType")});
    b.add(798, "CasinoRoundStatForOpenRounds", {
        u32("srcMsgId"), u32("numRounds"), i64("sumBets"), i64("sumWons"), i64("sumBonusBets").since(371),
        i64("sumBonusWons").since(371)
    });
}

} // namespace Vivor
