#pragma once

// The fixed rules of every known game type, one row per code: family, card
// layout, draws, deck bound, orders, seats and round list. CGameParameters
// builds a game's rules from its row; nothing else should need this header.

#include <cstdint>

namespace Vivor::game_rules {

enum class EFamily {
    Board,     // hold'em and omaha games: blinds and a board
    Draw,      // draw games: blinds, no board
    Stud,
    Telesina,
    Chinese,
    Rummy,
    CallBreak,
    Big2,
    TeenPatti,
    Custom,    // rules come from the custom-games configuration
    Mixed,     // the current game of the rotation has its own code
};

// Orders of combination kinds.
enum class EKindOrder { Numeric, SixPlus, FlushOverFullHouse, TeenPatti };

// Orders of suits stored with the rules; Plain is never stored.
enum class ESuitOrder { None, Turkish, Telesina, Big2 };

// The round lists.
enum class ERounds {
    None,       // empty, flag clear
    Rummy,      // empty, flag set
    Board,      // blinds, bring-in, flop, turn, river
    ThreeDraws, // a draw before each of flop, turn and river
    OneDraw,    // one draw before the river
    Stud,       // ante, bring-in, fourth to seventh street
    Telesina,   // ante, flop, third to fifth street
    ChineseTurns, // the turn repeated SGameTypeRules::chineseTurns times
};

struct SGameTypeRules
{
    std::int32_t code;
    EFamily family;
    bool highLow;
    // cardsOnTable, cardsOnTableFirst, cardsOnTablePreflop, cardsFromTableInCombination.
    std::uint8_t table[4];
    // cardsOnHand, cardsOnHandFirst, cardsOnHandExtra, cardsFromHandInCombination.
    std::uint8_t hand[4];
    // One letter per dealt hand-card position: 'u' face up, 'd' face down.
    const char* visibility;
    std::uint8_t maxCardsToDraw;
    std::uint8_t numberOfDrawRounds;
    std::int8_t lowerCardInDeck;
    EKindOrder kindOrder;
    ESuitOrder suitOrder;
    std::uint8_t minPlayersToStart;
    ERounds rounds;
    std::uint8_t chineseTurns;
    // True: (52 - cardsOnTable) / cardsOnHandFirst; otherwise maxSeats.
    bool seatsFromDeck;
    std::uint8_t maxSeats;
    std::uint8_t deckKind;
};

// The row of a code; nullptr for a code that is no known game type.
const SGameTypeRules* findGameTypeRules(std::int32_t code) noexcept;

// Every row, in ascending order of code.
const SGameTypeRules* gameTypeRulesBegin() noexcept;
const SGameTypeRules* gameTypeRulesEnd() noexcept;

inline bool isBlindFamily(EFamily family) noexcept
{
    return family == EFamily::Board || family == EFamily::Draw;
}

} // namespace Vivor::game_rules
