#include "config/mini/MiniConfig.h"

#include "config/common/VivorConfiguration.h"
#include "game/rules/GameParameters.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

// Queries on custom options, option lists, add-money limits, the small tables
// and the mixed and custom games.

namespace Vivor {

using qal::base::CMutexLock;
using qal::base::CStringUtf8;

namespace {

// The list-update intervals come back spread, so that many clients do not
// ask the server at the same moments.
bool isSpreadInterval(const CStringUtf8& name)
{
    return name == CMiniConfig::kTablesListUpdateInterval || name == CMiniConfig::kTournamentsListUpdateInterval ||
           name == CMiniConfig::kTournamentTablesUpdateInterval || name == CMiniConfig::kLobbyStatsUpdateInterval;
}

std::uint32_t spreadIfInterval(const CStringUtf8& name, std::int32_t value)
{
    if (!isSpreadInterval(name))
        return static_cast<std::uint32_t>(value);
    return static_cast<std::uint32_t>(addRandomJitter(value, value >= 21 ? 0.25 * value : 5.0));
}

bool isChineseGameType(std::int32_t gameType)
{
    return gameType > 0 && gameType < 128 && std::strchr("FILMNU", static_cast<char>(gameType)) != nullptr;
}

template <typename T>
bool contains(const std::vector<T>& list, const T& value)
{
    return std::find(list.begin(), list.end(), value) != list.end();
}

} // namespace

std::uint32_t nearestAllowedValue(std::uint32_t value, const std::vector<std::uint32_t>& allowed)
{
    if (allowed.empty())
        return value;
    for (std::uint32_t candidate : allowed) {
        if (candidate >= value)
            return candidate;
    }
    return allowed.back();
}

std::int32_t addRandomJitter(std::int32_t value, double extra)
{
    const double low = value;
    const double high = value + extra;
    double result = high;
    if (low < high)
        result = low + (high - low) * std::rand() / 2147483647.0;
    constexpr double kBelowHalf = 0.49999999999999994;
    return static_cast<std::int32_t>(std::signbit(result) ? result - kBelowHalf : result + kBelowHalf);
}

CStringUtf8 CMiniConfig::getStrValue(const CStringUtf8& name) const
{
    CMutexLock lock(m_mutex);
    return m_customOptions.optionValue(name);
}

std::uint32_t CMiniConfig::getUIntValue(const CStringUtf8& name, std::int32_t defaultValue) const
{
    CMutexLock lock(m_mutex);
    return spreadIfInterval(name, m_customOptions.intOptionValue(name, defaultValue));
}

std::uint32_t CMiniConfig::getUIntAttribute(const CStringUtf8& optionName, const CStringUtf8& attributeName,
                                            std::int32_t defaultValue) const
{
    CMutexLock lock(m_mutex);
    return spreadIfInterval(optionName, m_customOptions.intOptionAttribute(optionName, attributeName, defaultValue));
}

std::vector<std::uint32_t> CMiniConfig::allowedTableSizes(std::int32_t gameType) const
{
    CMutexLock lock(m_mutex);
    const std::vector<std::uint32_t>& seats = m_options.m_TableAllowedSeats;
    if (gameType == '#' || gameType == 0)
        return seats;
    const std::uint64_t maxSeats = CGameParameters(gameType).maxSeats();
    std::vector<std::uint32_t> sizes;
    for (std::uint32_t count : seats) {
        if (count <= maxSeats)
            sizes.push_back(count);
    }
    return sizes;
}

std::vector<std::int64_t> CMiniConfig::allowedStakes(std::int32_t gameType, bool practice) const
{
    CMutexLock lock(m_mutex);
    const CMiniConfigOptions& o = m_options;
    if (isChineseGameType(gameType))
        return o.m_TableAllowedChineseUnits;
    switch (gameType) {
    case 'A':
        return practice ? o.m_TableAllowedPracticeRummyPointsEntryFee : o.m_TableAllowedRummyPointsEntryFee;
    case 'V':
        return practice ? o.m_TableAllowedPracticeRummyDealsEntryFee : o.m_TableAllowedRummyDealsEntryFee;
    case 'W':
        return practice ? o.m_TableAllowedPracticeRummyPoolEntryFee : o.m_TableAllowedRummyPoolEntryFee;
    default:
        return o.m_TableAllowedLowBets;
    }
}

bool CMiniConfig::isChineseScoringMethodAllowed(std::int32_t potType) const
{
    CMutexLock lock(m_mutex);
    return contains(m_options.m_AllowedChineseScoringMethods, potType);
}

bool CMiniConfig::isGameTypeAllowedForVpip(std::int32_t gameType) const
{
    CMutexLock lock(m_mutex);
    return contains(m_options.m_TableAllowedGameTypesForVPIP, gameType);
}

std::int64_t CMiniConfig::addMoneyFrom(std::int32_t moneyType) const
{
    CMutexLock lock(m_mutex);
    return m_addMoneyLimits.hasItem(moneyType) ? m_addMoneyLimits.item(moneyType).amountFrom : 0;
}

std::int64_t CMiniConfig::addMoneyLimit(std::int32_t moneyType) const
{
    CMutexLock lock(m_mutex);
    return m_addMoneyLimits.hasItem(moneyType) ? m_addMoneyLimits.item(moneyType).amountLimit : 0;
}

std::int64_t CMiniConfig::addMoneyStep(std::int32_t moneyType) const
{
    CMutexLock lock(m_mutex);
    return m_addMoneyLimits.hasItem(moneyType) ? m_addMoneyLimits.item(moneyType).amountStep : 0;
}

std::uint32_t CMiniConfig::spinPrizeMaxMultiplier(const CStringUtf8& name) const
{
    CMutexLock lock(m_mutex);
    const auto it = m_spinPrizeTables.find(name);
    return it != m_spinPrizeTables.end() ? it->second : 0;
}

std::vector<CMiniConfig::VpipLimit> CMiniConfig::vpipLimits() const
{
    return qal::base::lockedCopy(m_mutex, m_vpipLimits);
}

bool CMiniConfig::isInVpipLimits(std::int64_t amount) const
{
    CMutexLock lock(m_mutex);
    return std::any_of(m_vpipLimits.begin(), m_vpipLimits.end(),
                       [amount](const VpipLimit& range) { return range.m_bbFrom <= amount && amount <= range.m_bbTo; });
}

bool CMiniConfig::mixedGameHasGameType(const CStringUtf8& name, const std::set<std::int32_t>& gameTypes,
                                       std::int32_t potType) const
{
    CMutexLock lock(m_mutex);
    if (common::CVivorConfiguration::instance().m_showMixedInHoldemOmahaLists)
        return m_mixedGames.containsAnyGameType(name, gameTypes, potType);
    return m_mixedGames.containsAnyGameType(name, gameTypes);
}

bool CMiniConfig::mixedGameHasAnyGameType(const CStringUtf8& name, const std::vector<std::int32_t>& gameTypes,
                                          std::int32_t potType) const
{
    return mixedGameHasGameType(name, std::set<std::int32_t>(gameTypes.begin(), gameTypes.end()), potType);
}

CCustomGamesConfig::GameInfo CMiniConfig::customGame(const CStringUtf8& name) const
{
    CMutexLock lock(m_mutex);
    return m_customGames.gameByName(name);
}

} // namespace Vivor
