// The hand-history settings (saving on or off, the folder, the days files are
// kept), the player's own hand-history folder, and the hand-history texts of
// the games with the clean-up of old files.

#include "cdm/tables/TablesRequests.h"

#include "cdm/games/Games.h"
#include "cdm/stores/LobbyStore.h"
#include "cdm/stores/MyPlayerStore.h"
#include "cdm/tables/HandHistoryFolder.h"

namespace Vivor::cdm {

using qal::base::CStringUtf8;

void CTablesRequests::setHandHistoryOptions(bool enabled, const CStringUtf8& folder, int days)
{
    std::lock_guard<std::mutex> lock(m_handHistoryMutex);
    m_saveHandHistory = enabled;
    m_handHistoryFolder = folder;
    m_handHistoryDays = days;
}

bool CTablesRequests::saveHandHistory()
{
    std::lock_guard<std::mutex> lock(m_handHistoryMutex);
    return m_saveHandHistory;
}

CStringUtf8 CTablesRequests::handHistoryFolder()
{
    std::lock_guard<std::mutex> lock(m_handHistoryMutex);
    return m_handHistoryFolder;
}

int CTablesRequests::handHistoryDays()
{
    std::lock_guard<std::mutex> lock(m_handHistoryMutex);
    return m_handHistoryDays;
}

CStringUtf8 CTablesRequests::playerHandHistoryFolder()
{
    CStringUtf8 folder = handHistoryFolder();
    if (folder.empty())
        return folder;
    if (!folder.endsWith("/"))
        folder += "/";
    CStringUtf8 name = m_lobby.loginName();
    if (name.empty())
        name = m_myPlayer.getPlayerInfo().nickName;
    folder += playerFolderName(name, m_myPlayer.getPlayerId());
    folder += "/";
    return folder;
}

void CTablesRequests::storeGameHandHistory(std::uint32_t gameId, const CStringUtf8& text)
{
    m_games.setHandHistoryText(gameId, text);
}

void CTablesRequests::finishGameHandHistory(std::uint32_t gameId)
{
    m_games.setHandHistoryFinished(gameId);
    removeOldHandHistory();
}

void CTablesRequests::removeOldHandHistory()
{
    const CStringUtf8 folder = playerHandHistoryFolder();
    if (folder.empty())
        return;
    THandHistoryCleanup cleanup;
    int days = 0;
    {
        std::lock_guard<std::mutex> lock(m_handHistoryMutex);
        cleanup = m_handHistoryCleanup;
        days = m_handHistoryDays;
    }
    // Outside the lock: the clean-up may take its time over the files.
    if (cleanup)
        cleanup(folder, days);
}

void CTablesRequests::setHandHistoryCleanup(THandHistoryCleanup cleanup)
{
    std::lock_guard<std::mutex> lock(m_handHistoryMutex);
    m_handHistoryCleanup = std::move(cleanup);
}

} // namespace Vivor::cdm
