#include "game/combinations/CombinationRules.h"

#include "game/combinations/HandRankTables.h"

#include <cstring>
#include <map>
#include <stdexcept>

namespace Vivor {

namespace {

bool isOneOf(std::int32_t code, const char* codes) noexcept
{
    return code > 0 && code < 128 && std::strchr(codes, static_cast<char>(code)) != nullptr;
}

constexpr int kLowAceValue = -2;
constexpr int kBig2DeuceValue = 14;

} // namespace

CCombinationRules::CCombinationRules(const CGameParameters& params)
    : m_params(params), m_gameType(params.gameType())
{
    for (int half = 0; half < 2; ++half) {
        const bool low = half == 1;
        m_evaluationType[half] = params.evaluationGameType(low);
        m_aceLow[half] = params.isAceLow(low);
        m_deuceToSevenLow[half] = params.isDeuceToSevenLow(low);
    }
    m_size[0] = static_cast<std::size_t>(params.highCombinationSize());
    m_size[1] = static_cast<std::size_t>(params.lowCombinationSize());
    m_lowball = isOneOf(m_gameType, "BCDER^");
    m_big2 = m_gameType == game_type::kBig2 || m_gameType == game_type::kBig2Pool;
    m_teenPatti = m_gameType == game_type::kTeenPatti;
    m_lowerValue = cards::valueOf(params.lowerCardInDeck());
    for (const auto& [suit, rank] : params.suitOrder()) {
        if (suit >= 0 && suit < 4) {
            m_suitRank[suit] = rank;
            m_suitKnown[suit] = true;
        }
    }
    for (int kind = 0; kind < 10; ++kind)
        m_highKindRanks[static_cast<std::size_t>(kind)] = params.compareCombinationKinds(kind, 0);

    bool ranksApart = true;
    for (std::size_t kind = 0; kind < m_highKindRanks.size(); ++kind) {
        std::uint32_t below = 0;
        for (std::size_t other = 0; other < m_highKindRanks.size(); ++other) {
            if (other != kind && m_highKindRanks[other] == m_highKindRanks[kind])
                ranksApart = false;
            below += m_highKindRanks[other] < m_highKindRanks[kind] ? 1u : 0u;
        }
        m_plainKindPlaces[kind] = below;
    }
    m_plainHigh = ranksApart && !m_lowball && !m_big2 && !m_teenPatti && !hasSuitOrder() && !m_aceLow[0] &&
                  !m_deuceToSevenLow[0] && m_size[0] == 5;

    // The low kinds, no low first.
    const std::int32_t lowKinds[5] = {0, -1, -2, -3, -4};
    bool lowRanksApart = true;
    for (std::size_t kind = 0; kind < 5; ++kind) {
        std::uint32_t below = 0;
        for (std::size_t other = 0; other < 5; ++other) {
            const int order = params.compareCombinationKinds(lowKinds[kind], lowKinds[other]);
            if (other != kind && order == 0)
                lowRanksApart = false;
            below += order > 0 ? 1u : 0u;
        }
        m_lowKindPlaces[kind] = below;
    }
    m_eightOrBetterLow = lowRanksApart && !m_lowball && !m_big2 && !m_teenPatti && !hasSuitOrder() &&
                         m_aceLow[1] && !m_deuceToSevenLow[1] && m_size[1] == 5;
    m_highRankTables = CHandRankTables::forHighHalf(*this);
    m_lowRankTables = CHandRankTables::forLowHalf(*this);
}

CCombinationRules::TShared CCombinationRules::share(const CGameParameters& params)
{
    return std::make_shared<const CCombinationRules>(params);
}

CCombinationRules::TShared CCombinationRules::defaults(std::int32_t gameType)
{
    // Built on first use and only read afterwards.
    static const std::map<std::int32_t, TShared> known = [] {
        std::map<std::int32_t, TShared> rules;
        for (std::int32_t code : CGameParameters::knownGameTypes()) {
            try {
                rules.emplace(code, share(CGameParameters(code)));
            } catch (const std::exception&) {
                // A code whose rules need more than the game type (the custom
                // games) is built on demand and fails there.
            }
        }
        return rules;
    }();
    const auto it = known.find(gameType);
    if (it != known.end())
        return it->second;
    return share(CGameParameters(gameType));
}

int CCombinationRules::effectiveValue(int card, bool lowHalf) const noexcept
{
    const int value = cards::valueOf(card);
    if (m_big2 && value == cards::kDeuceValue)
        return kBig2DeuceValue;
    if (value == cards::kAceValue && isAceLow(lowHalf))
        return kLowAceValue;
    return value;
}

int CCombinationRules::compareCards(int a, int b, bool lowHalf) const
{
    if (a == b)
        return 0;
    // Same ranking as CGameParameters::compareCards: an ace is low before a
    // deuce is high, which only matters to rules that have both (none).
    const auto ranked = [&](int card) {
        const int value = cards::valueOf(card);
        if (isAceLow(lowHalf) && value == cards::kAceValue)
            return kLowAceValue;
        if (m_big2 && value == cards::kDeuceValue)
            return kBig2DeuceValue;
        return value;
    };
    const int valueA = ranked(a);
    const int valueB = ranked(b);
    if (valueA != valueB)
        return valueA - valueB;
    if (!hasSuitOrder())
        return 0;
    return suitRank(a) - suitRank(b);
}

int CCombinationRules::suitRank(int card) const
{
    const int suit = cards::suitOf(card);
    if (!m_suitKnown[suit])
        throw std::out_of_range("unordered_map::at: key not found");
    return m_suitRank[suit];
}

bool CCombinationRules::sameSuitOrder(const CCombinationRules& other) const
{
    return this == &other || m_params.suitOrder() == other.m_params.suitOrder();
}

int CCombinationRules::compareKinds(std::int32_t a, std::int32_t b) const
{
    return m_params.compareCombinationKinds(a, b);
}

bool CCombinationRules::sameKindOrder(const CCombinationRules& other) const
{
    return this == &other || m_params.combinationOrder() == other.m_params.combinationOrder();
}

} // namespace Vivor
