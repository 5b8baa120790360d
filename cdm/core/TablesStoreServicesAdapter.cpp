#include "cdm/core/TablesStoreServicesAdapter.h"

#include "cdm/core/ModelStores.h"
#include "cdm/games/Games.h"
#include "cdm/stores/MyPlayerStore.h"

namespace Vivor::cdm {

std::uint32_t CModelTablesServices::loggedInPlayerId() const
{
    return m_stores.myPlayer().getPlayerId();
}

CMyWaitListPlayer CModelTablesServices::myWaitListPlayer() const
{
    const CMyPlayerStore& player = m_stores.myPlayer();
    const CMyPlayerInfo info = player.getPlayerInfo();
    CMyWaitListPlayer me;
    me.playerId = player.getPlayerId();
    me.nickName = info.nickName;
    me.levelNumber = player.getLevel();
    me.avatar = info.avatar;
    me.playerLevel = info.playerLevel;
    me.pro = info.pro;
    me.proColor = info.proColor;
    me.displayName = info.displayName;
    me.countryId = info.countryId;
    me.firstName = info.firstName;
    me.familyName = info.familyName;
    return me;
}

CTableGameMarks CModelTablesServices::gameMarks(std::uint32_t gameId) const
{
    const CGamesStoreItem item = m_stores.games().getGameEntry(gameId);
    CTableGameMarks marks;
    if (item.m_gameId != gameId || gameId == 0)
        return marks;
    marks.historyStored = item.m_played;
    marks.replayReady = item.m_replayReady;
    marks.fastFoldRealTableId = item.m_fastFoldRealTableId;
    return marks;
}

} // namespace Vivor::cdm
