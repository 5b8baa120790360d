#pragma once

// The client's copy of the operator settings the lobby server sends after
// login (the "miniConfigXML" document of "ConfigureClient"): typed options,
// custom options, configuration sections, HTTP endpoint groups and three small
// tables, plus what the server sends beside the document (prize and levels
// configurations, the session's "auth" text, the server clock offset).
//
// A load is all-or-nothing: the document is read into a fresh object, which
// starts from the built-in defaults, and copied over the live one only when
// every required part was read. A recursive mutex guards every member; readers
// use the queries or take copies under it.

#include "base/strings/StringUtf8.h"
#include "base/system/Mutex.h"
#include "config/mini/MiniConfigOptions.h"
#include "config/sections/ClientAddMoneyLimistConfig.h"
#include "config/sections/ClubMoneyTableConfig.h"
#include "config/sections/ClubTableAutoResumeConfig.h"
#include "config/sections/ClubTransferOptionsConfig.h"
#include "config/sections/CustomGamesConfig.h"
#include "config/sections/CustomOptionsConfig.h"
#include "config/sections/FixedRakeConfig.h"
#include "config/sections/InsuranceOdds.h"
#include "config/sections/InsurancePlayersConfig.h"
#include "config/sections/InsuranceSliderStepsConfig.h"
#include "config/sections/MixedGamesConfig.h"
#include "config/sections/TableCashTableConfig.h"
#include "protocol/fields/SelfHolder.h"
#include "protocol/records/LevelsConfig.h"
#include "protocol/records/PrizeConfig.h"

#include <QUrl>

#include <pthread.h>

#include <cstdint>
#include <map>
#include <set>
#include <utility>
#include <vector>

namespace qal::base::xml {
class CXmlElem;
}

namespace Vivor {

class CMiniConfig
{
public:
    struct RateItem
    {
        std::uint32_t m_level = 0;
        std::int64_t m_amountFrom = 0;
        qal::base::CStringUtf8 m_name;
    };

    struct VpipLimit
    {
        qal::base::CStringUtf8 m_name;
        std::int64_t m_bbFrom = 0;
        std::int64_t m_bbTo = 0;
    };

    struct HttpEndpoint
    {
        bool m_checked = false;
        bool m_available = false;
        qal::base::CStringUtf8 m_url;
        qal::base::CStringUtf8 m_pingUrl;
    };

    struct HttpEndpointGroup
    {
        qal::base::CStringUtf8 m_type;
        std::vector<HttpEndpoint> m_endpoints;
    };

    // (URL, ping URL).
    using TUrlPair = std::pair<qal::base::CStringUtf8, qal::base::CStringUtf8>;
    using TSpinPrizeTables = std::map<qal::base::CStringUtf8, std::uint32_t>;

    // The names of the custom options read as list-update intervals.
    static constexpr const char* kTablesListUpdateInterval = "TablesListUpdateInterval";
    static constexpr const char* kTournamentsListUpdateInterval = "TournamentsListUpdateInterval";
    static constexpr const char* kTournamentTablesUpdateInterval = "TournamentTablesUpdateInterval";
    static constexpr const char* kLobbyStatsUpdateInterval = "LobbyStatsUpdateInterval";
    static constexpr const char* kClubMembersListUpdateInterval = "ClubMembersListUpdateInterval";

    // The built-in defaults, some taken from the client configuration object,
    // which must be filled before.
    CMiniConfig();
    ~CMiniConfig();
    CMiniConfig(const CMiniConfig&) = delete;
    CMiniConfig& operator=(const CMiniConfig&) = delete;

    // Reads a document; on any exception the object is exactly as before.
    void load(const qal::base::xml::CXmlElem& root, std::int64_t version);

    // The record when the message's holder is set; the version in any case.
    void setPrizeConfig(const CSelfHolder<CPrizeConfig>& holder, std::int64_t version);
    void setLevelsConfig(const CSelfHolder<CLevelsConfig>& holder, std::int64_t version);

    // The mutex that guards every member, for qal::base::lockedCopy.
    pthread_mutex_t& mutex() const { return m_mutex; }

    // Copies taken under the mutex.
    CMiniConfigOptions options() const;
    template <typename T>
    T option(T CMiniConfigOptions::*member) const;

    CCustomOptionsConfig customOptions() const;
    CTableCashTableConfig tableCashTable() const;
    CChineseTableCashTableConfig chineseTableCashTable() const;
    CMixedGamesConfig mixedGames() const;
    CCustomGamesConfig customGames() const;
    CClubMoneyTableConfig clubMoneyTable() const;
    CClientAddMoneyLimistConfig addMoneyLimits() const;
    CClubTransferOptionsConfig clubTransferOptions() const;
    CClubTableAutoResumeConfig clubTableAutoResume() const;
    CFixedRakeConfig fixedRake() const;
    CInsurancePlayersConfig insurancePlayers() const;
    CInsuranceOdds insuranceOdds() const;
    CInsuranceSliderStepsConfig insuranceSliderSteps() const;
    std::vector<RateItem> rateTable() const;
    TSpinPrizeTables spinPrizeTables() const;
    std::vector<qal::base::CStringUtf8> reservedEndpoints() const;
    bool filterMixedGameLikeComposingGames() const;
    bool hasPrizeConfig() const;
    CPrizeConfig prizeConfig() const;
    std::int64_t prizeConfigVersion() const;
    bool hasLevelsConfig() const;
    CLevelsConfig levelsConfig() const;
    std::int64_t levelsConfigVersion() const;
    std::int64_t version() const;
    bool tableWindowSwitch() const;

    qal::base::CStringUtf8 authText() const;
    void setAuthText(const qal::base::CStringUtf8& text);
    std::int32_t serverTimeOffset() const;
    void setServerTimeOffset(std::int32_t seconds);

    // Custom options by name (names match ignoring ASCII case). The four
    // list-update intervals come back spread: a random value from the
    // configured one up to a quarter more (at least 5 more below 21).
    qal::base::CStringUtf8 getStrValue(const qal::base::CStringUtf8& name) const;
    std::uint32_t getUIntValue(const qal::base::CStringUtf8& name, std::int32_t defaultValue) const;
    std::uint32_t getUIntAttribute(const qal::base::CStringUtf8& optionName,
                                   const qal::base::CStringUtf8& attributeName, std::int32_t defaultValue) const;

    // The seat counts of TableAllowedSeats a table of the game type can have.
    std::vector<std::uint32_t> allowedTableSizes(std::int32_t gameType) const;
    // The stakes list of the game type (Chinese units, rummy entry fees, or
    // the low bets).
    std::vector<std::int64_t> allowedStakes(std::int32_t gameType, bool practice) const;
    bool isChineseScoringMethodAllowed(std::int32_t potType) const;
    bool isGameTypeAllowedForVpip(std::int32_t gameType) const;

    // Of the first add-money item of the money type; 0 without one.
    std::int64_t addMoneyFrom(std::int32_t moneyType) const;
    std::int64_t addMoneyLimit(std::int32_t moneyType) const;
    std::int64_t addMoneyStep(std::int32_t moneyType) const;

    // 0 without a table of exactly that name.
    std::uint32_t spinPrizeMaxMultiplier(const qal::base::CStringUtf8& name) const;
    std::vector<VpipLimit> vpipLimits() const;
    // Whether a range holds the amount, both bounds included.
    bool isInVpipLimits(std::int64_t amount) const;

    bool mixedGameHasGameType(const qal::base::CStringUtf8& name, const std::set<std::int32_t>& gameTypes,
                              std::int32_t potType) const;
    bool mixedGameHasAnyGameType(const qal::base::CStringUtf8& name, const std::vector<std::int32_t>& gameTypes,
                                 std::int32_t potType) const;
    CCustomGamesConfig::GameInfo customGame(const qal::base::CStringUtf8& name) const;

    // HTTP endpoints.
    std::vector<HttpEndpointGroup> httpEndpoints() const;
    // The first group of exactly that type, or an empty group.
    HttpEndpointGroup httpEndpointGroup(const qal::base::CStringUtf8& type) const;
    // Of the first group of the type: the first checked and available
    // endpoint, else the first unchecked one, else an empty endpoint.
    HttpEndpoint selectHttpEndpoint(const qal::base::CStringUtf8& type) const;
    qal::base::CStringUtf8 httpEndpointUrl(const qal::base::CStringUtf8& type, bool onlyAvailable) const;
    std::vector<TUrlPair> httpEndpointPairs(const qal::base::CStringUtf8& type) const;
    // For the endpoint type named by the custom option's "endpoint" attribute.
    HttpEndpointGroup httpEndpointGroupForOption(const qal::base::CStringUtf8& optionName) const;
    HttpEndpoint selectHttpEndpointForOption(const qal::base::CStringUtf8& optionName) const;
    // The URL of a URL option: its value when that has a scheme, else the value
    // put on the base URL of its endpoint.
    qal::base::CStringUtf8 getUrlValue(const qal::base::CStringUtf8& optionName, bool onlyAvailable) const;
    std::vector<TUrlPair> getUrlValues(const qal::base::CStringUtf8& optionName) const;
    // The URL option "AvatarURL", else the text option AvatarUrl.
    qal::base::CStringUtf8 avatarUrl() const;

    // The endpoint of the same URL and ping URL in the first group of the
    // same type takes the given status switches.
    void updateEndpointStatus(const HttpEndpointGroup& group, const HttpEndpoint& endpoint);
    void updateEndpointGroupStatuses(const HttpEndpointGroup& group);
    void updateEndpointStatuses(const std::vector<HttpEndpointGroup>& groups);

    // 127.0.0.1, localhost and the hosts of ClientTrustedHosts, ignoring case.
    bool isTrustedHost(const qal::base::CStringUtf8& host) const;
    // Whether the session's "auth" text may be added to the URL: file, qrc and
    // vivor URLs, and https URLs of trusted hosts. A plain http URL never
    // gets it, even for a trusted host (logged once per object).
    bool isTrustedUrl(const QUrl& url) const;

private:
    void readOptions(const qal::base::xml::CXmlElem& root);
    void readSections(const qal::base::xml::CXmlElem& root);
    void readTables(const qal::base::xml::CXmlElem& root);
    void takeLoaded(CMiniConfig& loaded, std::int64_t version);

    static void loadStrValue(const qal::base::xml::CXmlElem& root, const char* name, qal::base::CStringUtf8& value);
    static void loadUIntValue(const qal::base::xml::CXmlElem& root, const char* name, std::uint32_t& value);
    static void loadBoolValue(const qal::base::xml::CXmlElem& root, const char* name, bool& value);
    static void loadFundsValue(const qal::base::xml::CXmlElem& root, const char* name, std::int64_t& value);
    static void loadFloatValue(const qal::base::xml::CXmlElem& root, const char* name, double& value);
    static void loadEnumValue(const qal::base::xml::CXmlElem& root, const char* name, const char* converter,
                              std::int32_t& value);
    static void loadVector(const qal::base::xml::CXmlElem& root, const char* elementName, const char* name,
                           std::vector<std::uint32_t>& values, bool sorted);
    static void loadVector(const qal::base::xml::CXmlElem& root, const char* elementName, const char* name,
                           std::vector<std::int64_t>& values, bool sorted);
    static void loadVector(const qal::base::xml::CXmlElem& root, const char* elementName, const char* name,
                           std::vector<double>& values, bool sorted);
    static void loadVector(const qal::base::xml::CXmlElem& root, const char* elementName, const char* name,
                           std::vector<qal::base::CStringUtf8>& values, bool sorted);
    // The reserved endpoints; false when neither element was found.
    static bool loadVector(const qal::base::xml::CXmlElem& root, const char* elementName, const char* itemName,
                           std::vector<qal::base::CStringUtf8>& endpoints);
    static void loadEnumListValue(const qal::base::xml::CXmlElem& root, const char* name, const char* converter,
                                  std::vector<std::int32_t>& values);
    static bool loadHttpEndpoints(const qal::base::xml::CXmlElem& root, std::vector<HttpEndpointGroup>& groups);

    const HttpEndpointGroup* findGroup(const qal::base::CStringUtf8& type) const;
    qal::base::CStringUtf8 endpointTypeOf(const qal::base::CStringUtf8& optionName) const;

    mutable pthread_mutex_t m_mutex;

    CMiniConfigOptions m_options;

    CClientAddMoneyLimistConfig m_addMoneyLimits;
    CCustomOptionsConfig m_customOptions;
    CTableCashTableConfig m_tableCashTable;
    CChineseTableCashTableConfig m_chineseTableCashTable;
    CMixedGamesConfig m_mixedGames;
    CCustomGamesConfig m_customGames;
    CClubMoneyTableConfig m_clubMoneyTable;
    CClubTransferOptionsConfig m_clubTransferOptions;
    CClubTableAutoResumeConfig m_clubTableAutoResume;
    CFixedRakeConfig m_fixedRake;
    CInsurancePlayersConfig m_insurancePlayers;
    CInsuranceOdds m_insuranceOdds;
    CInsuranceSliderStepsConfig m_insuranceSliderSteps;

    std::vector<RateItem> m_rateTable;
    TSpinPrizeTables m_spinPrizeTables;
    std::vector<VpipLimit> m_vpipLimits;
    std::vector<qal::base::CStringUtf8> m_reservedEndpoints;
    std::vector<HttpEndpointGroup> m_httpEndpoints;

    bool m_filterMixedGameLikeComposingGames = false;
    CPrizeConfig m_prizeConfig;
    bool m_prizeConfigSet = false;
    std::int64_t m_prizeConfigVersion = 0;
    CLevelsConfig m_levelsConfig;
    bool m_levelsConfigSet = false;
    std::int64_t m_levelsConfigVersion = 0;
    std::int64_t m_version = 0;
    qal::base::CStringUtf8 m_authText;
    std::int32_t m_serverTimeOffset = 0;
    bool m_tableWindowSwitch = true;
    // Set once a plain http URL of a trusted host was refused the "auth" text.
    mutable bool m_plainHttpWarned = false;
};

// The first entry not less than the value, else the last entry; the value
// itself for an empty list.
std::uint32_t nearestAllowedValue(std::uint32_t value, const std::vector<std::uint32_t>& allowed);

// The value plus a random amount from 0 to extra, rounded half away from zero.
std::int32_t addRandomJitter(std::int32_t value, double extra);

template <typename T>
T CMiniConfig::option(T CMiniConfigOptions::*member) const
{
    return qal::base::lockedCopy(m_mutex, m_options.*member);
}

} // namespace Vivor
