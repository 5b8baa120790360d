#pragma once

// The logged-in account: the player's id and record, the balance and the
// money on tables per money type, the statistics by game type, the features
// granted to the player and the permission ids the server allows. Handlers
// fill it on the worker thread; forms and the account queries read copies on
// the GUI thread. Every operation holds the store's mutex for its whole run.

#include "base/strings/StringUtf8.h"
#include "base/system/Mutex.h"
#include "cdm/stores/MyPlayerInfo.h"
#include "protocol/records/PlayerFeatureInfo.h"
#include "protocol/records/PlayerStatisticInfo.h"

#include <cstdint>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

namespace Vivor::cdm {

// The account's money in one money type.
struct CBalanceEntry
{
    std::int32_t m_moneyType = '_';
    std::int64_t m_balance = 0;
    std::int64_t m_tableStacks = 0;
    // UTC date-time text of the last setTableStacks; the zero date-time until then.
    qal::base::CStringUtf8 m_tableStacksTime;
};

class CMyPlayerStore
{
public:
    // Starts with no player and the built-in permission list.
    CMyPlayerStore();
    CMyPlayerStore(const CMyPlayerStore&) = delete;
    CMyPlayerStore& operator=(const CMyPlayerStore&) = delete;

    // Balances, 0 for a money type never set.
    std::int64_t getBalanceByMoneyType(std::int32_t moneyType) const;
    void setBalance(std::int32_t moneyType, std::int64_t amount);
    std::int64_t getTableStacksByMoneyType(std::int32_t moneyType) const;
    // Also stamps the entry with the current UTC time.
    void setTableStacks(std::int32_t moneyType, std::int64_t amount);
    // The entry of the money type; false, out untouched, when there is none.
    bool getBalanceEntry(std::int32_t moneyType, CBalanceEntry& out) const;

    // Statistics keyed by (game type, statistic type); a new record replaces
    // the one under the same keys. False, out untouched, when there is none.
    bool getPlayerStatistic(std::int32_t gameType, char statisticType, CPlayerStatisticInfo& out) const;
    void setPlayerStatistic(const CPlayerStatisticInfo& info);

    // Features keyed by feature type.
    bool getPlayerFeatureInfo(char featureType, CPlayerFeatureInfo& out) const;
    void setPlayerFeature(const CPlayerFeatureInfo& info);

    // Replaces the allowed permission ids.
    void setPermissions(const std::vector<std::uint32_t>& ids);
    bool hasAccountPermission(std::uint32_t id) const;

    std::uint32_t getPlayerId() const;
    void setPlayerId(std::uint32_t playerId);
    CMyPlayerInfo getPlayerInfo() const;
    void setPlayerInfo(const CMyPlayerInfo& info);
    // The "UserDetails" field "playerRate", which the lobby shows as the level.
    std::int32_t getLevel() const;
    void setPlayerRate(std::int32_t rate);
    bool isLobbyShopActionBlocked() const;
    void setLobbyShopActionBlocked(bool blocked);
    bool isGroupActivityAssigned() const;
    void setGroupActivityAssigned(bool assigned);

    // The access token and identity provider of a social sign-in, as a pair
    // (token, provider) read under one lock.
    std::pair<qal::base::CStringUtf8, qal::base::CStringUtf8> getOAuthCredentials() const;
    void setOAuthCredentials(const qal::base::CStringUtf8& accessToken, const qal::base::CStringUtf8& identityProvider);

    // The end of a logged-in session: forgets the account's money, statistics,
    // features, id, record, sign-in texts, rate and switches. The permissions
    // stay as they are.
    void resetLoggedInState();

private:
    CBalanceEntry* findBalance(std::int32_t moneyType);
    const CBalanceEntry* findBalance(std::int32_t moneyType) const;

    using TStatisticsByType = std::unordered_map<unsigned char, CPlayerStatisticInfo>;

    mutable qal::base::CRecursiveMutex m_mutex;
    std::vector<CBalanceEntry> m_balances;
    std::unordered_map<std::int32_t, TStatisticsByType> m_statistics;
    std::vector<CPlayerFeatureInfo> m_features;
    std::unordered_set<std::uint32_t> m_permissions;
    std::uint32_t m_playerId = 0;
    CMyPlayerInfo m_playerInfo;
    qal::base::CStringUtf8 m_oauthAccessToken;
    qal::base::CStringUtf8 m_oauthIdentityProvider;
    std::int32_t m_playerRate = 0;
    bool m_lobbyShopActionBlocked = false;
    bool m_isGroupActivityAssigned = false;
};

} // namespace Vivor::cdm
