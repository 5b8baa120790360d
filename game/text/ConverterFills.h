#pragma once

// Filling the program-wide value-to-text converters with their built-in items,
// and applying the server's converter document to them.

namespace qal::base::xml {
class CXmlElem;
}

namespace Vivor {

// Each replaces every item of its converter with the converter's built-in
// items, so texts set since (by the server's document) are lost.
void fillMoneyTransactionTypeConverter();
void fillMoneyTypeConverter();
void fillPlayerActionConverter();
void fillGameTypeConverter();
void fillGameSpeedConverter();
void fillTicketSchemeConverter();
void fillTournamentStateConverter();
void fillTournamentTypeConverter();
void fillTournamentPrizeDistributionConverter();
void fillPotTypeConverter();
void fillConfigFileTypeConverter();
void fillAnimationTypeConverter();
void fillChineseHandTypeConverter();
void fillChineseNaturalTypeConverter();
void fillSharedPrizeTypeConverter();
void fillClubMoneyTypeConverter();
void fillPlayerFeatureTypeConverter();
void fillClubFeatureTypeConverter();
void fillClubTransferOptionConverter();
void fillClubTransferDirectionConverter();
// "CBetDealJackpotType", then "JackpotType".
void fillJackpotTypeConverters();
void fillRunItTwiceModeConverter();
// The fixed permissions, then one "show the game's tab" permission per known
// game code in ascending order, named after what the "GameType" converter
// holds for the code at the time of the call.
void fillPermissionConverter();
void fillBlockViolatorMethodTypeConverter();
void fillServerRoleTypeConverter();
void fillDealerButtonModeConverter();
void fillSpendingMoneyPriorityConverter();
void fillMessageRestrictionActionConverter();
void fillCombinationConverter();
void fillCardSuitConverter();
void fillInsuranceTypeConverter();
void fillAnteTypeConverter();

// Every fill above, in registration order ("GameType" before the
// permissions). "PlayerRate" has no built-in items and is left as it is.
void fillAllConverters();

// Applies the server's converter document (its root element): new texts for
// the converters the server may rename, all items of "PlayerRate". The
// converters whose element the server may leave out ("BlockViolatorMethodType",
// "PlayerRate", "CRunItTwiceMode", "MessageRestrictionAction") keep what they
// have without one. Any other failure (a missing element of another converter,
// a missing attribute, a bad "PlayerRate" value) ends the pass at once and is
// thrown: the converters before it keep their new texts, the later ones their
// old ones.
void configureAllConverters(const qal::base::xml::CXmlElem& root);

} // namespace Vivor
