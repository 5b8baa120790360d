#include "cdm/results/ResultsHandlers.h"

#include "catalog/TypedFields.h"
#include "cdm/core/Notification.h"
#include "cdm/core/NotificationParams.h"
#include "cdm/core/NotificationPoster.h"
#include "cdm/core/NotificationTypes.h"
#include "cdm/stores/PlayerTablesLookups.h"
#include "cdm/stores/TablesStore.h"
#include "protocol/messages/Message.h"
#include "protocol/records/TableInfo.h"
#include "protocol/serialization/Serializer.h"

#include <set>
#include <vector>

namespace Vivor::cdm {

// "PlayerTables": the tables at which a searched player sits. Lists whose
// lengths disagree are dropped whole.
void CResultsHandlers::onPlayerTables(const CServerRef& /*server*/, const std::shared_ptr<CMessage>& message)
{
    const std::vector<CTableInfo>& found = msg::get(*message, msg::PlayerTables::tables);
    const std::vector<unsigned int>& entryIdxs = msg::get(*message, msg::PlayerTables::playerEntryIdxs);
    const std::vector<unsigned int>& clubIds = msg::get(*message, msg::PlayerTables::paymentClubIds);
    if (found.size() != entryIdxs.size() || (!clubIds.empty() && clubIds.size() != found.size()))
        return;

    std::vector<std::int32_t> tableIds;
    std::vector<std::uint64_t> entryIndexes;
    std::vector<std::int32_t> payingClubIds;
    for (std::size_t i = 0; i < found.size(); ++i) {
        m_tables.applyTableInfo(found[i]);
        tableIds.push_back(static_cast<std::int32_t>(found[i].tableId));
        entryIndexes.push_back(entryIdxs[i]);
        if (!clubIds.empty())
            payingClubIds.push_back(static_cast<std::int32_t>(clubIds[i]));
    }
    const std::uint32_t searchId = msg::get(*message, msg::PlayerTables::srcMsgId);
    const std::uint32_t playerId = msg::get(*message, msg::PlayerTables::playerId);
    m_playerTables.setResult(static_cast<std::int32_t>(searchId), static_cast<std::int32_t>(playerId), tableIds,
                             entryIndexes, payingClubIds);

    std::set<std::uint32_t> distinct;
    for (const CTableInfo& info : found)
        distinct.insert(info.tableId);
    for (const std::uint32_t tableId : distinct)
        m_poster.postNotification(std::make_unique<CNotification>(ntTableUpdated, tableId));
    auto done = std::make_unique<CNotification>(ntPlayerFoundTablesUpdated, searchId);
    done->setUIntParam(ntparam::kPlayerId, playerId);
    m_poster.postNotification(std::move(done));
}

} // namespace Vivor::cdm
