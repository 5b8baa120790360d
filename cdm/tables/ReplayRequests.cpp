// The replay of a finished game, asked with the replay flags the build configures.

#include "cdm/tables/TablesRequests.h"

#include "catalog/TypedFields.h"
#include "cdm/core/RequestChannel.h"
#include "config/common/VivorConfiguration.h"

namespace Vivor::cdm {

void CTablesRequests::requestGameReplay(std::uint32_t gameId, void* requester)
{
    std::shared_ptr<CMessage> message = msg::create<msg::GetGameReplay>();
    msg::set(*message, msg::GetGameReplay::gameId, gameId);
    msg::set(*message, msg::GetGameReplay::flags, common::CVivorConfiguration::instance().m_replayRequestFlags);
    m_channel.sendRequest(message, requester);
}

} // namespace Vivor::cdm
