#include "cdm/chat/ChatRequests.h"

#include "catalog/TypedFields.h"
#include "cdm/core/RequestChannel.h"
#include "cdm/requests/RequestLog.h"
#include "cdm/stores/ChatMessages.h"

namespace Vivor::cdm {

using qal::base::CStringUtf8;

namespace {

// The message types of a chat record.
constexpr std::int8_t kPlainChat = 1;
constexpr std::int8_t kFastMessageChat = 28;
constexpr std::int8_t kSeatEmojiChat = 29;

// The lobby chat is the chat of table 0.
constexpr std::uint32_t kLobbyChatTableId = 0;

CChatMessageInfo chatRecord(std::int8_t messageType, const CStringUtf8& text, const CStringUtf8& colour)
{
    CChatMessageInfo record;
    record.messageType = messageType;
    record.message = text;
    record.mColor = colour;
    return record;
}

} // namespace

CChatRequests::CChatRequests(CRequestChannel& channel, CChatMessages& chatMessages)
    : m_channel(channel), m_chatMessages(chatMessages)
{
}

// Each post goes out as one chat record built fresh (level 0, no author, no time).
void CChatRequests::postTableChatMessage(std::uint32_t tableId, std::uint32_t playerEntryIdx,
                                            const CChatMessageInfo& record, void* requester)
{
    std::shared_ptr<CMessage> message = msg::create<msg::Chat>();
    msg::set(*message, msg::Chat::tableId, tableId);
    msg::set(*message, msg::Chat::history, false);
    msg::append(*message, msg::Chat::chatMessage, std::vector<CChatMessageInfo>{record});
    msg::set(*message, msg::Chat::playerEntryIdx, playerEntryIdx);
    m_channel.sendRequest(message, requester);
}

void CChatRequests::requestPostTableChat(std::uint32_t tableId, std::uint32_t playerEntryIdx,
                                            const CStringUtf8& text, const CStringUtf8& colour, void* requester)
{
    guardRequest("CClientDataModel::requestPostTableChat", {tableId}, [&] {
        postTableChatMessage(tableId, playerEntryIdx, chatRecord(kPlainChat, text, colour), requester);
    });
}

void CChatRequests::requestPostFastMessage(std::uint32_t tableId, std::uint32_t playerEntryIdx,
                                              std::uint32_t number, void* requester)
{
    guardRequest("CClientDataModel::requestPostFastMessage", {tableId}, [&] {
        postTableChatMessage(tableId, playerEntryIdx,
                             chatRecord(kFastMessageChat, CStringUtf8::fromUInt32(number), CStringUtf8()), requester);
    });
}

void CChatRequests::requestPostSeatEmoji(std::uint32_t tableId, std::uint32_t playerEntryIdx,
                                            std::uint32_t number, void* requester)
{
    guardRequest("CClientDataModel::requestPostSeatEmoji", {tableId}, [&] {
        postTableChatMessage(tableId, playerEntryIdx,
                             chatRecord(kSeatEmojiChat, CStringUtf8::fromUInt32(number), CStringUtf8()), requester);
    });
}

// Refused without a trace while the account lacks the chat permission or the
// flood guard blocks it. Only a post that went out counts for the guard.
void CChatRequests::requestPostLobbyChat(const CStringUtf8& text, const CStringUtf8& colour, void* requester)
{
    if (!canPostChat())
        return;
    postTableChatMessage(kLobbyChatTableId, 0, chatRecord(kPlainChat, text, colour), requester);
    registerSentChatMessage();
}

void CChatRequests::requestTableBroadcastChat(const CStringUtf8& text, void* requester)
{
    CChatMessageInfo record;
    record.messageType = kPlainChat;
    record.message = text;
    std::shared_ptr<CMessage> message = msg::create<msg::TableBroadcastChat>();
    msg::append(*message, msg::TableBroadcastChat::chatMessage, std::vector<CChatMessageInfo>{record});
    m_channel.sendRequest(message, requester);
}

void CChatRequests::requestSubscribeToLobbyChat(void* requester)
{
    guardRequest("CClientDataModel::requestSubscribeToLobbyChat",
                 [&] { m_channel.sendRequest(msg::create<msg::SubscribeToLobbyChat>(), requester); });
}

void CChatRequests::requestUnsubscribeFromLobbyChat(void* requester)
{
    guardRequest("CClientDataModel::requestUnsubscribeFromLobbyChat",
                 [&] { m_channel.sendRequest(msg::create<msg::UnsubscribeFromLobbyChat>(), requester); });
}

void CChatRequests::requestLobbyChatHistory(void* requester)
{
    guardRequest("CClientDataModel::requestLobbyChatHistory",
                 [&] { m_channel.sendRequest(msg::create<msg::GetLobbyChatHistory>(), requester); });
}

void CChatRequests::addChatMessage(const CChatMessageInfo& message)
{
    m_chatMessages.addMessage(message);
}

CChatMessageInfo CChatRequests::getChatMessage(std::size_t index)
{
    return m_chatMessages.getMessage(index);
}

std::vector<CChatMessageInfo> CChatRequests::getChatMessagesFrom(std::size_t index)
{
    return m_chatMessages.getMessagesFrom(index);
}

std::size_t CChatRequests::getChatMessageCount()
{
    return m_chatMessages.getMessageCount();
}

std::uint64_t CChatRequests::getNewChatMessageCount()
{
    return m_chatMessages.getNewMessageCount();
}

void CChatRequests::resetChatMessagesState()
{
    m_chatMessages.resetChatMessagesState();
}

void CChatRequests::registerSentChatMessage()
{
    m_chatMessages.registerSentMessage();
}

int CChatRequests::getChatBlockSeconds()
{
    return m_chatMessages.getChatBlockSeconds();
}

bool CChatRequests::canPostChat()
{
    return m_chatMessages.canPostChat();
}

} // namespace Vivor::cdm
