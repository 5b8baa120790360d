#include "cdm/stores/ChatMessages.h"

#include "cdm/core/ModelClock.h"

#include <algorithm>

namespace Vivor::cdm {

using qal::base::CMutexLock;

namespace {

constexpr double kMicrosPerSecond = 1000000.0;

} // namespace

CChatMessages::CChatMessages(const IChatAccount& account, const IModelClock& clock)
    : m_account(account), m_clock(clock)
{
}

void CChatMessages::addMessage(const CChatMessageInfo& message)
{
    CMutexLock lock(m_mutex.native());
    if (!m_messages.empty()) {
        const CChatMessageInfo& last = m_messages.back();
        // Date-time texts sort by time byte-wise, so an overlapping history
        // is absorbed as long as it arrives in time order.
        if (message.creationTime < last.creationTime || last == message)
            return;
    }
    m_messages.push_back(message);
    if (message.authorId != m_account.loggedInPlayerId())
        ++m_newCount;
}

CChatMessageInfo CChatMessages::getMessage(std::size_t index) const
{
    CMutexLock lock(m_mutex.native());
    if (index >= m_messages.size())
        return CChatMessageInfo();
    return m_messages[index];
}

std::vector<CChatMessageInfo> CChatMessages::getMessagesFrom(std::size_t index) const
{
    CMutexLock lock(m_mutex.native());
    if (index >= m_messages.size())
        return {};
    return std::vector<CChatMessageInfo>(m_messages.begin() + static_cast<std::ptrdiff_t>(index), m_messages.end());
}

std::size_t CChatMessages::getMessageCount() const
{
    CMutexLock lock(m_mutex.native());
    return m_messages.size();
}

std::uint64_t CChatMessages::getNewMessageCount() const
{
    CMutexLock lock(m_mutex.native());
    return m_newCount;
}

void CChatMessages::resetChatMessagesState()
{
    CMutexLock lock(m_mutex.native());
    m_newCount = 0;
}

// The flood guard measures with the monotonic clock: a wall-clock step back
// would otherwise stretch the block past 900 seconds, and a step forward
// would lift it early.
void CChatMessages::registerSentMessage()
{
    CMutexLock lock(m_mutex.native());
    m_sentTimes.push_back(m_clock.monotonicMicros());
    while (m_sentTimes.size() > kFloodPosts)
        m_sentTimes.pop_front();
}

int CChatMessages::getChatBlockSeconds() const
{
    CMutexLock lock(m_mutex.native());
    if (m_sentTimes.size() < kFloodPosts)
        return 0;
    const double span = static_cast<double>(m_sentTimes.back() - m_sentTimes.front()) / kMicrosPerSecond;
    if (span > kFloodSpanSecs)
        return 0;
    const double sinceLast = static_cast<double>(m_clock.monotonicMicros() - m_sentTimes.back()) / kMicrosPerSecond;
    return static_cast<int>(std::max(kBlockSecs - sinceLast, 0.0));
}

bool CChatMessages::canPostChat() const
{
    // The account store is asked before this store's lock is taken.
    if (!m_account.hasAccountPermission(kChatPermission))
        return false;
    return getChatBlockSeconds() == 0;
}

} // namespace Vivor::cdm
