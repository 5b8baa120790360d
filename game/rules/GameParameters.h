#pragma once

// The rule book of one game type: built from a game-type code, a pot-type code
// and the table's stakes, it tells which blinds, bets, ante and bring-in apply,
// how the cards are dealt, how many of them a combination may use, how many
// players and seats a table has, which rounds the game passes through (as text
// keys), how many draws it has, how short its deck is, and in which order its
// combination kinds and suits rank.
//
// Game types and pot types are one-character codes held in 32-bit integers.
// Building the rules of an unknown game type throws.

#include "base/strings/StringUtf8.h"

#include <array>
#include <cstdint>
#include <map>
#include <vector>

namespace Vivor {

// Pot types.
namespace pot_type {
inline constexpr std::int32_t kNone = 0;
inline constexpr std::int32_t kFixedLimit = 'F';
inline constexpr std::int32_t kPotLimit = 'P';
inline constexpr std::int32_t kNoLimit = 'U';
// The Chinese-poker scoring methods 1-6, 2-4 and 2-6.
inline constexpr std::int32_t kScoring16 = 'O';
inline constexpr std::int32_t kScoring24 = 'T';
inline constexpr std::int32_t kScoring26 = 'W';
} // namespace pot_type

// The game-type codes that the code names on its own; the full list of known
// codes is CGameParameters::knownGameTypes().
namespace game_type {
inline constexpr std::int32_t kCustom = 34;
inline constexpr std::int32_t kMixed = '#';
inline constexpr std::int32_t kHoldem = 'H';
inline constexpr std::int32_t kOmaha = 'O';
inline constexpr std::int32_t kTelesina = 92;
inline constexpr std::int32_t kSevenAceTelesina = 96;
inline constexpr std::int32_t kRummyPoints = 'A';
inline constexpr std::int32_t kRummyDeals = 'V';
inline constexpr std::int32_t kRummyPool = 'W';
inline constexpr std::int32_t kCallBreak = 'b';
inline constexpr std::int32_t kBig2 = 'c';
inline constexpr std::int32_t kBig2Pool = 'd';
inline constexpr std::int32_t kTeenPatti = '7';
} // namespace game_type

// Combination kinds of a poker hand.
namespace combination_kind {
inline constexpr std::int32_t kNone = 0;
inline constexpr std::int32_t kPair = 1;
inline constexpr std::int32_t kTwoPair = 2;
inline constexpr std::int32_t kThreeOfAKind = 3;
inline constexpr std::int32_t kStraight = 4;
inline constexpr std::int32_t kFlush = 5;
inline constexpr std::int32_t kFullHouse = 6;
inline constexpr std::int32_t kFourOfAKind = 7;
inline constexpr std::int32_t kStraightFlush = 8;
inline constexpr std::int32_t kRoyalFlush = 9;
} // namespace combination_kind

class CGameParameters
{
public:
    using TOrder = std::map<std::int32_t, std::int32_t>;
    using TRoundNames = std::vector<qal::base::CStringUtf8>;

    // Blinds and bets that stakes give (blindsFromStakes).
    struct SBlinds
    {
        std::int64_t smallBlind = 0;
        std::int64_t bigBlind = 0;
        std::int64_t lowBet = 0;
        std::int64_t highBet = 0;
    };

    // Stakes that blinds and bets give (stakesFromBlinds).
    struct SStakes
    {
        std::int64_t lowStake = 0;
        std::int64_t highStake = 0;
    };

    // The usual way to get a game's default rules: fixed limit, stakes 100/200.
    explicit CGameParameters(std::int32_t gameType);
    // Stakes 100/200.
    CGameParameters(std::int32_t gameType, std::int32_t potType);
    // Stakes stake/2*stake.
    CGameParameters(std::int32_t gameType, std::int32_t potType, std::int64_t stake);
    // A negative bringInRatio means the default bring-in (half the bet unit).
    // Throws qal::base::ELogicError for negative stakes, a low stake above the
    // high one and an unknown game type.
    CGameParameters(std::int32_t gameType, std::int32_t potType, std::int64_t lowStake, std::int64_t highStake,
                    std::int64_t ante = 0, double bringInRatio = -1.0);

    // Rebuilds the rules for the current game of a mixed table. Tournament
    // stakes are doubled under fixed limit and halved under pot and no limit;
    // cash stakes of a blind game under pot or no limit are quartered when the
    // mix holds a fixed-limit game. The maximum-bet threshold is taken as it is,
    // or in units of the high stake. On failure the object is unchanged.
    void initForMixedGame(std::int32_t gameType, std::int32_t potType, std::int64_t lowStake,
                          std::int64_t highStake, std::int64_t ante, bool mixHasFixedLimit,
                          bool tournamentStakes, std::int64_t maxBetThreshold, bool thresholdInStakes);

    std::int32_t gameType() const noexcept { return m_gameType; }
    std::int32_t potType() const noexcept { return m_potType; }
    std::uint64_t minPlayersToStart() const noexcept { return m_minPlayersToStart; }
    std::int64_t lowBet() const noexcept { return m_lowBet; }
    std::int64_t highBet() const noexcept { return m_highBet; }
    std::int64_t smallBlind() const noexcept { return m_smallBlind; }
    std::int64_t bigBlind() const noexcept { return m_bigBlind; }
    std::int64_t ante() const noexcept { return m_ante; }
    std::int64_t bringIn() const noexcept { return m_bringIn; }
    std::uint64_t cardsOnTable() const noexcept { return m_cardsOnTable; }
    std::uint64_t cardsOnTableFirst() const noexcept { return m_cardsOnTableFirst; }
    std::uint64_t cardsOnTablePreflop() const noexcept { return m_cardsOnTablePreflop; }
    std::uint64_t cardsFromTableInCombination() const noexcept { return m_cardsFromTableInCombination; }
    std::uint64_t cardsOnHand() const noexcept { return m_cardsOnHand; }
    std::uint64_t cardsOnHandFirst() const noexcept { return m_cardsOnHandFirst; }
    std::uint64_t cardsOnHandExtra() const noexcept { return m_cardsOnHandExtra; }
    // Front, middle and back row of a Chinese-poker hand; zeros for other games.
    const std::array<std::uint64_t, 3>& chineseRowSizes() const noexcept { return m_chineseRowSizes; }
    std::uint64_t cardsFromHandInCombination() const noexcept { return m_cardsFromHandInCombination; }
    // Per dealt hand-card position: true when the card is dealt face up.
    const std::vector<bool>& handCardsVisibility() const noexcept { return m_handCardsVisibility; }
    bool roundListFlag() const noexcept { return m_roundListFlag; }
    // Text keys of the rounds ("round-name.flop" ...), by round index.
    const TRoundNames& roundNames() const noexcept { return m_roundNames; }
    std::uint64_t showdownRound() const noexcept { return m_showdownRound; }
    std::uint64_t maxCardsToDraw() const noexcept { return m_maxCardsToDraw; }
    // Combination kind to rank; empty when kinds rank as their numbers.
    const TOrder& combinationOrder() const noexcept { return m_combinationOrder; }
    // Suit to rank; empty when suits never decide.
    const TOrder& suitOrder() const noexcept { return m_suitOrder; }
    // Lowest card of the deck: 0 the full deck, 16 from the six, 20 from the seven.
    std::int32_t lowerCardInDeck() const noexcept { return m_lowerCardInDeck; }
    std::int64_t maxBetThreshold() const noexcept { return m_maxBetThreshold; }
    std::uint64_t numberOfDrawRounds() const noexcept { return m_numberOfDrawRounds; }

    // The members a custom game overrides in its template game's rules.
    void setMinPlayersToStart(std::uint64_t count) noexcept { m_minPlayersToStart = count; }
    void setCardsOnTable(std::uint64_t count) noexcept { m_cardsOnTable = count; }
    void setCardsOnTableFirst(std::uint64_t count) noexcept { m_cardsOnTableFirst = count; }
    void setCardsOnTablePreflop(std::uint64_t count) noexcept { m_cardsOnTablePreflop = count; }
    void setCardsFromTableInCombination(std::uint64_t count) noexcept { m_cardsFromTableInCombination = count; }
    void setCardsOnHand(std::uint64_t count) noexcept { m_cardsOnHand = count; }
    void setCardsOnHandFirst(std::uint64_t count) noexcept { m_cardsOnHandFirst = count; }
    void setCardsOnHandExtra(std::uint64_t count) noexcept { m_cardsOnHandExtra = count; }
    void setCardsFromHandInCombination(std::uint64_t count) noexcept { m_cardsFromHandInCombination = count; }
    void setMaxCardsToDraw(std::uint64_t count) noexcept { m_maxCardsToDraw = count; }
    void setLowerCardInDeck(std::int32_t card) noexcept { m_lowerCardInDeck = card; }
    void setHandCardsVisibility(const std::vector<bool>& visibility) { m_handCardsVisibility = visibility; }
    void setCombinationOrder(const TOrder& order) { m_combinationOrder = order; }
    void setSuitOrder(const TOrder& order) { m_suitOrder = order; }
    // Stores the count; a draw game with more than three draws gets round
    // names for each draw and its trade round.
    void setNumberOfDrawRounds(std::uint64_t count);

    // A game whose first deal gives extra cards to discard without a draw round.
    bool isDiscardGame() const noexcept;
    // 2 for a blind game with at least three table cards, else -1.
    int flopRoundIndex() const noexcept;
    // Draws still to come at a round of a draw game; 0 for other games.
    std::uint64_t drawsRemaining(std::uint32_t round) const noexcept;
    bool isDrawRound(std::uint32_t round) const noexcept;
    bool hasDrawsLeft(std::uint32_t round, bool flag) const noexcept;
    // Most seats a table of this game may have; 0 where the game sets none.
    std::uint64_t maxSeats() const noexcept;
    // 0 the full deck, 1 the deck from the six up, 2 from the seven up.
    int deckKind() const noexcept;
    std::uint64_t highCombinationSize() const noexcept;
    std::uint64_t lowCombinationSize() const noexcept;
    // The game whose rules evaluate one half of a split game.
    std::int32_t evaluationGameType(bool lowHalf) const noexcept;
    bool isAceLow(bool lowHalf) const noexcept;
    bool isDeuceToSevenLow(bool lowHalf) const noexcept;
    // Negative when card a ranks below card b, 0 when they rank alike, positive
    // above. Throws std::out_of_range when the suit order lacks a suit.
    int compareCards(int a, int b, bool lowHalf) const;
    // The same for two combination kinds; a kind missing from the order ranks 0.
    int compareCombinationKinds(std::int32_t a, std::int32_t b) const;

    // The 40 known game-type codes, in ascending order.
    static const std::vector<std::int32_t>& knownGameTypes();
    static bool isKnownGameType(std::int32_t gameType) noexcept;
    // The 18 hold'em, omaha and draw codes, which play with blinds.
    static bool isBlindGame(std::int32_t gameType) noexcept;
    // 'B', 'C', 'D', 'E', 'K', 'Q', '^'.
    static bool isDrawGame(std::int32_t gameType) noexcept;
    static bool isChinese(std::int32_t gameType) noexcept;
    static bool isHoldem(std::int32_t gameType) noexcept;
    static bool isHoldemOrOmaha(std::int32_t gameType) noexcept;
    static bool isOmaha(std::int32_t gameType) noexcept;
    static bool isFlopGame(std::int32_t gameType) noexcept;
    static bool isFlopOrPineappleGame(std::int32_t gameType) noexcept;
    // 'N', 'F', 'U', 'I', 'L', 'M'.
    static const std::vector<std::int32_t>& chineseGameTypes();
    // The suit ranks of a game: Turkish, telesina and Big2 orders, else clubs
    // to spades.
    static TOrder suitOrderOf(std::int32_t gameType);

    // Blinds and bets of stakes. Throws qal::base::ELogicError for negative
    // stakes, a low stake above the high one, the custom and teen patti codes
    // and unknown codes.
    static SBlinds blindsFromStakes(std::int32_t gameType, std::int32_t potType, std::int64_t lowStake,
                                    std::int64_t highStake);
    static SBlinds blindsFromMixedStakes(std::int32_t gameType, std::int32_t potType, std::int64_t lowStake,
                                         std::int64_t highStake, bool mixHasFixedLimit, bool tournamentStakes);
    // Stakes of blinds and bets; the inverse of blindsFromStakes.
    static SStakes stakesFromBlinds(std::int32_t gameType, std::int32_t potType, std::int64_t smallBlind,
                                    std::int64_t bigBlind, std::int64_t lowBet, std::int64_t highBet);
    static SStakes stakesFromMixedBlinds(std::int32_t gameType, std::int32_t potType, std::int64_t smallBlind,
                                         std::int64_t bigBlind, std::int64_t lowBet, std::int64_t highBet,
                                         bool mixHasFixedLimit, bool tournamentStakes);

private:
    void init(std::int32_t gameType, std::int32_t potType, std::int64_t lowStake, std::int64_t highStake,
              std::int64_t ante, double bringInRatio);
    void buildRoundNames();
    void buildManyDrawsRoundNames();

    std::int32_t m_gameType = 0;
    std::int32_t m_potType = 0;
    std::uint64_t m_minPlayersToStart = 2;
    std::int64_t m_lowBet = 0;
    std::int64_t m_highBet = 0;
    std::int64_t m_smallBlind = 0;
    std::int64_t m_bigBlind = 0;
    std::int64_t m_ante = 0;
    std::int64_t m_bringIn = 0;
    std::uint64_t m_cardsOnTable = 0;
    std::uint64_t m_cardsOnTableFirst = 0;
    std::uint64_t m_cardsOnTablePreflop = 0;
    std::uint64_t m_cardsFromTableInCombination = 0;
    std::uint64_t m_cardsOnHand = 0;
    std::uint64_t m_cardsOnHandFirst = 0;
    std::uint64_t m_cardsOnHandExtra = 0;
    std::array<std::uint64_t, 3> m_chineseRowSizes{};
    std::uint64_t m_cardsFromHandInCombination = 0;
    std::vector<bool> m_handCardsVisibility;
    bool m_roundListFlag = false;
    TRoundNames m_roundNames;
    std::uint64_t m_showdownRound = 0;
    std::uint64_t m_maxCardsToDraw = 0;
    TOrder m_combinationOrder;
    TOrder m_suitOrder;
    std::int32_t m_lowerCardInDeck = 0;
    std::int64_t m_maxBetThreshold = 0;
    std::uint64_t m_numberOfDrawRounds = 0;
};

} // namespace Vivor
