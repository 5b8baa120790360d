// The replay of a game, asked with the configured request flags.

#include "catalog/TypedFields.h"
#include "cdm/core/ClientDataModel.h"
#include "config/common/VivorConfiguration.h"

namespace Vivor::cdm {

void CClientDataModel::requestGameReplay(std::uint32_t gameId, void* requester)
{
    std::shared_ptr<CMessage> message = msg::create<msg::GetGameReplay>();
    msg::set(*message, msg::GetGameReplay::gameId, gameId);
    msg::set(*message, msg::GetGameReplay::flags, common::CVivorConfiguration::instance().m_replayRequestFlags);
    sendRequest(message, requester);
}

} // namespace Vivor::cdm
