#pragma once

// The built-in items of the value-to-text converters: each table is built on
// its first use, once per process, and stays unchanged until the program ends.
// A table that fails to build (no memory) is built anew on its next use.

#include "game/text/ValueTextItem.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Vivor::converter_tables {

// One built-in row; every built-in item has the format "%1".
struct SBuiltInRow
{
    std::int32_t value;
    const char* key;
    const char* text;
};

template <std::size_t N>
std::vector<CValueTextItem> itemsOf(const SBuiltInRow (&rows)[N])
{
    std::vector<CValueTextItem> items;
    items.reserve(N);
    for (const SBuiltInRow& row : rows)
        items.emplace_back(row.value, row.key, row.text, "%1");
    return items;
}

const std::vector<CValueTextItem>& moneyTransactionTypeItems();
const std::vector<CValueTextItem>& moneyTypeItems();
const std::vector<CValueTextItem>& playerActionItems();
const std::vector<CValueTextItem>& gameTypeItems();
const std::vector<CValueTextItem>& gameSpeedItems();
const std::vector<CValueTextItem>& potTypeItems();
const std::vector<CValueTextItem>& ticketSchemeItems();
const std::vector<CValueTextItem>& tournamentStateItems();
const std::vector<CValueTextItem>& tournamentTypeItems();
const std::vector<CValueTextItem>& tournamentPrizeDistributionItems();
const std::vector<CValueTextItem>& sharedPrizeTypeItems();
const std::vector<CValueTextItem>& configFileTypeItems();
const std::vector<CValueTextItem>& animationTypeItems();
const std::vector<CValueTextItem>& chineseHandTypeItems();
const std::vector<CValueTextItem>& chineseNaturalTypeItems();
const std::vector<CValueTextItem>& clubMoneyTypeItems();
const std::vector<CValueTextItem>& playerFeatureTypeItems();
const std::vector<CValueTextItem>& clubFeatureTypeItems();
const std::vector<CValueTextItem>& clubTransferOptionItems();
const std::vector<CValueTextItem>& clubTransferDirectionItems();
const std::vector<CValueTextItem>& betDealJackpotTypeItems();
// The bet-deal kinds take their texts from the bet-deal jackpot table.
const std::vector<CValueTextItem>& jackpotTypeItems();
const std::vector<CValueTextItem>& runItTwiceModeItems();
const std::vector<CValueTextItem>& blockViolatorMethodTypeItems();
const std::vector<CValueTextItem>& serverRoleTypeItems();
const std::vector<CValueTextItem>& dealerButtonModeItems();
const std::vector<CValueTextItem>& spendingMoneyPriorityItems();
const std::vector<CValueTextItem>& messageRestrictionActionItems();
const std::vector<CValueTextItem>& combinationItems();
const std::vector<CValueTextItem>& cardSuitItems();
const std::vector<CValueTextItem>& insuranceTypeItems();
const std::vector<CValueTextItem>& anteTypeItems();

// The permission rows that do not depend on the game types.
const std::vector<CValueTextItem>& permissionFixedItems();
// The permission row of one game: value 200 plus the code, the key
// "system.<game key>.show" and the text "Show tab with game '<value>'", where
// the game key and value are what the game-type item gives.
CValueTextItem permissionGameItem(std::int32_t gameCode, const CValueTextItem& gameTypeItem);

} // namespace Vivor::converter_tables
