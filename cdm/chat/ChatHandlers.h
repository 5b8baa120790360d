#pragma once

// The lobby chat's lines from the lobby server: a "Chat" of the lobby (table
// 0; the tables' chat is the table windows' business) and the history the
// lobby chat subscription brings, both merged into the lobby chat, which
// drops what it already holds.

#include "cdm/connection/ServerRef.h"

#include <memory>

namespace Vivor {
class CMessage;
}

namespace Vivor::cdm {

class CChatMessages;

class CChatHandlers
{
public:
    explicit CChatHandlers(CChatMessages& chatMessages) : m_chatMessages(chatMessages) {}

    void onChat(const CServerRef& server, const std::shared_ptr<CMessage>& message);
    void onLobbyChatHistory(const CServerRef& server, const std::shared_ptr<CMessage>& message);

private:
    CChatMessages& m_chatMessages;
};

} // namespace Vivor::cdm
