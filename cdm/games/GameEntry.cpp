#include "cdm/games/GameEntry.h"

#include "base/datetime/DateTimeText.h"
#include "base/errors/Exception.h"
#include "game/rummy/RummyClientGameState.h"
#include "game/state/ClientGameState.h"

namespace Vivor::cdm {

namespace {

const char* const kCastingFailed = "GameState casting failed";

} // namespace

CGamesStoreItem::CGamesStoreItem()
    : m_gameStart(qal::base::zeroDateTimeString()), m_gameEnd(qal::base::zeroDateTimeString())
{
}

CGamesStoreItem::CGamesStoreItem(std::uint32_t gameId) : CGamesStoreItem()
{
    m_gameId = gameId;
}

TGameStatePtr makeEmptyGameState(const CClientGameStateBase* state)
{
    if (state == nullptr)
        return std::make_shared<CClientGameStateBase>(std::size_t{0});
    return TGameStatePtr(makeEmptyStateLike(*state, state->seats.size()));
}

std::unique_ptr<CClientGameStateBase> makeEmptyStateLike(const CClientGameStateBase& target, std::size_t seatCount)
{
    if (dynamic_cast<const CClientGameState*>(&target) != nullptr)
        return std::make_unique<CClientGameState>(seatCount);
    if (dynamic_cast<const CRummyClientGameState*>(&target) != nullptr)
        return std::make_unique<CRummyClientGameState>(seatCount);
    return std::make_unique<CClientGameStateBase>(seatCount);
}

void assignGameState(CClientGameStateBase& target, const CClientGameStateBase& source)
{
    if (auto* poker = dynamic_cast<CClientGameState*>(&target)) {
        const auto* pokerSource = dynamic_cast<const CClientGameState*>(&source);
        if (pokerSource == nullptr)
            throw qal::base::ELogicError(kCastingFailed);
        *poker = *pokerSource;
        return;
    }
    if (auto* rummy = dynamic_cast<CRummyClientGameState*>(&target)) {
        const auto* rummySource = dynamic_cast<const CRummyClientGameState*>(&source);
        if (rummySource == nullptr)
            throw qal::base::ELogicError(kCastingFailed);
        *rummy = *rummySource;
        return;
    }
    target.assignBase(source);
}

CGameHistoryItem::CGameHistoryItem(std::int64_t time, const CClientGameStateBase& state)
    : m_time(time), m_state(state.clone())
{
}

const TGameStatePtr& CGameHistoryItem::pickState(bool useRevealed) const
{
    return useRevealed && m_revealedState ? m_revealedState : m_state;
}

void CGameHistoryItem::setState(const CClientGameStateBase& state)
{
    m_state = state.clone();
}

void CGameHistoryItem::setRevealedState(const CClientGameStateBase& state)
{
    m_revealedState = state.clone();
}

void copyItemState(const CGameHistoryItem& item, CClientGameState& target, bool useRevealed)
{
    const auto* source = dynamic_cast<const CClientGameState*>(item.pickState(useRevealed).get());
    if (source == nullptr)
        throw qal::base::ELogicError(kCastingFailed);
    target = *source;
}

void copyItemState(const CGameHistoryItem& item, CClientGameStateBase& target, bool useRevealed)
{
    const CClientGameStateBase* source = item.pickState(useRevealed).get();
    if (source == nullptr)
        throw qal::base::ELogicError(kCastingFailed);
    target.assignBase(*source);
}

CGameEntry::CGameEntry(std::uint32_t gameId, const CClientGameStateBase& creator)
    : m_item(gameId), m_emptyState(makeEmptyGameState(&creator))
{
    m_item.m_fastFoldRealTableId = creator.fastFoldRealTableId;
}

bool hasPlayedItems(const CGameEntry& entry)
{
    for (const auto& item : entry.m_history) {
        if (item->m_state->tableState != 0)
            return true;
    }
    return false;
}

} // namespace Vivor::cdm
