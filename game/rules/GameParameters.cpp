#include "game/rules/GameParameters.h"

#include "base/errors/Exception.h"
#include "base/format/FormatText.h"
#include "game/rules/GameTypeRules.h"
#include "protocol/text/CharCodeText.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <utility>

namespace Vivor {

using qal::base::CStringUtf8;
using namespace game_rules;

namespace {

constexpr std::int64_t kDefaultLowStake = 100;
constexpr std::int64_t kDefaultHighStake = 200;
constexpr double kDefaultBringInRatio = -1.0;
// The cards of a full deck, of which the board takes its share before the hands.
constexpr std::uint64_t kDeckSize = 52;
constexpr int kAceValue = 12;
constexpr int kDeuceValue = 0;
// An ace of an ace-low game ranks below the deuce; a deuce of Big2 above the ace.
constexpr int kLowAceValue = -2;
constexpr int kBig2DeuceValue = 14;
constexpr int kFlopRound = 2;
constexpr std::uint64_t kNamedDraws = 3;

const char* const kBlinds = "round-name.blinds";
const char* const kBringIn = "round-name.bring-in";
const char* const kAnte = "round-name.ante";
const char* const kFlop = "round-name.flop";
const char* const kTurn = "round-name.turn";
const char* const kRiver = "round-name.river";
const char* const kShowDown = "round-name.show-down";
const char* const kFinished = "round-name.finished";
const char* const kDraw = "round-name.draw";
const char* const kTradeRound = "round-name.trade-round";

[[noreturn]] void throwUnknownGameType(std::int32_t gameType)
{
    // The code as one character; a byte that is no character alone as its number.
    throw qal::base::ELogicError(qal::base::formatText("Unknown game type: %1", charCodeText(gameType)));
}

const SGameTypeRules& rulesOf(std::int32_t gameType)
{
    const SGameTypeRules* rules = findGameTypeRules(gameType);
    if (rules == nullptr)
        throwUnknownGameType(gameType);
    return *rules;
}

bool isScoringPotType(std::int32_t potType) noexcept
{
    return potType == pot_type::kScoring16 || potType == pot_type::kScoring24 || potType == pot_type::kScoring26;
}

bool isPotOrNoLimit(std::int32_t potType) noexcept
{
    return potType == pot_type::kPotLimit || potType == pot_type::kNoLimit;
}

bool isOneOf(std::int32_t code, const char* codes) noexcept
{
    for (const char* p = codes; *p != '\0'; ++p) {
        if (code == static_cast<unsigned char>(*p))
            return true;
    }
    return false;
}

EFamily familyOf(std::int32_t gameType) noexcept
{
    const SGameTypeRules* rules = findGameTypeRules(gameType);
    return rules != nullptr ? rules->family : EFamily::Custom;
}

bool isStudTelesinaOrChinese(std::int32_t gameType) noexcept
{
    const EFamily family = familyOf(gameType);
    return family == EFamily::Stud || family == EFamily::Telesina || family == EFamily::Chinese;
}

// value x factor, held at the limits of an amount instead of overflowing:
// stakes come from the server and the configuration.
std::int64_t scaled(std::int64_t value, std::int64_t factor) noexcept
{
    std::int64_t product = 0;
    if (__builtin_mul_overflow(value, factor, &product)) {
        return (value < 0) == (factor < 0) ? std::numeric_limits<std::int64_t>::max()
                                           : std::numeric_limits<std::int64_t>::min();
    }
    return product;
}

// The stakes a mixed table's game is played at (see initForMixedGame).
void convertMixedStakes(std::int32_t gameType, std::int32_t potType, bool mixHasFixedLimit, bool tournamentStakes,
                        std::int64_t& lowStake, std::int64_t& highStake)
{
    if (tournamentStakes) {
        if (potType == pot_type::kFixedLimit) {
            lowStake = scaled(lowStake, 2);
            highStake = scaled(highStake, 2);
        } else if (isPotOrNoLimit(potType)) {
            lowStake /= 2;
            highStake /= 2;
        }
    } else if (mixHasFixedLimit && CGameParameters::isBlindGame(gameType) && isPotOrNoLimit(potType)) {
        lowStake /= 4;
        highStake /= 4;
    }
}

// The value of u x ratio truncated toward zero, kept within the range of an amount.
std::int64_t truncatedProduct(std::int64_t unit, double ratio) noexcept
{
    const double product = static_cast<double>(unit) * ratio;
    constexpr double kLimit = static_cast<double>(std::numeric_limits<std::int64_t>::max());
    if (product >= kLimit)
        return std::numeric_limits<std::int64_t>::max();
    if (product <= -kLimit)
        return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(product);
}

const CGameParameters::TOrder& kindOrder(EKindOrder order)
{
    using namespace combination_kind;
    static const CGameParameters::TOrder kNumeric;
    static const CGameParameters::TOrder kSixPlus{
        {kNone, 0}, {kPair, 1}, {kTwoPair, 2}, {kStraight, 3}, {kThreeOfAKind, 4},
        {kFullHouse, 5}, {kFlush, 6}, {kFourOfAKind, 7}, {kStraightFlush, 8}, {kRoyalFlush, 9}};
    static const CGameParameters::TOrder kFlushOverFullHouse{
        {kNone, 0}, {kPair, 1}, {kTwoPair, 2}, {kThreeOfAKind, 3}, {kStraight, 4},
        {kFullHouse, 5}, {kFlush, 6}, {kFourOfAKind, 7}, {kStraightFlush, 8}, {kRoyalFlush, 9}};
    static const CGameParameters::TOrder kTeenPatti{{kNone, 0},     {kPair, 1},          {kFlush, 2},
                                                    {kStraight, 3}, {kStraightFlush, 4}, {kThreeOfAKind, 5}};
    switch (order) {
    case EKindOrder::SixPlus:
        return kSixPlus;
    case EKindOrder::FlushOverFullHouse:
        return kFlushOverFullHouse;
    case EKindOrder::TeenPatti:
        return kTeenPatti;
    case EKindOrder::Numeric:
        break;
    }
    return kNumeric;
}

// Suits: 0 clubs, 1 diamonds, 2 hearts, 3 spades.
const CGameParameters::TOrder& builtInSuitOrder(ESuitOrder order)
{
    static const CGameParameters::TOrder kPlain{{0, 0}, {1, 1}, {2, 2}, {3, 3}};
    static const CGameParameters::TOrder kTurkish{{0, 0}, {1, 1}, {3, 2}, {2, 3}};
    static const CGameParameters::TOrder kTelesina{{3, 0}, {0, 1}, {1, 2}, {2, 3}};
    static const CGameParameters::TOrder kBig2{{1, 0}, {0, 1}, {2, 2}, {3, 3}};
    switch (order) {
    case ESuitOrder::Turkish:
        return kTurkish;
    case ESuitOrder::Telesina:
        return kTelesina;
    case ESuitOrder::Big2:
        return kBig2;
    case ESuitOrder::None:
        break;
    }
    return kPlain;
}

} // namespace

CGameParameters::CGameParameters(std::int32_t gameType)
    : CGameParameters(gameType, pot_type::kFixedLimit, kDefaultLowStake, kDefaultHighStake)
{
}

CGameParameters::CGameParameters(std::int32_t gameType, std::int32_t potType)
    : CGameParameters(gameType, potType, kDefaultLowStake, kDefaultHighStake)
{
}

CGameParameters::CGameParameters(std::int32_t gameType, std::int32_t potType, std::int64_t stake)
    : CGameParameters(gameType, potType, stake, scaled(stake, 2))
{
}

CGameParameters::CGameParameters(std::int32_t gameType, std::int32_t potType, std::int64_t lowStake,
                                 std::int64_t highStake, std::int64_t ante, double bringInRatio)
{
    init(gameType, potType, lowStake, highStake, ante, bringInRatio);
}

void CGameParameters::init(std::int32_t gameType, std::int32_t potType, std::int64_t lowStake,
                           std::int64_t highStake, std::int64_t ante, double bringInRatio)
{
    if (lowStake < 0)
        throw qal::base::ELogicError("Not positive small blind");
    if (highStake < lowStake)
        throw qal::base::ELogicError("Small blind is greater than big blind");
    m_gameType = gameType;
    m_potType = potType;
    const SGameTypeRules& rules = rulesOf(gameType);

    m_minPlayersToStart = 2;
    m_smallBlind = m_bigBlind = m_ante = m_bringIn = 0;

    // The bet unit from which stud and telesina derive their ante and bring-in.
    std::int64_t unit = 0;
    if (potType == pot_type::kFixedLimit) {
        m_lowBet = highStake / 2;
        m_highBet = highStake;
        m_smallBlind = lowStake / 2;
        m_bigBlind = highStake / 2;
        if (highStake <= 1)
            m_lowBet = m_bigBlind = 1;
        if (lowStake <= 1)
            m_smallBlind = 1;
        unit = m_lowBet;
    } else if (isScoringPotType(potType)) {
        m_lowBet = m_highBet = lowStake;
        unit = lowStake;
    } else {
        m_smallBlind = lowStake;
        m_bigBlind = highStake;
        m_lowBet = m_highBet = highStake;
        unit = highStake;
    }

    switch (rules.family) {
    case EFamily::Board:
    case EFamily::Draw:
        m_ante = ante > 0 ? ante : 0;
        m_bringIn = 0;
        break;
    case EFamily::Stud:
    case EFamily::Telesina:
        m_smallBlind = m_bigBlind = 0;
        m_ante = ante >= 1 ? ante : unit / 5;
        if (m_ante == 0)
            m_ante = 1;
        m_bringIn = bringInRatio >= 0.0 ? truncatedProduct(unit, bringInRatio) : unit / 2;
        if (m_bringIn == 0)
            m_bringIn = 1;
        break;
    case EFamily::Chinese:
        m_smallBlind = m_bigBlind = m_ante = m_bringIn = 0;
        break;
    case EFamily::Rummy:
    case EFamily::CallBreak:
    case EFamily::Big2:
        m_smallBlind = m_bigBlind = m_lowBet = m_highBet = lowStake;
        m_ante = m_bringIn = 0;
        break;
    case EFamily::TeenPatti:
        m_smallBlind = lowStake;
        m_bigBlind = highStake;
        m_ante = ante > 0 ? ante : 0;
        m_bringIn = 0;
        break;
    case EFamily::Custom:
    case EFamily::Mixed:
        m_smallBlind = m_bigBlind = m_ante = m_bringIn = 0;
        break;
    }

    m_cardsOnTable = rules.table[0];
    m_cardsOnTableFirst = rules.table[1];
    m_cardsOnTablePreflop = rules.table[2];
    m_cardsFromTableInCombination = rules.table[3];
    m_cardsOnHand = rules.hand[0];
    m_cardsOnHandFirst = rules.hand[1];
    m_cardsOnHandExtra = rules.hand[2];
    m_cardsFromHandInCombination = rules.hand[3];
    m_handCardsVisibility.clear();
    for (const char* p = rules.visibility; *p != '\0'; ++p)
        m_handCardsVisibility.push_back(*p == 'u');
    m_maxCardsToDraw = rules.maxCardsToDraw;
    m_numberOfDrawRounds = rules.numberOfDrawRounds;
    m_lowerCardInDeck = rules.lowerCardInDeck;
    m_minPlayersToStart = rules.minPlayersToStart;
    m_combinationOrder = kindOrder(rules.kindOrder);
    if (rules.suitOrder == ESuitOrder::None)
        m_suitOrder.clear();
    else
        m_suitOrder = builtInSuitOrder(rules.suitOrder);
    if (rules.family == EFamily::Chinese)
        m_chineseRowSizes = {3, 5, 5};
    else
        m_chineseRowSizes = {0, 0, 0};

    buildRoundNames();
}

void CGameParameters::buildRoundNames()
{
    const SGameTypeRules& rules = rulesOf(m_gameType);
    m_roundNames.clear();
    m_roundListFlag = true;
    switch (rules.rounds) {
    case ERounds::None:
        m_roundListFlag = false;
        m_showdownRound = 0;
        return;
    case ERounds::Rummy:
        m_showdownRound = 0;
        return;
    case ERounds::Board:
        m_roundNames = {kBlinds, kBringIn, kFlop, kTurn, kRiver, kShowDown, kFinished};
        m_showdownRound = 5;
        return;
    case ERounds::ThreeDraws:
        m_roundNames = {kBlinds, kBringIn,
                        "round-name.draw1", kFlop,
                        "round-name.draw2", kTurn,
                        "round-name.draw3", kRiver,
                        kShowDown, kFinished};
        m_showdownRound = 8;
        return;
    case ERounds::OneDraw:
        m_roundNames = {kBlinds, kBringIn, "round-name.draw1", kRiver, kShowDown, kFinished};
        m_showdownRound = 4;
        return;
    case ERounds::Stud:
        m_roundNames = {kAnte,
                        kBringIn,
                        "round-name.fourth-street",
                        "round-name.fifth-street",
                        "round-name.sixth-street",
                        "round-name.seventh-street",
                        kShowDown,
                        kFinished};
        m_roundListFlag = false;
        m_showdownRound = 6;
        return;
    case ERounds::Telesina:
        m_roundNames = {kAnte,
                        kFlop,
                        "round-name.third-street",
                        "round-name.fourth-street",
                        "round-name.fifth-street",
                        kShowDown,
                        kFinished};
        // One past the show-down's own position: the server counts telesina
        // rounds this way.
        m_showdownRound = 6;
        return;
    case ERounds::ChineseTurns:
        m_roundNames.assign(rules.chineseTurns, CStringUtf8(kTurn));
        m_roundNames.emplace_back(kShowDown);
        m_roundNames.emplace_back(kFinished);
        m_showdownRound = rules.chineseTurns;
        return;
    }
}

void CGameParameters::buildManyDrawsRoundNames()
{
    static const char* const kStreets[kNamedDraws] = {kFlop, kTurn, kRiver};
    m_roundNames.clear();
    m_roundNames.emplace_back(kBlinds);
    m_roundNames.emplace_back(kBringIn);
    for (std::uint64_t draw = 1; draw <= m_numberOfDrawRounds; ++draw) {
        m_roundNames.push_back(concat(CStringUtf8(kDraw), CStringUtf8::fromUInt64(draw)));
        if (draw <= kNamedDraws)
            m_roundNames.emplace_back(kStreets[draw - 1]);
        else
            m_roundNames.push_back(concat(CStringUtf8(kTradeRound), CStringUtf8::fromUInt64(draw - kNamedDraws)));
    }
    m_showdownRound = m_roundNames.size();
    m_roundNames.emplace_back(kShowDown);
    m_roundNames.emplace_back(kFinished);
}

void CGameParameters::initForMixedGame(std::int32_t gameType, std::int32_t potType, std::int64_t lowStake,
                                       std::int64_t highStake, std::int64_t ante, bool mixHasFixedLimit,
                                       bool tournamentStakes, std::int64_t maxBetThreshold, bool thresholdInStakes)
{
    std::int64_t low = lowStake;
    std::int64_t high = highStake;
    convertMixedStakes(gameType, potType, mixHasFixedLimit, tournamentStakes, low, high);

    CGameParameters rebuilt(*this);
    rebuilt.init(gameType, potType, low, high, ante, kDefaultBringInRatio);
    rebuilt.m_maxBetThreshold = scaled(maxBetThreshold, thresholdInStakes ? highStake : 1);
    *this = std::move(rebuilt);
}

void CGameParameters::setNumberOfDrawRounds(std::uint64_t count)
{
    m_numberOfDrawRounds = count;
    if (isDrawGame(m_gameType) && count > kNamedDraws)
        buildManyDrawsRoundNames();
}

bool CGameParameters::isDiscardGame() const noexcept
{
    return m_numberOfDrawRounds == 0 && m_cardsOnHandExtra != 0 && m_maxCardsToDraw != 0 &&
        m_cardsOnHandFirst > m_cardsOnHand;
}

int CGameParameters::flopRoundIndex() const noexcept
{
    return isBlindGame(m_gameType) && m_cardsOnTable >= 3 ? kFlopRound : -1;
}

std::uint64_t CGameParameters::drawsRemaining(std::uint32_t round) const noexcept
{
    if (!isDrawGame(m_gameType))
        return 0;
    const std::uint64_t drawsDone = (std::max<std::uint32_t>(round, 2) - 1) / 2;
    return m_numberOfDrawRounds > drawsDone ? m_numberOfDrawRounds - drawsDone : 0;
}

bool CGameParameters::isDrawRound(std::uint32_t round) const noexcept
{
    return isDrawGame(m_gameType) && round % 2 == 0 && round >= 2 && round <= 2 * m_numberOfDrawRounds;
}

bool CGameParameters::hasDrawsLeft(std::uint32_t round, bool flag) const noexcept
{
    if (!flag || !isDrawGame(m_gameType))
        return false;
    const std::uint64_t drawsDone = (std::max<std::uint32_t>(round, 2) - 1) / 2;
    return m_numberOfDrawRounds > drawsDone;
}

std::uint64_t CGameParameters::maxSeats() const noexcept
{
    const SGameTypeRules* rules = findGameTypeRules(m_gameType);
    if (rules == nullptr)
        return 0;
    if (!rules->seatsFromDeck)
        return rules->maxSeats;
    // A custom game may have overridden the counts: no hand cards, or a board
    // that takes the whole deck, leaves no seat to compute.
    if (m_cardsOnHandFirst == 0 || m_cardsOnTable >= kDeckSize)
        return 0;
    return (kDeckSize - m_cardsOnTable) / m_cardsOnHandFirst;
}

int CGameParameters::deckKind() const noexcept
{
    const SGameTypeRules* rules = findGameTypeRules(m_gameType);
    return rules != nullptr ? rules->deckKind : 0;
}

std::uint64_t CGameParameters::highCombinationSize() const noexcept
{
    if (m_gameType == game_type::kTeenPatti)
        return 3;
    if (isOneOf(m_gameType, "BCE"))
        return 4;
    return 5;
}

std::uint64_t CGameParameters::lowCombinationSize() const noexcept
{
    return isOneOf(m_gameType, "CEGPT]") ? 5 : 0;
}

std::int32_t CGameParameters::evaluationGameType(bool lowHalf) const noexcept
{
    if (m_gameType == 'C')
        return lowHalf ? 'R' : 'B';
    if (m_gameType == 'E')
        return lowHalf ? 'D' : 'B';
    return m_gameType;
}

bool CGameParameters::isAceLow(bool lowHalf) const noexcept
{
    return isOneOf(m_gameType, "BCR") || (lowHalf && isOneOf(m_gameType, "GPT]"));
}

bool CGameParameters::isDeuceToSevenLow(bool lowHalf) const noexcept
{
    if (m_gameType == 'D' || m_gameType == '^')
        return true;
    return m_gameType == 'E' && lowHalf;
}

int CGameParameters::compareCards(int a, int b, bool lowHalf) const
{
    if (a == b)
        return 0;
    const bool aceLow = isAceLow(lowHalf);
    const bool big2 = m_gameType == game_type::kBig2 || m_gameType == game_type::kBig2Pool;
    const auto rankedValue = [&](int card) {
        const int value = card >> 2;
        if (aceLow && value == kAceValue)
            return kLowAceValue;
        if (big2 && value == kDeuceValue)
            return kBig2DeuceValue;
        return value;
    };
    const int valueA = rankedValue(a);
    const int valueB = rankedValue(b);
    if (valueA != valueB)
        return valueA - valueB;
    if (m_suitOrder.empty())
        return 0;
    const auto suitRank = [&](int card) {
        const auto it = m_suitOrder.find(card & 3);
        // The same error on every standard library.
        if (it == m_suitOrder.end())
            throw std::out_of_range("unordered_map::at: key not found");
        return it->second;
    };
    return suitRank(a) - suitRank(b);
}

int CGameParameters::compareCombinationKinds(std::int32_t a, std::int32_t b) const
{
    if (a == b)
        return 0;
    if (m_combinationOrder.empty())
        return a - b;
    const auto rank = [&](std::int32_t kind) {
        const auto it = m_combinationOrder.find(kind);
        return it != m_combinationOrder.end() ? it->second : 0;
    };
    return rank(a) - rank(b);
}

const std::vector<std::int32_t>& CGameParameters::knownGameTypes()
{
    static const std::vector<std::int32_t> codes = [] {
        std::vector<std::int32_t> list;
        for (const SGameTypeRules* row = gameTypeRulesBegin(); row != gameTypeRulesEnd(); ++row)
            list.push_back(row->code);
        return list;
    }();
    return codes;
}

bool CGameParameters::isKnownGameType(std::int32_t gameType) noexcept
{
    return findGameTypeRules(gameType) != nullptr;
}

bool CGameParameters::isBlindGame(std::int32_t gameType) noexcept
{
    const SGameTypeRules* rules = findGameTypeRules(gameType);
    return rules != nullptr && isBlindFamily(rules->family);
}

bool CGameParameters::isDrawGame(std::int32_t gameType) noexcept
{
    const SGameTypeRules* rules = findGameTypeRules(gameType);
    return rules != nullptr && rules->family == EFamily::Draw;
}

bool CGameParameters::isChinese(std::int32_t gameType) noexcept
{
    return isOneOf(gameType, "FILMNU");
}

bool CGameParameters::isHoldem(std::int32_t gameType) noexcept
{
    return isOneOf(gameType, "6HZ");
}

bool CGameParameters::isHoldemOrOmaha(std::int32_t gameType) noexcept
{
    return gameType == 'H' || gameType == 'O';
}

bool CGameParameters::isOmaha(std::int32_t gameType) noexcept
{
    return isOneOf(gameType, "GOPX[]");
}

bool CGameParameters::isFlopGame(std::int32_t gameType) noexcept
{
    return isOneOf(gameType, "6GHOPXYZ[]");
}

bool CGameParameters::isFlopOrPineappleGame(std::int32_t gameType) noexcept
{
    return isFlopGame(gameType) || gameType == 'J';
}

const std::vector<std::int32_t>& CGameParameters::chineseGameTypes()
{
    static const std::vector<std::int32_t> codes{'N', 'F', 'U', 'I', 'L', 'M'};
    return codes;
}

CGameParameters::TOrder CGameParameters::suitOrderOf(std::int32_t gameType)
{
    const SGameTypeRules* rules = findGameTypeRules(gameType);
    return builtInSuitOrder(rules != nullptr ? rules->suitOrder : ESuitOrder::None);
}

CGameParameters::SBlinds CGameParameters::blindsFromStakes(std::int32_t gameType, std::int32_t potType,
                                                           std::int64_t lowStake, std::int64_t highStake)
{
    if (lowStake < 0)
        throw qal::base::ELogicError("Not positive lowStake");
    if (highStake < lowStake)
        throw qal::base::ELogicError("LowStake is greater than highStake");
    if (gameType == game_type::kCustom || gameType == game_type::kTeenPatti || !isKnownGameType(gameType))
        throwUnknownGameType(gameType);

    SBlinds blinds;
    if (potType == pot_type::kFixedLimit) {
        blinds.lowBet = highStake / 2;
        blinds.highBet = highStake;
        blinds.smallBlind = lowStake / 2;
        blinds.bigBlind = highStake / 2;
        for (std::int64_t* amount : {&blinds.lowBet, &blinds.smallBlind, &blinds.bigBlind}) {
            if (*amount == 0)
                *amount = 1;
        }
    } else if (isScoringPotType(potType)) {
        blinds.lowBet = blinds.highBet = lowStake;
    } else {
        blinds.smallBlind = lowStake;
        blinds.bigBlind = highStake;
        blinds.lowBet = blinds.highBet = highStake;
    }

    const EFamily family = familyOf(gameType);
    if (isStudTelesinaOrChinese(gameType)) {
        blinds.smallBlind = blinds.bigBlind = 0;
    } else if (family == EFamily::Rummy || family == EFamily::CallBreak) {
        blinds.smallBlind = blinds.bigBlind = blinds.lowBet = blinds.highBet = lowStake;
    }
    return blinds;
}

CGameParameters::SBlinds CGameParameters::blindsFromMixedStakes(std::int32_t gameType, std::int32_t potType,
                                                                std::int64_t lowStake, std::int64_t highStake,
                                                                bool mixHasFixedLimit, bool tournamentStakes)
{
    convertMixedStakes(gameType, potType, mixHasFixedLimit, tournamentStakes, lowStake, highStake);
    return blindsFromStakes(gameType, potType, lowStake, highStake);
}

CGameParameters::SStakes CGameParameters::stakesFromBlinds(std::int32_t gameType, std::int32_t potType,
                                                           std::int64_t smallBlind, std::int64_t bigBlind,
                                                           std::int64_t lowBet, std::int64_t highBet)
{
    if (smallBlind < 0)
        throw qal::base::ELogicError("Not positive smallBlind");
    if (bigBlind < smallBlind)
        throw qal::base::ELogicError("SmallBlind is greater than bigBlind");
    if (lowBet < 0)
        throw qal::base::ELogicError("Not positive lowBet");
    if (highBet < lowBet)
        throw qal::base::ELogicError("LowBet is greater than highBet");
    if (gameType == game_type::kCustom || gameType == game_type::kTeenPatti || !isKnownGameType(gameType))
        throwUnknownGameType(gameType);

    SStakes stakes;
    if (isScoringPotType(potType)) {
        stakes.lowStake = lowBet;
        stakes.highStake = scaled(lowBet, 2);
    } else if (smallBlind != 0) {
        const std::int64_t factor = potType == pot_type::kFixedLimit ? 2 : 1;
        stakes.lowStake = scaled(smallBlind, factor);
        stakes.highStake = scaled(bigBlind, factor);
    } else if (highBet > 0) {
        stakes.lowStake = std::max<std::int64_t>(highBet / 2, 1);
        stakes.highStake = highBet;
    }

    const EFamily family = familyOf(gameType);
    if (family == EFamily::Rummy || family == EFamily::CallBreak) {
        const std::int64_t stake = smallBlind != 0 ? smallBlind : lowBet;
        if (stake != 0) {
            stakes.lowStake = stake;
            stakes.highStake = scaled(stake, 2);
        }
    }
    return stakes;
}

CGameParameters::SStakes CGameParameters::stakesFromMixedBlinds(std::int32_t gameType, std::int32_t potType,
                                                                std::int64_t smallBlind, std::int64_t bigBlind,
                                                                std::int64_t lowBet, std::int64_t highBet,
                                                                bool mixHasFixedLimit, bool tournamentStakes)
{
    if (isStudTelesinaOrChinese(gameType))
        smallBlind = bigBlind = 0;
    SStakes stakes = stakesFromBlinds(gameType, potType, smallBlind, bigBlind, lowBet, highBet);
    if (tournamentStakes) {
        if (potType == pot_type::kFixedLimit) {
            stakes.lowStake /= 2;
            stakes.highStake /= 2;
        } else if (isPotOrNoLimit(potType)) {
            stakes.lowStake = scaled(stakes.lowStake, 2);
            stakes.highStake = scaled(stakes.highStake, 2);
        }
    } else if (mixHasFixedLimit && isBlindGame(gameType) && isPotOrNoLimit(potType)) {
        stakes.lowStake = scaled(stakes.lowStake, 4);
        stakes.highStake = scaled(stakes.highStake, 4);
    }
    return stakes;
}

} // namespace Vivor
