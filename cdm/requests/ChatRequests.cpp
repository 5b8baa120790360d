// Chat lines, fast messages and seat emoji posted at a table, lines posted to
// the lobby chat, and a line broadcast to every table. Each goes out as one
// chat record built fresh (level 0, no author, no time).

#include "catalog/TypedFields.h"
#include "cdm/core/ClientDataModel.h"
#include "cdm/requests/RequestLog.h"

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

void CClientDataModel::postTableChatMessage(std::uint32_t tableId, std::uint32_t playerEntryIdx,
                                            const CChatMessageInfo& record, void* requester)
{
    std::shared_ptr<CMessage> message = msg::create<msg::Chat>();
    msg::set(*message, msg::Chat::tableId, tableId);
    msg::set(*message, msg::Chat::history, false);
    msg::append(*message, msg::Chat::chatMessage, std::vector<CChatMessageInfo>{record});
    msg::set(*message, msg::Chat::playerEntryIdx, playerEntryIdx);
    sendRequest(message, requester);
}

void CClientDataModel::requestPostTableChat(std::uint32_t tableId, std::uint32_t playerEntryIdx,
                                            const CStringUtf8& text, const CStringUtf8& colour, void* requester)
{
    guardRequest("CClientDataModel::requestPostTableChat", {tableId}, [&] {
        postTableChatMessage(tableId, playerEntryIdx, chatRecord(kPlainChat, text, colour), requester);
    });
}

void CClientDataModel::requestPostFastMessage(std::uint32_t tableId, std::uint32_t playerEntryIdx,
                                              std::uint32_t number, void* requester)
{
    guardRequest("CClientDataModel::requestPostFastMessage", {tableId}, [&] {
        postTableChatMessage(tableId, playerEntryIdx,
                             chatRecord(kFastMessageChat, CStringUtf8::fromUInt32(number), CStringUtf8()), requester);
    });
}

void CClientDataModel::requestPostSeatEmoji(std::uint32_t tableId, std::uint32_t playerEntryIdx,
                                            std::uint32_t number, void* requester)
{
    guardRequest("CClientDataModel::requestPostSeatEmoji", {tableId}, [&] {
        postTableChatMessage(tableId, playerEntryIdx,
                             chatRecord(kSeatEmojiChat, CStringUtf8::fromUInt32(number), CStringUtf8()), requester);
    });
}

// Refused without a trace while the account lacks the chat permission or the
// flood guard blocks it. Only a post that went out counts for the guard.
void CClientDataModel::requestPostLobbyChat(const CStringUtf8& text, const CStringUtf8& colour, void* requester)
{
    if (!canPostChat())
        return;
    postTableChatMessage(kLobbyChatTableId, 0, chatRecord(kPlainChat, text, colour), requester);
    registerSentChatMessage();
}

void CClientDataModel::requestTableBroadcastChat(const CStringUtf8& text, void* requester)
{
    CChatMessageInfo record;
    record.messageType = kPlainChat;
    record.message = text;
    std::shared_ptr<CMessage> message = msg::create<msg::TableBroadcastChat>();
    msg::append(*message, msg::TableBroadcastChat::chatMessage, std::vector<CChatMessageInfo>{record});
    sendRequest(message, requester);
}

} // namespace Vivor::cdm
