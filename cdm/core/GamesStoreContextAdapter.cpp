#include "cdm/core/GamesStoreContextAdapter.h"

#include "cdm/core/ModelStores.h"
#include "cdm/core/Notification.h"
#include "cdm/core/NotificationPoster.h"
#include "cdm/search/MaskedPlayerName.h"
#include "config/common/VivorConfiguration.h"
#include "cdm/stores/MyPlayerStore.h"
#include "cdm/stores/TablesStore.h"
#include "cdm/stores/TournamentsStore.h"
#include "config/mini/MiniConfig.h"
#include "protocol/records/TableInfoPermanent.h"

namespace Vivor::cdm {

void CModelGamesContext::postNotification(std::unique_ptr<CNotification> notification)
{
    m_poster.postNotification(std::move(notification));
}

IModelClock& CModelGamesContext::clock() const
{
    return m_clock;
}

qal::base::CStringUtf8 CModelGamesContext::maskedPlayerName(std::uint32_t playerId,
                                                            const qal::base::CStringUtf8& text) const
{
    return Vivor::cdm::maskedPlayerName(
        playerId, text, m_stores.myPlayer().getPlayerId(),
        common::CVivorConfiguration::instance().m_anonymizePlayerNameWithNumOfStartingChars);
}

bool CModelGamesContext::useDisplayNameInsteadOfNick() const
{
    return m_stores.miniConfig().option(&CMiniConfigOptions::m_UseDisplayNameInsteadOfNickInClient);
}

std::uint32_t CModelGamesContext::myPlayerId() const
{
    return m_stores.myPlayer().getPlayerId();
}

CTableInfoPermanent CModelGamesContext::getTableInfoPermanent(std::uint32_t tableId) const
{
    return m_stores.tables().getTableInfoPermanent(tableId);
}

std::uint32_t CModelGamesContext::getActiveTableGameId(std::uint32_t tableId, std::uint64_t playerEntryIdx,
                                                       std::uint32_t gameId, bool liveOnly) const
{
    return m_stores.tables().getPreviousTableGameId(tableId, static_cast<std::uint32_t>(playerEntryIdx), gameId,
                                                   liveOnly);
}

CTournamentLevelState CModelGamesContext::getTournamentLevelState(std::uint32_t tournamentId) const
{
    return m_stores.tournaments().getTournamentLevelState(tournamentId);
}

} // namespace Vivor::cdm
