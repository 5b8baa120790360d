#pragma once

// Reference lists the server sends after login: the player levels (which
// unlock chat and avatar features) and the fast chat messages. The handlers
// replace each list whole on the worker thread; forms read copies.

#include "base/system/Mutex.h"
#include "protocol/records/FastMessageInfo.h"
#include "protocol/records/PlayerLevelInfo.h"

#include <cstdint>
#include <map>
#include <vector>

namespace Vivor::cdm {

class CMyPlayerStore;

class CPlayerLevelsStore
{
public:
    using TPlayerLevels = std::map<std::uint32_t, CPlayerLevelInfo>;
    using TFastMessages = std::map<std::uint32_t, CFastMessageInfo>;

    CPlayerLevelsStore() = default;
    CPlayerLevelsStore(const CPlayerLevelsStore&) = delete;
    CPlayerLevelsStore& operator=(const CPlayerLevelsStore&) = delete;

    // Replace the lists by those of a "PlayerLevels" or "FastMessages"
    // message, keyed by level id and message number.
    void setPlayerLevels(const std::vector<CPlayerLevelInfo>& levels);
    void setFastMessages(const std::vector<CFastMessageInfo>& messages);

    // The level with that id; an empty level (id 0, no permissions) when the
    // list has none, never a neighbouring one.
    CPlayerLevelInfo getPlayerLevelInfo(std::uint32_t levelId) const;
    // The level of the logged-in account (its record's level id).
    CPlayerLevelInfo getPlayerLevelInfo(const CMyPlayerStore& player) const;

    TPlayerLevels getPlayerLevels() const;
    TFastMessages getFastMessages() const;

private:
    mutable qal::base::CRecursiveMutex m_mutex;
    TPlayerLevels m_playerLevels;
    TFastMessages m_fastMessages;
};

} // namespace Vivor::cdm
