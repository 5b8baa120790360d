// Chat lists from the lobby server: the predefined phrases of the fast
// messages panel (replaced whole) and the lobby chat history (merged into the
// lobby chat, which drops what it already holds).

#include "catalog/TypedFields.h"
#include "cdm/core/ClientDataModel.h"
#include "cdm/stores/PlayerLevelsStore.h"
#include "protocol/messages/Message.h"
#include "protocol/records/ChatMessageInfo.h"
#include "protocol/records/FastMessageInfo.h"

namespace Vivor::cdm {

void CClientDataModel::onFastMessages(const CServerRef& /*server*/, const std::shared_ptr<CMessage>& message)
{
    stores().playerLevels().setFastMessages(msg::get(*message, msg::FastMessages::messages));
}

void CClientDataModel::onLobbyChatHistory(const CServerRef& /*server*/, const std::shared_ptr<CMessage>& message)
{
    for (const CChatMessageInfo& chatMessage : msg::get(*message, msg::LobbyChatHistory::chatMessages))
        addChatMessage(chatMessage);
}

} // namespace Vivor::cdm
