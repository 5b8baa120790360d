#include "cdm/games/Games.h"

#include "base/datetime/DateTimeHelpers.h"
#include "base/logging/Logger.h"
#include "cdm/core/ModelClock.h"

namespace Vivor::cdm {

namespace {

// None of the store's operations writes to it; kept for the source file's name in logs.
[[maybe_unused]] qal::base::logging::CLogger s_logger("CDM.CGames");

} // namespace

CGames::CGames(IGamesStoreContext& model) : m_model(model) {}

CGames::~CGames()
{
    {
        qal::base::CMutexLock lock(m_mutex.native());
        m_entries.clear();
    }
    m_savedSeats.clear();
}

CGameEntry* CGames::findEntry(std::uint32_t gameId)
{
    auto found = m_entries.find(gameId);
    return found == m_entries.end() ? nullptr : found->second.get();
}

const CGameEntry* CGames::findEntry(std::uint32_t gameId) const
{
    auto found = m_entries.find(gameId);
    return found == m_entries.end() ? nullptr : found->second.get();
}

CGameEntry& CGames::findOrCreateEntry(std::uint32_t gameId, const CClientGameStateBase& state)
{
    if (CGameEntry* entry = findEntry(gameId))
        return *entry;
    auto entry = std::make_unique<CGameEntry>(gameId, state);
    entry->m_item.m_gameStart = nowDateTime();
    CGameEntry& created = *entry;
    m_entries.emplace(gameId, std::move(entry));
    return created;
}

std::int64_t CGames::nowMicros() const
{
    return m_model.clock().wallMicros();
}

qal::base::CStringUtf8 CGames::nowDateTime() const
{
    return m_model.clock().utcNow();
}

qal::base::CStringUtf8 CGames::dateTimeOfStamp(std::int64_t stamp) const
{
    qal::base::CStringUtf8 text = nowDateTime();
    qal::base::subtractMilliseconds(text, (nowMicros() - stamp) / 1000);
    return text;
}

CTimedGameState CGames::latestState(const CGameEntry& entry, bool useRevealed) const
{
    if (entry.m_history.empty())
        return {nowMicros(), entry.m_emptyState};
    const CGameHistoryItem& item = *entry.m_history.back();
    return {item.m_time, item.pickState(useRevealed)};
}

CTimedGameState CGames::previousState(const CGameEntry& entry, bool useRevealed) const
{
    if (entry.m_history.size() < 2)
        return {nowMicros(), entry.m_emptyState};
    const CGameHistoryItem& item = *entry.m_history[entry.m_history.size() - 2];
    return {item.m_time, item.pickState(useRevealed)};
}

CGamesStoreItem CGames::getGameEntry(std::uint32_t gameId) const
{
    qal::base::CMutexLock lock(m_mutex.native());
    const CGameEntry* entry = findEntry(gameId);
    return entry ? entry->m_item : CGamesStoreItem();
}

bool CGames::copyStateFromEnd(std::uint32_t gameId, CClientGameStateBase& target, bool useRevealed,
                              std::size_t fromEnd) const
{
    qal::base::CMutexLock lock(m_mutex.native());
    const CGameEntry* entry = findEntry(gameId);
    if (entry == nullptr)
        return false;
    if (entry->m_history.size() < fromEnd) {
        // An empty state of the target's own kind, so that a poker or rummy
        // target never fails here.
        std::unique_ptr<CClientGameStateBase> empty =
            makeEmptyStateLike(target, entry->m_emptyState->seats.size());
        assignGameState(target, *empty);
        return true;
    }
    const CGameHistoryItem& item = *entry->m_history[entry->m_history.size() - fromEnd];
    assignGameState(target, *item.pickState(useRevealed));
    return true;
}

bool CGames::copyGameState(std::uint32_t gameId, CClientGameStateBase& target, bool useRevealed) const
{
    return copyStateFromEnd(gameId, target, useRevealed, 1);
}

bool CGames::copyPreviousGameState(std::uint32_t gameId, CClientGameStateBase& target, bool useRevealed) const
{
    return copyStateFromEnd(gameId, target, useRevealed, 2);
}

bool CGames::areGameAnimationsFinished(std::uint32_t gameId) const
{
    qal::base::CMutexLock lock(m_mutex.native());
    const CGameEntry* entry = findEntry(gameId);
    return entry == nullptr || !hasPlayedItems(*entry);
}

bool CGames::hasPlayerAction(std::uint32_t gameId, std::uint64_t seatIdx, std::int32_t action) const
{
    qal::base::CMutexLock lock(m_mutex.native());
    const CGameEntry* entry = findEntry(gameId);
    if (entry == nullptr)
        return false;
    for (auto item = entry->m_history.rbegin(); item != entry->m_history.rend(); ++item) {
        const TAnimationEvents& events = (*item)->m_events;
        for (auto event = events.rbegin(); event != events.rend(); ++event) {
            if (event->type == CAnimationEvent::kPlayerAction && event->seatIdx == seatIdx &&
                event->action == action)
                return true;
        }
    }
    return false;
}

bool CGames::isReplayReady(std::uint32_t gameId) const
{
    qal::base::CMutexLock lock(m_mutex.native());
    const CGameEntry* entry = findEntry(gameId);
    return entry != nullptr && entry->m_item.m_replayReady;
}

void CGames::setHandHistoryText(std::uint32_t gameId, const qal::base::CStringUtf8& text)
{
    qal::base::CMutexLock lock(m_mutex.native());
    if (CGameEntry* entry = findEntry(gameId)) {
        entry->m_item.m_handHistoryStarted = true;
        entry->m_item.m_handHistoryText = text;
    }
}

void CGames::setHandHistoryFinished(std::uint32_t gameId)
{
    qal::base::CMutexLock lock(m_mutex.native());
    if (CGameEntry* entry = findEntry(gameId))
        entry->m_item.m_handHistoryFinished = true;
}

} // namespace Vivor::cdm
