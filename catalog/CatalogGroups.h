#pragma once

// The catalog's groups of message types, one registration routine each; every
// routine registers its types in a fixed order.

namespace Vivor {

class CCatalogBuilder;

void registerSessionMessages(CCatalogBuilder& b);
void registerMoneyMessages(CCatalogBuilder& b);
void registerConfigurationMessages(CCatalogBuilder& b);
void registerTableMessages(CCatalogBuilder& b);
void registerTableListMessages(CCatalogBuilder& b);
void registerTournamentMessages(CCatalogBuilder& b);
void registerTicketMessages(CCatalogBuilder& b);
void registerClubMessages(CCatalogBuilder& b);
void registerClubFinanceMessages(CCatalogBuilder& b);
void registerServerControlMessages(CCatalogBuilder& b);
void registerInterserverMessages(CCatalogBuilder& b);
void registerCallbackMessages(CCatalogBuilder& b);
void registerFrontEndMessages(CCatalogBuilder& b);

} // namespace Vivor
