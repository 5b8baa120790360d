// Steering tournaments (pause, resume, start, cancel, delete), following
// their updates, their prize distribution, rematches with the offers that
// wait for the rematch window, and grant tickets.

#include "cdm/tournaments/TournamentsRequests.h"

#include "catalog/TypedFields.h"
#include "cdm/core/RequestChannel.h"
#include "cdm/stores/RematchOffers.h"
#include "cdm/stores/TournamentSubscriptions.h"
#include "protocol/messages/Message.h"

namespace Vivor::cdm {

namespace {

// CancelTournament's plan for the entries of a cancelled tournament.
constexpr std::int32_t kCancelTerminatePlan = 1;
// The prize distribution for the tournament's current number of players.
constexpr std::int32_t kCurrentNumPlayers = -1;

template <typename M>
void sendTournamentRequest(CRequestChannel& channel, std::uint32_t tournamentId, void* requester)
{
    std::shared_ptr<CMessage> message = msg::create<M>();
    msg::set(*message, M::tournamentId, tournamentId);
    channel.sendRequest(message, requester);
}

} // namespace

void CTournamentsRequests::requestPauseTournament(std::uint32_t tournamentId, void* requester)
{
    sendTournamentRequest<msg::PauseTournament>(m_channel, tournamentId, requester);
}

void CTournamentsRequests::requestResumeTournament(std::uint32_t tournamentId, void* requester)
{
    sendTournamentRequest<msg::ResumeTournament>(m_channel, tournamentId, requester);
}

void CTournamentsRequests::requestDeleteTournament(std::uint32_t tournamentId, void* requester)
{
    sendTournamentRequest<msg::DeleteTournament>(m_channel, tournamentId, requester);
}

void CTournamentsRequests::requestCancelTournament(std::uint32_t tournamentId, void* requester)
{
    std::shared_ptr<CMessage> message = msg::create<msg::CancelTournament>();
    msg::set(*message, msg::CancelTournament::tournamentId, tournamentId);
    msg::set(*message, msg::CancelTournament::terminatePlanType, kCancelTerminatePlan);
    m_channel.sendRequest(message, requester);
}

void CTournamentsRequests::requestStartTournament(std::uint32_t tournamentId, void* requester)
{
    sendTournamentRequest<msg::StartTournamentCommand>(m_channel, tournamentId, requester);
}

// A tournament already followed at the server gains the window at once; the
// first window (or a forced call) subscribes, and becomes a follower when the
// server accepts.
void CTournamentsRequests::requestSubscribeTournament(std::uint32_t tournamentId, void* requester, bool force)
{
    if (!force && m_subscriptions.hasSubscribers(tournamentId)) {
        m_subscriptions.addSubscriber(tournamentId, requester);
        return;
    }
    sendTournamentRequest<msg::SubscribeTournament>(m_channel, tournamentId, requester);
}

// The server is told only when the last window stops following, and only
// while it is connected: the request is not kept for a later connection.
void CTournamentsRequests::requestUnsubscribeTournament(std::uint32_t tournamentId, void* requester)
{
    if (!m_subscriptions.removeSubscriber(tournamentId, requester))
        return;
    if (!m_channel.lobbyServer()->isConnected())
        return;
    sendTournamentRequest<msg::UnsubscribeTournament>(m_channel, tournamentId, requester);
}

void CTournamentsRequests::requestTournamentPrizeDistribution(std::uint32_t tournamentId, void* requester)
{
    if (m_channel.isRequestPendingFor(msg::TournamentPrizeDistributionRequest::tournamentId,
                            static_cast<std::int32_t>(tournamentId)))
        return;
    std::shared_ptr<CMessage> message = msg::create<msg::TournamentPrizeDistributionRequest>();
    msg::set(*message, msg::TournamentPrizeDistributionRequest::tournamentId, tournamentId);
    msg::set(*message, msg::TournamentPrizeDistributionRequest::numPlayers, kCurrentNumPlayers);
    m_channel.sendRequest(message, requester);
}

void CTournamentsRequests::requestSngRematch(std::uint32_t tournamentId, bool isAgreed, void* requester)
{
    std::shared_ptr<CMessage> message = msg::create<msg::SngRematchRequest>();
    msg::set(*message, msg::SngRematchRequest::tournamentId, tournamentId);
    msg::set(*message, msg::SngRematchRequest::isAgreed, isAgreed);
    m_channel.sendRequest(message, requester);
}

bool CTournamentsRequests::hasRematchOffer(std::uint32_t tournamentId)
{
    return m_rematchOffers.hasOffer(tournamentId);
}

CSngRematchOffer CTournamentsRequests::takeRematchOffer(std::uint32_t tournamentId)
{
    return m_rematchOffers.takeOffer(tournamentId);
}

void CTournamentsRequests::addRematchOffer(std::uint32_t tournamentId, bool isRematchStarted,
                                           std::int32_t timeoutInSeconds)
{
    m_rematchOffers.addOffer(tournamentId, isRematchStarted, timeoutInSeconds);
}

void CTournamentsRequests::requestPlayerGrantTickets(void* requester)
{
    m_channel.sendRequest(msg::create<msg::GrantTicketListRequest>(), requester);
}

void CTournamentsRequests::requestConvertGrantTicketToMoney(std::uint32_t grantTicketId, void* requester)
{
    std::shared_ptr<CMessage> message = msg::create<msg::ConvertGrantTicketToMoney>();
    msg::set(*message, msg::ConvertGrantTicketToMoney::grantTicketId, grantTicketId);
    m_channel.sendRequest(message, requester);
}

void CTournamentsRequests::requestTournamentsForGrantTicket(std::uint32_t grantTicketId, void* requester)
{
    if (m_channel.isRequestPendingFor(msg::GetTournamentsListForGrantTicket::grantTicketId,
                            static_cast<std::int32_t>(grantTicketId)))
        return;
    std::shared_ptr<CMessage> message = msg::create<msg::GetTournamentsListForGrantTicket>();
    msg::set(*message, msg::GetTournamentsListForGrantTicket::grantTicketId, grantTicketId);
    m_channel.sendRequest(message, requester);
}

void CTournamentsRequests::requestGrantTicketList(std::uint32_t tournamentId, void* requester)
{
    sendTournamentRequest<msg::GrantTicketListForTournamentRequest>(m_channel, tournamentId, requester);
}

void CTournamentsRequests::requestGrantTicketTournamentSatellite(std::uint32_t tournamentId, void* requester)
{
    sendTournamentRequest<msg::GrantTicketTournamentSatteliteRequest>(m_channel, tournamentId, requester);
}

} // namespace Vivor::cdm
