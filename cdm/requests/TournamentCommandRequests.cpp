// Steering tournaments (pause, resume, start, cancel, delete), following
// their updates, their prize distribution, rematches, and grant tickets.

#include "cdm/core/ClientDataModel.h"
#include "cdm/requests/RequestFields.h"
#include "cdm/stores/TournamentSubscriptions.h"

namespace Vivor::cdm {

namespace {

constexpr int kDeleteTournamentType = 103;
constexpr int kCancelTournamentType = 104;
constexpr int kPauseTournamentType = 144;
constexpr int kResumeTournamentType = 145;
constexpr int kStartTournamentCommandType = 152;
constexpr int kSubscribeTournamentType = 184;
constexpr int kUnsubscribeTournamentType = 185;
constexpr int kTournamentPrizeDistributionRequestType = 195;
constexpr int kGrantTicketListRequestType = 335;
constexpr int kConvertGrantTicketToMoneyType = 337;
constexpr int kGetTournamentsListForGrantTicketType = 338;
constexpr int kGrantTicketListForTournamentRequestType = 341;
constexpr int kGrantTicketTournamentSatteliteRequestType = 361;
constexpr int kSngRematchRequestType = 706;

// CancelTournament's plan for the entries of a cancelled tournament.
constexpr std::int32_t kCancelTerminatePlan = 1;
// The prize distribution for the tournament's current number of players.
constexpr std::int32_t kCurrentNumPlayers = -1;

void sendTournamentRequest(CClientDataModel& model, int type, std::uint32_t tournamentId, void* requester)
{
    std::shared_ptr<CMessage> message = createRequestMessage(type);
    writeU32(*message, "tournamentId", tournamentId);
    model.sendRequest(message, requester);
}

} // namespace

void CClientDataModel::requestPauseTournament(std::uint32_t tournamentId, void* requester)
{
    sendTournamentRequest(*this, kPauseTournamentType, tournamentId, requester);
}

void CClientDataModel::requestResumeTournament(std::uint32_t tournamentId, void* requester)
{
    sendTournamentRequest(*this, kResumeTournamentType, tournamentId, requester);
}

void CClientDataModel::requestDeleteTournament(std::uint32_t tournamentId, void* requester)
{
    sendTournamentRequest(*this, kDeleteTournamentType, tournamentId, requester);
}

void CClientDataModel::requestCancelTournament(std::uint32_t tournamentId, void* requester)
{
    std::shared_ptr<CMessage> message = createRequestMessage(kCancelTournamentType);
    writeU32(*message, "tournamentId", tournamentId);
    writeI32(*message, "terminatePlanType", kCancelTerminatePlan);
    sendRequest(message, requester);
}

void CClientDataModel::requestStartTournament(std::uint32_t tournamentId, void* requester)
{
    sendTournamentRequest(*this, kStartTournamentCommandType, tournamentId, requester);
}

// A tournament already followed at the server gains the window at once; the
// first window (or a forced call) subscribes, and becomes a follower when the
// server accepts.
void CClientDataModel::requestSubscribeTournament(std::uint32_t tournamentId, void* requester, bool force)
{
    if (!force && m_subscribedTournaments->hasSubscribers(tournamentId)) {
        m_subscribedTournaments->addSubscriber(tournamentId, requester);
        return;
    }
    sendTournamentRequest(*this, kSubscribeTournamentType, tournamentId, requester);
}

// The server is told only when the last window stops following, and only
// while it is connected: the request is not kept for a later connection.
void CClientDataModel::requestUnsubscribeTournament(std::uint32_t tournamentId, void* requester)
{
    if (!m_subscribedTournaments->removeSubscriber(tournamentId, requester))
        return;
    if (!m_lobbyServer->isConnected())
        return;
    sendTournamentRequest(*this, kUnsubscribeTournamentType, tournamentId, requester);
}

void CClientDataModel::requestTournamentPrizeDistribution(std::uint32_t tournamentId, void* requester)
{
    if (isRequestPendingFor(kTournamentPrizeDistributionRequestType, static_cast<std::int32_t>(tournamentId),
                            "tournamentId"))
        return;
    std::shared_ptr<CMessage> message = createRequestMessage(kTournamentPrizeDistributionRequestType);
    writeU32(*message, "tournamentId", tournamentId);
    writeI32(*message, "numPlayers", kCurrentNumPlayers);
    sendRequest(message, requester);
}

void CClientDataModel::requestSngRematch(std::uint32_t tournamentId, bool isAgreed, void* requester)
{
    std::shared_ptr<CMessage> message = createRequestMessage(kSngRematchRequestType);
    writeU32(*message, "tournamentId", tournamentId);
    writeBool(*message, "isAgreed", isAgreed);
    sendRequest(message, requester);
}

void CClientDataModel::requestPlayerGrantTickets(void* requester)
{
    sendRequest(createRequestMessage(kGrantTicketListRequestType), requester);
}

void CClientDataModel::requestConvertGrantTicketToMoney(std::uint32_t grantTicketId, void* requester)
{
    std::shared_ptr<CMessage> message = createRequestMessage(kConvertGrantTicketToMoneyType);
    writeU32(*message, "grantTicketId", grantTicketId);
    sendRequest(message, requester);
}

void CClientDataModel::requestTournamentsForGrantTicket(std::uint32_t grantTicketId, void* requester)
{
    if (isRequestPendingFor(kGetTournamentsListForGrantTicketType, static_cast<std::int32_t>(grantTicketId),
                            "grantTicketId"))
        return;
    std::shared_ptr<CMessage> message = createRequestMessage(kGetTournamentsListForGrantTicketType);
    writeU32(*message, "grantTicketId", grantTicketId);
    sendRequest(message, requester);
}

void CClientDataModel::requestGrantTicketList(std::uint32_t tournamentId, void* requester)
{
    sendTournamentRequest(*this, kGrantTicketListForTournamentRequestType, tournamentId, requester);
}

void CClientDataModel::requestGrantTicketTournamentSatellite(std::uint32_t tournamentId, void* requester)
{
    sendTournamentRequest(*this, kGrantTicketTournamentSatteliteRequestType, tournamentId, requester);
}

} // namespace Vivor::cdm
