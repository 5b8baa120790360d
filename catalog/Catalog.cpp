#include "catalog/Catalog.h"

#include "catalog/CatalogBuilder.h"
#include "catalog/CatalogGroups.h"

namespace Vivor {

void registerCatalog(CMessageFactory& factory)
{
    CCatalogBuilder b(factory);
    // The session group registers "GetPlayerIdByNick" 210 before 371 and the
    // club group "ClubTournamentRegistrationRequestList" 568 before 569, so the
    // later type of each pair is the one found by name.
    registerSessionMessages(b);
    registerMoneyMessages(b);
    registerConfigurationMessages(b);
    registerTableMessages(b);
    registerTableListMessages(b);
    registerTournamentMessages(b);
    registerTicketMessages(b);
    registerClubMessages(b);
    registerClubFinanceMessages(b);
    registerServerControlMessages(b);
    registerInterserverMessages(b);
    registerCallbackMessages(b);
    registerFrontEndMessages(b);
}

} // namespace Vivor
