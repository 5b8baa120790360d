// The seated notification of a successful sit-down: posted once the reply to
// "SitDown" succeeded, when the table's latest game shows the player's seat in
// play, telling a new sit-down from a seat back from a pause.

#include "cdm/tables/TablesHandlers.h"

#include "catalog/TypedFields.h"
#include "cdm/core/Notification.h"
#include "cdm/core/NotificationParams.h"
#include "cdm/core/NotificationPoster.h"
#include "cdm/core/NotificationTypes.h"
#include "cdm/games/Games.h"
#include "cdm/stores/TablesStore.h"
#include "game/state/ClientGameStateBase.h"
#include "protocol/messages/Message.h"

namespace Vivor::cdm {

namespace {

constexpr std::uint64_t kNoSeat = CClientGameStateBase::kNoSeat;

// The client's seat in the state; null when the state names none (or one
// past its seats).
const CClientSeat* clientSeat(const CClientGameStateBase& state)
{
    if (state.clientIdx == kNoSeat || state.clientIdx >= state.seats.size())
        return nullptr;
    return &state.seats[static_cast<std::size_t>(state.clientIdx)];
}

bool isReserved(const CClientSeat& seat)
{
    return (seat.flags & CBaseSeat::kSeatReserved) != 0;
}

} // namespace

void CTablesHandlers::postSeatedNotification(const CMessage& request)
{
    const auto tableId = msg::get(request, msg::SitDown::tableId);
    const auto playerEntryIdx = msg::get(request, msg::SitDown::playerEntryIdx);
    const std::uint32_t gameId = m_tables.getLastTableGameId(tableId, playerEntryIdx, false);

    CClientGameStateBase latest;
    CClientGameStateBase previous;
    if (!m_games.copyGameState(gameId, latest, false) || !m_games.copyPreviousGameState(gameId, previous, false))
        return;
    const CClientSeat* seat = clientSeat(latest);
    if (seat == nullptr || isReserved(*seat))
        return;

    // A seat that already played with money in the state before is back
    // from a pause, not a new sit-down.
    bool real = true;
    if (const CClientSeat* before = clientSeat(previous); before != nullptr && !isReserved(*before)) {
        if (before->stack > 0) {
            real = false;
        } else if (const std::uint32_t earlierGameId =
                       m_tables.getPreviousTableGameId(tableId, playerEntryIdx, gameId, false);
                   earlierGameId != 0) {
            CClientGameStateBase earlier;
            if (m_games.copyGameState(earlierGameId, earlier, false)) {
                const CClientSeat* earlierSeat = clientSeat(earlier);
                real = earlierSeat == nullptr || isReserved(*earlierSeat);
            } else {
                real = false;
            }
        }
    }

    auto seated = std::make_unique<CNotification>(ntPlayerSeated, latest.tableId);
    seated->setIntParamValue(static_cast<std::int32_t>(latest.clientIdx));
    seated->setUIntParamValue(static_cast<std::uint32_t>(latest.playerEntryIdx));
    seated->setIntParam(ntparam::kIsRealSitdown, real ? 1 : 0);
    const std::size_t commands = msg::get(request, msg::SitDown::playerCommands).size();
    seated->setUIntParam(ntparam::kNumPlayerCommands, static_cast<std::uint32_t>(commands));
    m_poster.postNotification(std::move(seated));
}

} // namespace Vivor::cdm
