#include "config/mini/MiniConfig.h"

#include "base/errors/Exception.h"
#include "base/xml/XmlElem.h"
#include "config/common/BuildSettings.h"
#include "config/common/VivorConfiguration.h"

#include <algorithm>

namespace Vivor {

using common::CVivorConfiguration;
using qal::base::CMutexLock;
using qal::base::CStringUtf8;
using qal::base::xml::CXmlElem;

namespace {

template <typename TTarget>
std::vector<TTarget> converted(const std::vector<int>& values)
{
    return std::vector<TTarget>(values.begin(), values.end());
}

} // namespace

CMiniConfig::CMiniConfig()
{
    qal::base::initRecursiveMutex(m_mutex);

    const CVivorConfiguration& configuration = CVivorConfiguration::instance();
    if (configuration.m_useHardcodedAppCaption)
        m_options.m_ClientTitle = kApplicationTitle;
    CMiniConfigOptions& o = m_options;
    if (configuration.m_useClubsParadigm) {
        o.m_TableAllowedBuyInsInBB = converted<std::uint32_t>(configuration.m_clubTableAllowedBuyInsInBb);
        o.m_TableAllowedPlayTimeSeconds = converted<std::uint32_t>(configuration.m_clubGameAllowedPlayTimeSeconds);
        o.m_TableExtendPlayTimeSeconds = converted<std::uint32_t>(configuration.m_clubGameExtendPlayTimeSeconds);
        o.m_TournamentAllowedBuyIns = converted<std::int64_t>(configuration.m_clubTournamentAllowedBuyIns);
        o.m_TournamentAllowedStartingChips = converted<std::int64_t>(configuration.m_clubTournamentAllowedChips);
        o.m_TournamentAllowedMaxPlayers = converted<std::uint32_t>(configuration.m_clubTournamentAllowedMaxPlayers);
        o.m_TournamentAllowedLevelTimeSeconds =
            converted<std::uint32_t>(configuration.m_clubTournamentAllowedLevelTimeSeconds);
        o.m_TournamentAllowedLevelsBeforeBreak =
            converted<std::uint32_t>(configuration.m_clubTournamentAllowedLevelsBeforeBreak);
    } else {
        o.m_TournamentAllowedMaxPlayers = converted<std::uint32_t>(configuration.m_tournamentAllowedMaxPlayers);
    }
    o.m_TableAllowedChineseUnits = o.m_TableAllowedLowBets;
    o.m_TournamentSnGAllowedMaxPlayers = o.m_TournamentAllowedMaxPlayers;
    o.m_TournamentAllowedPostAddonLevelTimeSeconds = o.m_TournamentAllowedLevelTimeSeconds;
}

CMiniConfig::~CMiniConfig()
{
    // A failure throws from here, which ends the process: nothing can go on
    // with a mutex in an unknown state.
    qal::base::destroyMutex(m_mutex);
}

void CMiniConfig::load(const CXmlElem& root, std::int64_t version)
{
    CMutexLock lock(m_mutex);
    CMiniConfig loaded;
    {
        CMutexLock loadedLock(loaded.m_mutex);
        loaded.readOptions(root);
        loaded.readSections(root);
        loaded.readTables(root);
        if (!loaded.m_options.m_AvatarUrl.empty() && !loaded.m_options.m_AvatarUrl.endsWith("/"))
            loaded.m_options.m_AvatarUrl += "/";
    }
    takeLoaded(loaded, version);
}

void CMiniConfig::setPrizeConfig(const CSelfHolder<CPrizeConfig>& holder, std::int64_t version)
{
    CMutexLock lock(m_mutex);
    if (holder.isSet()) {
        m_prizeConfig = holder.value();
        m_prizeConfigSet = true;
    }
    m_prizeConfigVersion = version;
}

void CMiniConfig::setLevelsConfig(const CSelfHolder<CLevelsConfig>& holder, std::int64_t version)
{
    CMutexLock lock(m_mutex);
    if (holder.isSet()) {
        m_levelsConfig = holder.value();
        m_levelsConfigSet = true;
    }
    m_levelsConfigVersion = version;
}

CMiniConfigOptions CMiniConfig::options() const
{
    return qal::base::lockedCopy(m_mutex, m_options);
}

#define VIVOR_LOCKED_COPY(Type, function, member)                                                                      \
    Type CMiniConfig::function() const                                                                                 \
    {                                                                                                                  \
        return qal::base::lockedCopy(m_mutex, member);                                                                 \
    }

VIVOR_LOCKED_COPY(CCustomOptionsConfig, customOptions, m_customOptions)
VIVOR_LOCKED_COPY(CTableCashTableConfig, tableCashTable, m_tableCashTable)
VIVOR_LOCKED_COPY(CChineseTableCashTableConfig, chineseTableCashTable, m_chineseTableCashTable)
VIVOR_LOCKED_COPY(CMixedGamesConfig, mixedGames, m_mixedGames)
VIVOR_LOCKED_COPY(CCustomGamesConfig, customGames, m_customGames)
VIVOR_LOCKED_COPY(CClubMoneyTableConfig, clubMoneyTable, m_clubMoneyTable)
VIVOR_LOCKED_COPY(CClientAddMoneyLimistConfig, addMoneyLimits, m_addMoneyLimits)
VIVOR_LOCKED_COPY(CClubTransferOptionsConfig, clubTransferOptions, m_clubTransferOptions)
VIVOR_LOCKED_COPY(CClubTableAutoResumeConfig, clubTableAutoResume, m_clubTableAutoResume)
VIVOR_LOCKED_COPY(CFixedRakeConfig, fixedRake, m_fixedRake)
VIVOR_LOCKED_COPY(CInsurancePlayersConfig, insurancePlayers, m_insurancePlayers)
VIVOR_LOCKED_COPY(CInsuranceOdds, insuranceOdds, m_insuranceOdds)
VIVOR_LOCKED_COPY(CInsuranceSliderStepsConfig, insuranceSliderSteps, m_insuranceSliderSteps)
VIVOR_LOCKED_COPY(std::vector<CMiniConfig::RateItem>, rateTable, m_rateTable)
VIVOR_LOCKED_COPY(CMiniConfig::TSpinPrizeTables, spinPrizeTables, m_spinPrizeTables)
VIVOR_LOCKED_COPY(std::vector<CStringUtf8>, reservedEndpoints, m_reservedEndpoints)
VIVOR_LOCKED_COPY(bool, filterMixedGameLikeComposingGames, m_filterMixedGameLikeComposingGames)
VIVOR_LOCKED_COPY(bool, hasPrizeConfig, m_prizeConfigSet)
VIVOR_LOCKED_COPY(CPrizeConfig, prizeConfig, m_prizeConfig)
VIVOR_LOCKED_COPY(std::int64_t, prizeConfigVersion, m_prizeConfigVersion)
VIVOR_LOCKED_COPY(bool, hasLevelsConfig, m_levelsConfigSet)
VIVOR_LOCKED_COPY(CLevelsConfig, levelsConfig, m_levelsConfig)
VIVOR_LOCKED_COPY(std::int64_t, levelsConfigVersion, m_levelsConfigVersion)
VIVOR_LOCKED_COPY(std::int64_t, version, m_version)
VIVOR_LOCKED_COPY(bool, tableWindowSwitch, m_tableWindowSwitch)
VIVOR_LOCKED_COPY(CStringUtf8, authText, m_authText)
VIVOR_LOCKED_COPY(std::int32_t, serverTimeOffset, m_serverTimeOffset)

#undef VIVOR_LOCKED_COPY

void CMiniConfig::setAuthText(const CStringUtf8& text)
{
    CMutexLock lock(m_mutex);
    m_authText = text;
}

void CMiniConfig::setServerTimeOffset(std::int32_t seconds)
{
    CMutexLock lock(m_mutex);
    m_serverTimeOffset = seconds;
}

} // namespace Vivor
