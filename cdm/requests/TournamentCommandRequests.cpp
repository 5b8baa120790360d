// Steering tournaments (pause, resume, start, cancel, delete), following
// their updates, their prize distribution, rematches, and grant tickets.

#include "catalog/TypedFields.h"
#include "cdm/core/ClientDataModel.h"
#include "cdm/stores/TournamentSubscriptions.h"

namespace Vivor::cdm {

namespace {

// CancelTournament's plan for the entries of a cancelled tournament.
constexpr std::int32_t kCancelTerminatePlan = 1;
// The prize distribution for the tournament's current number of players.
constexpr std::int32_t kCurrentNumPlayers = -1;

template <typename M>
void sendTournamentRequest(CClientDataModel& model, std::uint32_t tournamentId, void* requester)
{
    std::shared_ptr<CMessage> message = msg::create<M>();
    msg::set(*message, M::tournamentId, tournamentId);
    model.sendRequest(message, requester);
}

} // namespace

void CClientDataModel::requestPauseTournament(std::uint32_t tournamentId, void* requester)
{
    sendTournamentRequest<msg::PauseTournament>(*this, tournamentId, requester);
}

void CClientDataModel::requestResumeTournament(std::uint32_t tournamentId, void* requester)
{
    sendTournamentRequest<msg::ResumeTournament>(*this, tournamentId, requester);
}

void CClientDataModel::requestDeleteTournament(std::uint32_t tournamentId, void* requester)
{
    sendTournamentRequest<msg::DeleteTournament>(*this, tournamentId, requester);
}

void CClientDataModel::requestCancelTournament(std::uint32_t tournamentId, void* requester)
{
    std::shared_ptr<CMessage> message = msg::create<msg::CancelTournament>();
    msg::set(*message, msg::CancelTournament::tournamentId, tournamentId);
    msg::set(*message, msg::CancelTournament::terminatePlanType, kCancelTerminatePlan);
    sendRequest(message, requester);
}

void CClientDataModel::requestStartTournament(std::uint32_t tournamentId, void* requester)
{
    sendTournamentRequest<msg::StartTournamentCommand>(*this, tournamentId, requester);
}

// A tournament already followed at the server gains the window at once; the
// first window (or a forced call) subscribes, and becomes a follower when the
// server accepts.
void CClientDataModel::requestSubscribeTournament(std::uint32_t tournamentId, void* requester, bool force)
{
    if (!force && stores().subscribedTournaments().hasSubscribers(tournamentId)) {
        stores().subscribedTournaments().addSubscriber(tournamentId, requester);
        return;
    }
    sendTournamentRequest<msg::SubscribeTournament>(*this, tournamentId, requester);
}

// The server is told only when the last window stops following, and only
// while it is connected: the request is not kept for a later connection.
void CClientDataModel::requestUnsubscribeTournament(std::uint32_t tournamentId, void* requester)
{
    if (!stores().subscribedTournaments().removeSubscriber(tournamentId, requester))
        return;
    if (!lobbyServer()->isConnected())
        return;
    sendTournamentRequest<msg::UnsubscribeTournament>(*this, tournamentId, requester);
}

void CClientDataModel::requestTournamentPrizeDistribution(std::uint32_t tournamentId, void* requester)
{
    if (isRequestPendingFor(msg::TournamentPrizeDistributionRequest::tournamentId,
                            static_cast<std::int32_t>(tournamentId)))
        return;
    std::shared_ptr<CMessage> message = msg::create<msg::TournamentPrizeDistributionRequest>();
    msg::set(*message, msg::TournamentPrizeDistributionRequest::tournamentId, tournamentId);
    msg::set(*message, msg::TournamentPrizeDistributionRequest::numPlayers, kCurrentNumPlayers);
    sendRequest(message, requester);
}

void CClientDataModel::requestSngRematch(std::uint32_t tournamentId, bool isAgreed, void* requester)
{
    std::shared_ptr<CMessage> message = msg::create<msg::SngRematchRequest>();
    msg::set(*message, msg::SngRematchRequest::tournamentId, tournamentId);
    msg::set(*message, msg::SngRematchRequest::isAgreed, isAgreed);
    sendRequest(message, requester);
}

void CClientDataModel::requestPlayerGrantTickets(void* requester)
{
    sendRequest(msg::create<msg::GrantTicketListRequest>(), requester);
}

void CClientDataModel::requestConvertGrantTicketToMoney(std::uint32_t grantTicketId, void* requester)
{
    std::shared_ptr<CMessage> message = msg::create<msg::ConvertGrantTicketToMoney>();
    msg::set(*message, msg::ConvertGrantTicketToMoney::grantTicketId, grantTicketId);
    sendRequest(message, requester);
}

void CClientDataModel::requestTournamentsForGrantTicket(std::uint32_t grantTicketId, void* requester)
{
    if (isRequestPendingFor(msg::GetTournamentsListForGrantTicket::grantTicketId,
                            static_cast<std::int32_t>(grantTicketId)))
        return;
    std::shared_ptr<CMessage> message = msg::create<msg::GetTournamentsListForGrantTicket>();
    msg::set(*message, msg::GetTournamentsListForGrantTicket::grantTicketId, grantTicketId);
    sendRequest(message, requester);
}

void CClientDataModel::requestGrantTicketList(std::uint32_t tournamentId, void* requester)
{
    sendTournamentRequest<msg::GrantTicketListForTournamentRequest>(*this, tournamentId, requester);
}

void CClientDataModel::requestGrantTicketTournamentSatellite(std::uint32_t tournamentId, void* requester)
{
    sendTournamentRequest<msg::GrantTicketTournamentSatteliteRequest>(*this, tournamentId, requester);
}

} // namespace Vivor::cdm
