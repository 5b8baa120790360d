#pragma once

// The lobby chat: the lobby's messages (not the tables') in arrival order, the
// count of other players' messages the user has not looked at yet, and the
// flood guard that decides whether the player may post.
//
// The "Chat" and "LobbyChatHistory" handlers add messages on the worker
// thread; the lobby chat forms read copies and reset the count on the GUI
// thread; the chat request asks canPostChat() const before it sends and calls
// registerSentMessage() after.

#include "base/system/Mutex.h"
#include "protocol/records/ChatMessageInfo.h"

#include <cstdint>
#include <deque>
#include <vector>

namespace Vivor::cdm {

class IModelClock;

// What the chat store needs of the logged-in account.
class IChatAccount
{
public:
    virtual ~IChatAccount() = default;

    // The logged-in player's id; 0 when nobody is logged in.
    virtual std::uint32_t loggedInPlayerId() const = 0;
    virtual bool hasAccountPermission(int permissionId) const = 0;
};

class CChatMessages
{
public:
    // The account permission that allows lobby chat.
    static constexpr int kChatPermission = 91;
    // Posts kept for the flood guard, the span within which that many posts
    // count as flooding, and the block that follows.
    static constexpr std::size_t kFloodPosts = 4;
    static constexpr double kFloodSpanSecs = 8.0;
    static constexpr double kBlockSecs = 900.0;

    // Neither the account nor the clock is owned; both outlive the store.
    CChatMessages(const IChatAccount& account, const IModelClock& clock);

    CChatMessages(const CChatMessages&) = delete;
    CChatMessages& operator=(const CChatMessages&) = delete;

    // Appends a copy unless it repeats the last message exactly or is older
    // than it; a message from another player raises the new-message count.
    void addMessage(const CChatMessageInfo& message);

    // A copy of the message at the index; a default record past the end.
    CChatMessageInfo getMessage(std::size_t index) const;
    // Copies of the messages from the index to the end.
    std::vector<CChatMessageInfo> getMessagesFrom(std::size_t index) const;
    std::size_t getMessageCount() const;

    std::uint64_t getNewMessageCount() const;
    void resetChatMessagesState();

    // Records a post made now; only the last kFloodPosts are kept.
    void registerSentMessage();
    // Whole seconds until the player may post again; 0 when free.
    int getChatBlockSeconds() const;
    // The player has the chat permission and is not blocked.
    bool canPostChat() const;

private:
    mutable qal::base::CRecursiveMutex m_mutex;
    const IChatAccount& m_account;
    const IModelClock& m_clock;
    std::vector<CChatMessageInfo> m_messages;
    std::uint64_t m_newCount = 0;
    // Monotonic times (microseconds) of the player's last posts, oldest first.
    std::deque<std::int64_t> m_sentTimes;
};

} // namespace Vivor::cdm
