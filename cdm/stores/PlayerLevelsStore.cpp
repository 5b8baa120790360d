#include "cdm/stores/PlayerLevelsStore.h"

#include "cdm/stores/MyPlayerStore.h"

namespace Vivor::cdm {

void CPlayerLevelsStore::setPlayerLevels(const std::vector<CPlayerLevelInfo>& levels)
{
    TPlayerLevels byId;
    for (const CPlayerLevelInfo& level : levels)
        byId[level.id] = level;
    qal::base::CMutexLock lock(m_mutex.native());
    m_playerLevels.swap(byId);
}

void CPlayerLevelsStore::setFastMessages(const std::vector<CFastMessageInfo>& messages)
{
    TFastMessages byNumber;
    for (const CFastMessageInfo& message : messages)
        byNumber[message.id] = message;
    qal::base::CMutexLock lock(m_mutex.native());
    m_fastMessages.swap(byNumber);
}

CPlayerLevelInfo CPlayerLevelsStore::getPlayerLevelInfo(std::uint32_t levelId) const
{
    qal::base::CMutexLock lock(m_mutex.native());
    const auto it = m_playerLevels.find(levelId);
    return it != m_playerLevels.end() ? it->second : CPlayerLevelInfo();
}

CPlayerLevelInfo CPlayerLevelsStore::getPlayerLevelInfo(const CMyPlayerStore& player) const
{
    // The player store's lock is released before this store's is taken.
    const std::int32_t levelId = player.getPlayerInfo().playerLevel;
    return getPlayerLevelInfo(static_cast<std::uint32_t>(levelId));
}

CPlayerLevelsStore::TPlayerLevels CPlayerLevelsStore::getPlayerLevels() const
{
    qal::base::CMutexLock lock(m_mutex.native());
    return m_playerLevels;
}

CPlayerLevelsStore::TFastMessages CPlayerLevelsStore::getFastMessages() const
{
    qal::base::CMutexLock lock(m_mutex.native());
    return m_fastMessages;
}

} // namespace Vivor::cdm
