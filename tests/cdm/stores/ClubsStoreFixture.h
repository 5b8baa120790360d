#pragma once

// The stores of the clubs (clubs, unions, referrals) over a real notification
// queue, a logged-in player and a clock set by the test, with builders for the
// records they keep.

#include "base/datetime/DateTimeText.h"
#include "cdm/core/ModelClock.h"
#include "cdm/core/Notification.h"
#include "cdm/core/NotificationQueue.h"
#include "cdm/stores/ClubStoresReset.h"
#include "cdm/stores/ClubsStore.h"
#include "cdm/stores/ReferralsStore.h"
#include "cdm/stores/UnionsStore.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <ctime>
#include <string>
#include <utility>
#include <vector>

namespace clubsstoretest {

class CFakeClubsServices : public Vivor::cdm::IClubsStoreServices
{
public:
    std::uint32_t loggedInPlayerId() const override { return myPlayerId.load(); }

    std::atomic<std::uint32_t> myPlayerId{0};
};

// Whole seconds, moved by the test.
class CFixedClock : public Vivor::cdm::IModelClock
{
public:
    qal::base::CStringUtf8 utcNow() const override { return qal::base::timeToDateTimeString(seconds); }
    std::int64_t wallMicros() const override { return static_cast<std::int64_t>(seconds) * 1000000; }
    std::int64_t monotonicMicros() const override { return wallMicros(); }

    // 2024-03-01 12:00:00 UTC.
    std::time_t seconds = 1709294400;
};

inline Vivor::CClubInfo club(std::uint32_t id, std::uint32_t owner = 0, char role = 'P', std::uint32_t unionId = 0)
{
    Vivor::CClubInfo info;
    info.id = id;
    info.name = "Club " + std::to_string(id);
    info.ownerPlayerId = owner;
    info.playerRole = role;
    info.unionId = unionId;
    return info;
}

inline Vivor::CClubTablePlayerInfoEx member(std::uint32_t playerId, char role = 'P', std::uint32_t agentId = 0)
{
    Vivor::CClubTablePlayerInfoEx info;
    info.playerId = playerId;
    info.playerNick = "player" + std::to_string(playerId);
    info.clubPlayerRole = static_cast<std::uint8_t>(role);
    info.clubAgentPlayerId = agentId;
    if (agentId != 0)
        info.clubAgentPlayerNick = "agent" + std::to_string(agentId);
    return info;
}

inline Vivor::CClubUnionInfo clubUnion(std::uint32_t id, std::uint32_t ownerClubId = 0, char maxRole = 'P')
{
    Vivor::CClubUnionInfo info;
    info.id = id;
    info.name = "Union " + std::to_string(id);
    info.unionOwnerClubId = ownerClubId;
    info.maxRoleForUnionMembers = maxRole;
    return info;
}

template <typename TRecord>
std::vector<std::uint32_t> sortedIds(const std::vector<TRecord>& records)
{
    std::vector<std::uint32_t> ids;
    for (const TRecord& record : records)
        ids.push_back(record.id);
    std::sort(ids.begin(), ids.end());
    return ids;
}

inline std::vector<std::uint32_t> sortedPlayerIds(const std::vector<Vivor::CClubTablePlayerInfoEx>& members)
{
    std::vector<std::uint32_t> ids;
    for (const auto& info : members)
        ids.push_back(info.playerId);
    std::sort(ids.begin(), ids.end());
    return ids;
}

// The stores of the clubs as one, for cases that run over several of them.
struct CClubStores
{
    Vivor::cdm::CClubsStore& clubs;
    Vivor::cdm::CUnionsStore& unions;
    Vivor::cdm::CReferralsStore& referrals;
};

// A notification as the forms see it: its type and its "objectId" text
// ("-" when it has none).
using TPosted = std::pair<int, std::string>;

class ClubsStoreFixture : public ::testing::Test
{
protected:
    // Everything posted since the last call, oldest first.
    std::vector<TPosted> posted()
    {
        std::vector<TPosted> result;
        for (const auto& notification : queue.takeAll()) {
            const bool hasId = notification->hasParam("objectId");
            result.emplace_back(notification->type(),
                                hasId ? std::string(notification->getParam("objectId").c_str()) : "-");
            // Nothing else travels with these notifications.
            EXPECT_EQ(notification->params().size(), hasId ? 1u : 0u);
        }
        return result;
    }

    CFakeClubsServices services;
    Vivor::cdm::CNotificationQueue queue;
    CFixedClock clock;
    Vivor::cdm::CClubsStore store{services, queue, clock};
    Vivor::cdm::CUnionsStore unionsStore{store, queue, clock};
    Vivor::cdm::CReferralsStore referralsStore{queue};
    CClubStores stores{store, unionsStore, referralsStore};
};

} // namespace clubsstoretest
