#pragma once

// The rules a poker hand is judged under, with the facts that evaluation and
// comparison read for every card worked out once: which game evaluates each
// half, whether aces are low, whether deuces are high (Big2), the deck's lowest
// value, the suit ranks and the kind ranks. Combinations and the best-hand
// search share one immutable copy instead of copying the game rules for every
// candidate hand.

#include "game/rules/GameParameters.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>

namespace Vivor {

class CHandRankTables;

class CCombinationRules
{
public:
    using TShared = std::shared_ptr<const CCombinationRules>;

    explicit CCombinationRules(const CGameParameters& params);

    // A shared copy of the rules.
    static TShared share(const CGameParameters& params);
    // The default rules of a game type (fixed limit, stakes 100/200). The known
    // game types are built once and shared; an unknown type throws the game
    // rules' "Unknown game type: %1".
    static TShared defaults(std::int32_t gameType);

    const CGameParameters& params() const noexcept { return m_params; }
    std::int32_t gameType() const noexcept { return m_gameType; }

    // The game whose rules evaluate one half.
    std::int32_t evaluationType(bool lowHalf) const noexcept { return m_evaluationType[lowHalf ? 1 : 0]; }
    bool isAceLow(bool lowHalf) const noexcept { return m_aceLow[lowHalf ? 1 : 0]; }
    bool isDeuceToSevenLow(bool lowHalf) const noexcept { return m_deuceToSevenLow[lowHalf ? 1 : 0]; }
    // Badugi, badacey, 2-7 triple draw, badeucy, razz and 2-7 single draw:
    // a high half in these games ranks the lower hand higher.
    bool isLowball() const noexcept { return m_lowball; }
    // A deuce is the highest card.
    bool isBig2() const noexcept { return m_big2; }
    bool isTeenPatti() const noexcept { return m_teenPatti; }
    // The value of the deck's lowest card (0 a full deck, 4 from the six).
    int lowerValue() const noexcept { return m_lowerValue; }
    std::size_t combinationSize(bool lowHalf) const noexcept { return m_size[lowHalf ? 1 : 0]; }

    // The value a card ranks with: a Big2 deuce 14, a low ace -2, otherwise
    // its value (an empty slot -1).
    int effectiveValue(int card, bool lowHalf) const noexcept;
    // The game's card order (CGameParameters::compareCards).
    int compareCards(int a, int b, bool lowHalf) const;

    bool hasSuitOrder() const noexcept { return !m_params.suitOrder().empty(); }
    // The rank of a card's suit; std::out_of_range when the order lacks it.
    int suitRank(int card) const;
    bool sameSuitOrder(const CCombinationRules& other) const;

    // CGameParameters::compareCombinationKinds.
    int compareKinds(std::int32_t a, std::int32_t b) const;
    bool sameKindOrder(const CCombinationRules& other) const;
    // The rank of each high kind 0 to 9 (a kind missing from the order ranks 0).
    const std::array<int, 10>& highKindRanks() const noexcept { return m_highKindRanks; }

    // Plain high rules: five-card hands ranked by values alone (no suit ranks,
    // low aces or high deuces) with ten kinds that all rank apart. Their
    // comparison orders hands totally, which lets the best-hand search score
    // candidates as numbers.
    bool isPlainHigh() const noexcept { return m_plainHigh; }
    // For plain high rules: the place of each kind 0 to 9 in the kind order,
    // 0 for the lowest.
    const std::array<std::uint32_t, 10>& plainKindPlaces() const noexcept { return m_plainKindPlaces; }

    // Eight-or-better low rules: a five-card low half of ace-low values with
    // no suit ranks, whose kinds 0 and -1 to -4 all rank apart.
    bool isEightOrBetterLow() const noexcept { return m_eightOrBetterLow; }
    // For eight-or-better lows: the place of kinds 0, -1, -2, -3 and -4 in the
    // kind order, 0 for the lowest.
    const std::array<std::uint32_t, 5>& eightOrBetterKindPlaces() const noexcept { return m_lowKindPlaces; }

    // The hand-rank tables of a plain high half and of an eight-or-better low
    // half (shared by every rule set that ranks alike); nullptr for others.
    const CHandRankTables* highRankTables() const noexcept { return m_highRankTables; }
    const CHandRankTables* lowRankTables() const noexcept { return m_lowRankTables; }

private:
    CGameParameters m_params;
    std::int32_t m_gameType = 0;
    std::int32_t m_evaluationType[2] = {0, 0};
    bool m_aceLow[2] = {false, false};
    bool m_deuceToSevenLow[2] = {false, false};
    bool m_lowball = false;
    bool m_big2 = false;
    bool m_teenPatti = false;
    int m_lowerValue = 0;
    std::size_t m_size[2] = {0, 0};
    // Suit ranks by suit; m_suitKnown tells which suits the order holds.
    int m_suitRank[4] = {0, 0, 0, 0};
    bool m_suitKnown[4] = {false, false, false, false};
    std::array<int, 10> m_highKindRanks{};
    bool m_plainHigh = false;
    std::array<std::uint32_t, 10> m_plainKindPlaces{};
    bool m_eightOrBetterLow = false;
    std::array<std::uint32_t, 5> m_lowKindPlaces{};
    const CHandRankTables* m_highRankTables = nullptr;
    const CHandRankTables* m_lowRankTables = nullptr;
};

// Card-code facts shared by evaluation, comparison and texts.
namespace cards {
inline constexpr int kEmpty = -1;
inline constexpr int kAceValue = 12;
inline constexpr int kKingValue = 11;
inline constexpr int kDeuceValue = 0;

constexpr int valueOf(int card) noexcept { return card >> 2; }
constexpr int suitOf(int card) noexcept { return card & 3; }
// Any code but the empty marks -4 to -1.
constexpr bool isReal(int card) noexcept { return card < -4 || card > -1; }
constexpr bool isAce(int card) noexcept { return card >= 48 && card <= 51; }
constexpr bool isDeuce(int card) noexcept { return card >= 0 && card <= 3; }
} // namespace cards

} // namespace Vivor
