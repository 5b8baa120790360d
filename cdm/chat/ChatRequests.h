#pragma once

// The chat of the lobby and of the tables, as the forms use it: lines, fast
// messages and seat emoji posted at a table, lines posted to the lobby chat
// (behind its permission and flood guard) or broadcast to every table, the
// lobby chat subscription and history, and the lobby chat as stored.

#include "base/strings/StringUtf8.h"
#include "protocol/records/ChatMessageInfo.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Vivor::cdm {

class CChatMessages;
class CRequestChannel;

class CChatRequests
{
public:
    CChatRequests(CRequestChannel& channel, CChatMessages& chatMessages);

    CChatRequests(const CChatRequests&) = delete;
    CChatRequests& operator=(const CChatRequests&) = delete;

    // Table posts. The three are logged with the table id.
    void requestPostTableChat(std::uint32_t tableId, std::uint32_t playerEntryIdx, const qal::base::CStringUtf8& text,
                              const qal::base::CStringUtf8& colour, void* requester);
    void requestPostFastMessage(std::uint32_t tableId, std::uint32_t playerEntryIdx, std::uint32_t number,
                                void* requester);
    void requestPostSeatEmoji(std::uint32_t tableId, std::uint32_t playerEntryIdx, std::uint32_t number,
                              void* requester);
    // "Chat" with the one record.
    void postTableChatMessage(std::uint32_t tableId, std::uint32_t playerEntryIdx, const CChatMessageInfo& record,
                              void* requester);
    // Nothing at all without the chat permission or while the flood guard
    // blocks; a post that went out counts for the guard.
    void requestPostLobbyChat(const qal::base::CStringUtf8& text, const qal::base::CStringUtf8& colour,
                              void* requester);
    void requestTableBroadcastChat(const qal::base::CStringUtf8& text, void* requester);

    // The lobby chat's subscription and history; each is logged.
    void requestSubscribeToLobbyChat(void* requester);
    void requestUnsubscribeFromLobbyChat(void* requester);
    void requestLobbyChatHistory(void* requester);

    // The lobby chat as stored.
    void addChatMessage(const CChatMessageInfo& message);
    CChatMessageInfo getChatMessage(std::size_t index);
    std::vector<CChatMessageInfo> getChatMessagesFrom(std::size_t index);
    std::size_t getChatMessageCount();
    std::uint64_t getNewChatMessageCount();
    void resetChatMessagesState();
    void registerSentChatMessage();
    int getChatBlockSeconds();
    bool canPostChat();

private:
    CRequestChannel& m_channel;
    CChatMessages& m_chatMessages;
};

} // namespace Vivor::cdm
