#include "cdm/chat/ChatHandlers.h"

#include "catalog/TypedFields.h"
#include "cdm/stores/ChatMessages.h"
#include "protocol/messages/Message.h"
#include "protocol/records/ChatMessageInfo.h"

namespace Vivor::cdm {

void CChatHandlers::onChat(const CServerRef& /*server*/, const std::shared_ptr<CMessage>& message)
{
    if (msg::get(*message, msg::Chat::tableId) != 0)
        return;
    for (const CChatMessageInfo& chat : msg::get(*message, msg::Chat::chatMessage))
        m_chatMessages.addMessage(chat);
}

void CChatHandlers::onLobbyChatHistory(const CServerRef& /*server*/, const std::shared_ptr<CMessage>& message)
{
    for (const CChatMessageInfo& chatMessage : msg::get(*message, msg::LobbyChatHistory::chatMessages))
        m_chatMessages.addMessage(chatMessage);
}

} // namespace Vivor::cdm
