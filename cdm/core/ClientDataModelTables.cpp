// The data model's queries over tables and their games: the last step of a
// table's game, the hand statistics of a table or tournament, and the seated
// notification of a successful sit-down.

#include "cdm/core/ClientDataModel.h"
#include "cdm/core/NotificationParams.h"
#include "cdm/games/Games.h"
#include "cdm/stores/TablesStore.h"
#include "game/state/ClientGameStateBase.h"
#include "protocol/messages/Message.h"

#include <algorithm>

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

CGameStepPosition CClientDataModel::getLastTableStepPosition(std::uint32_t tableId, std::uint32_t playerEntryIdx,
                                                             bool isLive)
{
    const std::uint32_t gameId = stores().tables().getLastTableGameId(tableId, playerEntryIdx, false);
    return stores().games().getLastStepPosition(gameId, isLive);
}

CHandStatistics CClientDataModel::getTableHandStatistics(std::uint32_t tableId, std::uint32_t fromGameId)
{
    std::vector<CTablesStore::TTableGame> list = stores().tables().getTableGames(tableId);
    list.erase(std::unique(list.begin(), list.end(),
                           [](const CTablesStore::TTableGame& a, const CTablesStore::TTableGame& b) {
                               return a.first == b.first;
                           }),
               list.end());
    CHandStatistics sum;
    bool counting = fromGameId == 0;
    for (const CTablesStore::TTableGame& game : list) {
        counting = counting || game.first == fromGameId;
        if (counting)
            sum += stores().games().getHandStatistics(game.first);
    }
    return sum;
}

CHandStatistics CClientDataModel::getTournamentHandStatistics(std::uint32_t tournamentId, std::uint32_t fromGameId)
{
    CHandStatistics sum;
    for (const std::uint32_t tableId : stores().tables().getTableIds()) {
        if (tableId != 0 && stores().tables().getTableInfoPermanent(tableId).tour == tournamentId)
            sum += getTableHandStatistics(tableId, fromGameId);
    }
    return sum;
}

void CClientDataModel::postSeatedNotification(const CMessage& request)
{
    const auto tableId = msg::get(request, msg::SitDown::tableId);
    const auto playerEntryIdx = msg::get(request, msg::SitDown::playerEntryIdx);
    const std::uint32_t gameId = stores().tables().getLastTableGameId(tableId, playerEntryIdx, false);

    CClientGameStateBase latest;
    CClientGameStateBase previous;
    if (!stores().games().copyGameState(gameId, latest, false) || !stores().games().copyPreviousGameState(gameId, previous, false))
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
                       stores().tables().getPreviousTableGameId(tableId, playerEntryIdx, gameId, false);
                   earlierGameId != 0) {
            CClientGameStateBase earlier;
            if (stores().games().copyGameState(earlierGameId, earlier, false)) {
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
    postNotification(std::move(seated));
}

} // namespace Vivor::cdm
