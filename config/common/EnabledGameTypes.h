#pragma once

// The game types this build offers, by family: lists in a fixed order whose
// members are the game types switched on in the games configuration, with
// membership tests, and the sorting of a player's hand cards.
//
// The process-wide lists are built on first use from the configuration
// object's games configuration and then kept; a family with no game switched
// on stays empty and is looked at again on the next call.

#include <cstdint>
#include <vector>

namespace Vivor::common {

class CVivorGamesConfiguration;

using TGameTypes = std::vector<std::int32_t>;

enum class EGameTypeFamily {
    All,
    Holdem,
    Omaha,
    Stud,
    Draw,
    DrawAndTurkish,
    Chinese,
    ChineseAndHoldemVariant,
    Other,
    Rummy,
    TableCreation,
    LobbyVivor,
};

// The members of a family that are switched on in the given games configuration.
TGameTypes collectEnabledGameTypes(const CVivorGamesConfiguration& games, EGameTypeFamily family);

const TGameTypes& enabledGameTypes();
const TGameTypes& enabledHoldemGameTypes();
const TGameTypes& enabledOmahaGameTypes();
const TGameTypes& enabledStudGameTypes();
const TGameTypes& enabledDrawGameTypes();
const TGameTypes& enabledDrawAndTurkishGameTypes();
const TGameTypes& enabledChineseGameTypes();
const TGameTypes& enabledChineseAndHoldemVariantGameTypes();
const TGameTypes& enabledOtherGameTypes();
const TGameTypes& enabledRummyGameTypes();
const TGameTypes& enabledTableCreationGameTypes();
const TGameTypes& enabledLobbyVivorGameTypes();

bool isGameTypeEnabled(std::int32_t gameType);
bool isHoldemGameType(std::int32_t gameType);
bool isOmahaGameType(std::int32_t gameType);
bool isStudGameType(std::int32_t gameType);
bool isDrawGameType(std::int32_t gameType);
bool isChineseOrHoldemVariantGameType(std::int32_t gameType);
bool isOtherGameType(std::int32_t gameType);
bool isLobbyVivorGameType(std::int32_t gameType);
bool isRummyGameType(std::int32_t gameType);

// Whether the game's rules make it Chinese poker, whatever the switches say;
// false for 0. An unknown game type throws qal::base::ELogicError.
bool isChineseGame(std::int32_t gameType);

// Whether a player's shown hand of this game is sorted (configuration
// switches useSortedHandCardsInOmaha and useSortedHandCardsInHoldem).
bool isHandSortingOn(std::int32_t gameType);

// Sorts card codes in descending order, unless a hidden card (-1) is among them.
void sortCards(std::vector<int>& cards);

} // namespace Vivor::common
