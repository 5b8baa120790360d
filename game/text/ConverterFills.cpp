#include "game/text/ConverterFills.h"

#include "base/errors/Exception.h"
#include "base/xml/XmlElem.h"
#include "game/rules/GameParameters.h"
#include "game/text/ConverterTables.h"
#include "game/text/ValueTextConverters.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace Vivor {

using namespace converter_names;
using namespace converter_tables;

namespace {

void install(const char* name, const std::vector<CValueTextItem>& items)
{
    valueTextConverter(name).setItems(items);
}

// The codes that name games, in ascending order.
std::vector<std::int32_t> supportedGameTypes()
{
    std::vector<std::int32_t> codes = CGameParameters::knownGameTypes();
    std::sort(codes.begin(), codes.end());
    return codes;
}

void configureTexts(const char* name, const qal::base::xml::CXmlElem& root)
{
    valueTextConverter(name).configureTexts(root);
}

// The converters whose element the document may leave out.
template <typename Apply>
void configureIfPresent(Apply apply)
{
    try {
        apply();
    } catch (const qal::base::xml::EElementNotFound&) {
    }
}

} // namespace

void fillMoneyTransactionTypeConverter() { install(kMoneyTransactionType, moneyTransactionTypeItems()); }
void fillMoneyTypeConverter() { install(kMoneyType, moneyTypeItems()); }
void fillPlayerActionConverter() { install(kPlayerAction, playerActionItems()); }
void fillGameTypeConverter() { install(kGameType, gameTypeItems()); }
void fillGameSpeedConverter() { install(kGameSpeed, gameSpeedItems()); }
void fillTicketSchemeConverter() { install(kTicketScheme, ticketSchemeItems()); }
void fillTournamentStateConverter() { install(kTournamentState, tournamentStateItems()); }
void fillTournamentTypeConverter() { install(kTournamentType, tournamentTypeItems()); }
void fillTournamentPrizeDistributionConverter()
{
    install(kTournamentPrizeDistribution, tournamentPrizeDistributionItems());
}
void fillPotTypeConverter() { install(kPotType, potTypeItems()); }
void fillConfigFileTypeConverter() { install(kConfigFileType, configFileTypeItems()); }
void fillAnimationTypeConverter() { install(kAnimationType, animationTypeItems()); }
void fillChineseHandTypeConverter() { install(kChineseHandType, chineseHandTypeItems()); }
void fillChineseNaturalTypeConverter() { install(kChineseNaturalType, chineseNaturalTypeItems()); }
void fillSharedPrizeTypeConverter() { install(kSharedPrizeType, sharedPrizeTypeItems()); }
void fillClubMoneyTypeConverter() { install(kClubMoneyType, clubMoneyTypeItems()); }
void fillPlayerFeatureTypeConverter() { install(kPlayerFeatureType, playerFeatureTypeItems()); }
void fillClubFeatureTypeConverter() { install(kClubFeatureType, clubFeatureTypeItems()); }
void fillClubTransferOptionConverter() { install(kClubTransferOption, clubTransferOptionItems()); }
void fillClubTransferDirectionConverter() { install(kClubTransferDirection, clubTransferDirectionItems()); }

void fillJackpotTypeConverters()
{
    install(kBetDealJackpotType, betDealJackpotTypeItems());
    install(kJackpotType, jackpotTypeItems());
}

void fillRunItTwiceModeConverter() { install(kRunItTwiceMode, runItTwiceModeItems()); }

void fillPermissionConverter()
{
    std::vector<CValueTextItem> items = permissionFixedItems();
    const CValueTextConverter& gameTypes = valueTextConverter(kGameType);
    for (const std::int32_t code : supportedGameTypes()) {
        // Game rows take the values 0 to 399 only.
        if (code < -200 || code > 199)
            break;
        items.push_back(permissionGameItem(code, gameTypes.getItemByValue(code)));
    }
    install(kPermission, items);
}

void fillBlockViolatorMethodTypeConverter() { install(kBlockViolatorMethodType, blockViolatorMethodTypeItems()); }
void fillServerRoleTypeConverter() { install(kServerRoleType, serverRoleTypeItems()); }
void fillDealerButtonModeConverter() { install(kDealerButtonMode, dealerButtonModeItems()); }
void fillSpendingMoneyPriorityConverter() { install(kSpendingMoneyPriority, spendingMoneyPriorityItems()); }
void fillMessageRestrictionActionConverter() { install(kMessageRestrictionAction, messageRestrictionActionItems()); }
void fillCombinationConverter() { install(kCombination, combinationItems()); }
void fillCardSuitConverter() { install(kCardSuit, cardSuitItems()); }
void fillInsuranceTypeConverter() { install(kInsuranceType, insuranceTypeItems()); }
void fillAnteTypeConverter() { install(kAnteType, anteTypeItems()); }

void fillAllConverters()
{
    fillMoneyTransactionTypeConverter();
    fillMoneyTypeConverter();
    fillPlayerActionConverter();
    fillGameTypeConverter();
    fillGameSpeedConverter();
    fillTicketSchemeConverter();
    fillTournamentStateConverter();
    fillTournamentTypeConverter();
    fillTournamentPrizeDistributionConverter();
    fillPotTypeConverter();
    fillConfigFileTypeConverter();
    fillAnimationTypeConverter();
    fillChineseHandTypeConverter();
    fillChineseNaturalTypeConverter();
    fillSharedPrizeTypeConverter();
    fillClubMoneyTypeConverter();
    fillPlayerFeatureTypeConverter();
    fillClubFeatureTypeConverter();
    fillClubTransferOptionConverter();
    fillClubTransferDirectionConverter();
    fillJackpotTypeConverters();
    fillRunItTwiceModeConverter();
    fillPermissionConverter();
    fillBlockViolatorMethodTypeConverter();
    fillServerRoleTypeConverter();
    fillDealerButtonModeConverter();
    fillSpendingMoneyPriorityConverter();
    fillMessageRestrictionActionConverter();
    fillCombinationConverter();
    fillCardSuitConverter();
    fillInsuranceTypeConverter();
    fillAnteTypeConverter();
}

void configureAllConverters(const qal::base::xml::CXmlElem& root)
{
    for (const char* name : {kMoneyTransactionType, kPlayerAction, kGameType, kGameSpeed, kTicketScheme,
                             kTournamentState, kTournamentType, kTournamentPrizeDistribution, kPotType,
                             kConfigFileType})
        configureTexts(name, root);
    configureIfPresent([&root] { configureTexts(kBlockViolatorMethodType, root); });
    configureIfPresent([&root] { valueTextConverter(kPlayerRate).configureItems(root); });
    for (const char* name : {kChineseHandType, kChineseNaturalType, kSharedPrizeType})
        configureTexts(name, root);
    configureIfPresent([&root] { configureTexts(kRunItTwiceMode, root); });
    configureIfPresent([&root] { configureTexts(kMessageRestrictionAction, root); });
}

} // namespace Vivor
