// The tournament requests: the tournaments list, a tournament's lobby
// information, players and tables, registration (own, in spin tournaments and
// for another player), unregistration, leaving and confirming a seat, entry
// status, player commands, rebuys and add-ons, and creating and updating
// tournaments.
//
// Each builds one message, registers it with the dispatcher for the asking
// window and hands it to the lobby server. None of them catches anything: a
// failure to build, register or send reaches the caller.

#include "cdm/tournaments/TournamentsRequests.h"

#include "catalog/TypedFields.h"
#include "cdm/core/RequestChannel.h"
#include "cdm/stores/MyPlayerStore.h"
#include "cdm/stores/TournamentPlayersAccumulator.h"
#include "cdm/tournaments/TournamentGpsCheck.h"
#include "config/mini/MiniConfig.h"
#include "protocol/messages/Message.h"
#include "protocol/records/TournamentInfoEx.h"

namespace Vivor::cdm {

using qal::base::CStringUtf8;

namespace {

// The four fields of the currency-conversion choice a registration carries.
template <typename M>
void writeConversionChoice(CMessage& message, bool useCurrencyConversion, std::uint32_t srcCurrencyId,
                           std::int64_t acceptedExchangeRate, std::uint32_t acceptedPrecision)
{
    msg::set(message, M::useCurrencyConversion, useCurrencyConversion);
    msg::set(message, M::srcCurrencyId, srcCurrencyId);
    msg::set(message, M::acceptedExchangeRate, acceptedExchangeRate);
    msg::set(message, M::acceptedPrecision, acceptedPrecision);
}

// A message carrying just a tournament and one of its entries.
template <typename M>
std::shared_ptr<CMessage> makeEntryMessage(std::uint32_t tournamentId, std::uint32_t playerEntryIdx)
{
    std::shared_ptr<CMessage> message = msg::create<M>();
    msg::set(*message, M::tournamentId, tournamentId);
    msg::set(*message, M::playerEntryIdx, playerEntryIdx);
    return message;
}

template <typename M>
std::shared_ptr<CMessage> makeTournamentMessage(std::uint32_t tournamentId)
{
    std::shared_ptr<CMessage> message = msg::create<M>();
    msg::set(*message, M::tournamentId, tournamentId);
    return message;
}

// The players page fields shared by the live and the history players requests.
template <typename M>
void writePlayersPage(CMessage& message, std::uint32_t tournamentId, std::int32_t offset, std::int32_t amount,
                      const CStringUtf8& sortBy)
{
    msg::set(message, M::tournamentId, tournamentId);
    msg::set(message, M::offset, offset);
    msg::set(message, M::amount, amount);
    msg::set(message, M::sortBy, sortBy);
}

} // namespace

CTournamentsRequests::CTournamentsRequests(CRequestChannel& channel, INotificationPoster& poster,
                                           const IModelClock& clock, CTournamentsStore& tournaments,
                                           CTablesStore& tables, const CMyPlayerStore& myPlayer,
                                           const CLobbyStore& lobby, const CServersStore& servers,
                                           const CMiniConfig& miniConfig, CTournamentPlayersAccumulator& ownPlayers,
                                           CTournamentSubscriptions& subscriptions, CRematchOffers& rematchOffers,
                                           ITournamentGpsCheck& gpsCheck)
    : m_channel(channel), m_poster(poster), m_clock(clock), m_tournaments(tournaments), m_tables(tables),
      m_myPlayer(myPlayer), m_lobby(lobby), m_servers(servers), m_miniConfig(miniConfig), m_ownPlayers(ownPlayers),
      m_subscriptions(subscriptions), m_rematchOffers(rematchOffers), m_gpsCheck(gpsCheck)
{
}

// ---- Lists, lobby information, players and tables.

void CTournamentsRequests::requestTournamentsList(std::int32_t tournamentType, void* requester)
{
    std::shared_ptr<CMessage> message = msg::create<msg::GetTournamentsList>();
    msg::set(*message, msg::GetTournamentsList::tournamentType, tournamentType);

    // The lists refresh on a timer in several windows: one request per type
    // is enough until the configured interval has passed.
    if (m_channel.isRequestThrottledFor(msg::GetTournamentsList::tournamentType, tournamentType,
                              CMiniConfig::kTournamentsListUpdateInterval))
        return;
    // A list asked while offline would be stale by the time it could go out.
    if (!m_channel.lobbyServer()->isConnected())
        return;
    m_channel.sendRequest(message, requester);
}

void CTournamentsRequests::requestLobbyTournamentInfo(std::uint32_t tournamentId, void* requester)
{
    m_channel.sendRequest(makeTournamentMessage<msg::GetLobbyTournamentInfo>(tournamentId), requester);
}

void CTournamentsRequests::requestTournamentPlayers(std::uint32_t tournamentId, std::int32_t offset,
                                                    std::int32_t amount, const CStringUtf8& sortBy, bool paging,
                                                    void* requester)
{
    std::shared_ptr<CMessage> message = msg::create<msg::GetTournamentPlayers>();
    writePlayersPage<msg::GetTournamentPlayers>(*message, tournamentId, offset, amount, sortBy);
    // A paged load gathers the pages until every player is there; a load
    // already under way for the tournament keeps its own settings.
    if (paging)
        m_ownPlayers.begin(tournamentId, amount, sortBy, requester);
    m_channel.sendRequest(message, requester);
}

void CTournamentsRequests::requestHistoryTournamentPlayers(std::uint32_t tournamentId, std::int32_t offset,
                                                           std::int32_t amount, const CStringUtf8& sortBy,
                                                           void* requester)
{
    std::shared_ptr<CMessage> message = msg::create<msg::GetHistoryTournamentPlayers>();
    writePlayersPage<msg::GetHistoryTournamentPlayers>(*message, tournamentId, offset, amount, sortBy);
    m_channel.sendRequest(message, requester);
}

void CTournamentsRequests::requestTournamentTables(std::uint32_t tournamentId, void* requester)
{
    m_channel.sendRequest(makeTournamentMessage<msg::GetTournamentTables>(tournamentId), requester);
}

// ---- Registration and seats.

void CTournamentsRequests::requestRegisterInTournament(std::uint32_t tournamentId, const CStringUtf8& password,
                                                       std::uint32_t numEntries, std::uint32_t grantTicketId,
                                                       void* requester, bool useCurrencyConversion,
                                                       std::uint32_t srcCurrencyId, std::int64_t acceptedExchangeRate,
                                                       std::uint32_t acceptedPrecision, std::uint32_t paymentClubId)
{
    std::shared_ptr<CMessage> message = msg::create<msg::RegisterInTournament>();
    msg::set(*message, msg::RegisterInTournament::tournamentId, tournamentId);
    msg::set(*message, msg::RegisterInTournament::password, password);
    msg::set(*message, msg::RegisterInTournament::grantTicketId, grantTicketId);
    writeConversionChoice<msg::RegisterInTournament>(*message, useCurrencyConversion, srcCurrencyId,
                                                     acceptedExchangeRate, acceptedPrecision);
    msg::set(*message, msg::RegisterInTournament::paymentClubId, paymentClubId);
    msg::set(*message, msg::RegisterInTournament::externalParams, CStringUtf8());
    msg::set(*message, msg::RegisterInTournament::numEntries, numEntries);
    m_channel.sendRequest(message, requester);
}

void CTournamentsRequests::requestRegisterInSpinTournaments(std::int64_t buyIn, std::uint32_t numberOfTournaments,
                                                            std::int32_t moneyType, const CStringUtf8& prizeTableName,
                                                            void* requester, bool useCurrencyConversion,
                                                            std::uint32_t srcCurrencyId,
                                                            std::int64_t acceptedExchangeRate,
                                                            std::uint32_t acceptedPrecision)
{
    std::shared_ptr<CMessage> message = msg::create<msg::RegisterInSpinTournamentsRequest>();
    msg::set(*message, msg::RegisterInSpinTournamentsRequest::moneyType, moneyType);
    // Spin tournaments are bought at one buy-in: the range is that one value.
    msg::set(*message, msg::RegisterInSpinTournamentsRequest::buyInFrom, buyIn);
    msg::set(*message, msg::RegisterInSpinTournamentsRequest::buyInTo, buyIn);
    msg::set(*message, msg::RegisterInSpinTournamentsRequest::numberOfTournaments, numberOfTournaments);
    msg::set(*message, msg::RegisterInSpinTournamentsRequest::prizeTableName, prizeTableName);
    writeConversionChoice<msg::RegisterInSpinTournamentsRequest>(*message, useCurrencyConversion, srcCurrencyId,
                                                                 acceptedExchangeRate, acceptedPrecision);
    msg::set(*message, msg::RegisterInSpinTournamentsRequest::externalParams, CStringUtf8());
    m_channel.sendRequest(message, requester);
}

void CTournamentsRequests::requestUnregisterInTournament(std::uint32_t tournamentId, std::uint32_t playerEntryIdx,
                                                         void* requester)
{
    m_channel.sendRequest(makeEntryMessage<msg::UnregisterInTournament>(tournamentId, playerEntryIdx), requester);
}

void CTournamentsRequests::requestTournamentManagerRegister(std::uint32_t tournamentId, std::uint32_t playerId,
                                                            const CStringUtf8& nickName, bool withoutPayment,
                                                            std::uint32_t numEntries, void* requester)
{
    std::shared_ptr<CMessage> message = msg::create<msg::TournamentManagerRegister>();
    msg::set(*message, msg::TournamentManagerRegister::tournamentId, tournamentId);
    msg::set(*message, msg::TournamentManagerRegister::playerId, playerId);
    msg::set(*message, msg::TournamentManagerRegister::nickName, nickName);
    msg::set(*message, msg::TournamentManagerRegister::withoutPayment, withoutPayment);
    msg::set(*message, msg::TournamentManagerRegister::numEntries, numEntries);
    m_channel.sendRequest(message, requester);
}

void CTournamentsRequests::requestTournamentManagerUnregister(std::uint32_t tournamentId, std::uint32_t playerId,
                                                              std::uint32_t playerEntryIdx, void* requester)
{
    std::shared_ptr<CMessage> message = msg::create<msg::TournamentManagerUnregister>();
    msg::set(*message, msg::TournamentManagerUnregister::tournamentId, tournamentId);
    msg::set(*message, msg::TournamentManagerUnregister::playerId, playerId);
    msg::set(*message, msg::TournamentManagerUnregister::playerEntryIdx, playerEntryIdx);
    m_channel.sendRequest(message, requester);
}

void CTournamentsRequests::requestLeaveTournament(std::uint32_t tournamentId, std::uint32_t playerEntryIdx,
                                                  void* requester)
{
    m_channel.sendRequest(makeEntryMessage<msg::LeaveTournament>(tournamentId, playerEntryIdx), requester);
}

void CTournamentsRequests::requestTournamentConfirm(std::uint32_t tournamentId, std::uint32_t playerEntryIdx,
                                                    void* requester)
{
    // A tournament that restricts play by position gets the device's
    // coordinates ahead of the confirmation.
    m_gpsCheck.checkTournamentGps(tournamentId);
    m_channel.sendRequest(makeEntryMessage<msg::TournamentConfirm>(tournamentId, playerEntryIdx), requester);
}

// ---- Play in a tournament.

void CTournamentsRequests::requestPlayerInTournamentStatus(std::uint32_t tournamentId, std::uint32_t playerEntryIdx,
                                                           void* requester)
{
    m_channel.sendRequest(makeEntryMessage<msg::PlayerInTournamentStatusRequest>(tournamentId, playerEntryIdx),
                          requester);
}

void CTournamentsRequests::requestTournamentPlayerCommand(std::uint32_t tournamentId, std::uint32_t playerEntryIdx,
                                                          std::uint32_t command, void* requester)
{
    std::shared_ptr<CMessage> message = makeEntryMessage<msg::TournamentPlayerCommand>(tournamentId, playerEntryIdx);
    msg::set(*message, msg::TournamentPlayerCommand::command, command);
    m_channel.sendRequest(message, requester);
}

void CTournamentsRequests::requestRebuy(std::uint32_t tournamentId, std::uint32_t playerEntryIdx, std::int32_t type,
                                        void* requester)
{
    std::shared_ptr<CMessage> message = makeEntryMessage<msg::RebuyRequest>(tournamentId, playerEntryIdx);
    msg::set(*message, msg::RebuyRequest::type, type);
    // The server decides the chips a rebuy or add-on brings.
    msg::set(*message, msg::RebuyRequest::chipsAmount, 0);
    msg::set(*message, msg::RebuyRequest::externalParams, CStringUtf8());
    m_channel.sendRequest(message, requester);
}

// ---- Creation and update.

void CTournamentsRequests::requestCreateTournament(const CTournamentInfoEx& tournament, const CStringUtf8& password,
                                                   void* requester)
{
    // A club's tournament is created on behalf of the club by its member.
    if (tournament.club != 0) {
        std::shared_ptr<CMessage> message = msg::create<msg::CreateTournamentForClub>();
        msg::set(*message, msg::CreateTournamentForClub::tournament, tournament);
        msg::set(*message, msg::CreateTournamentForClub::password, password);
        msg::set(*message, msg::CreateTournamentForClub::clubId, tournament.club);
        msg::set(*message, msg::CreateTournamentForClub::creatorPlayerId, m_myPlayer.getPlayerId());
        m_channel.sendRequest(message, requester);
    } else {
        std::shared_ptr<CMessage> message = msg::create<msg::CreateTournament>();
        msg::set(*message, msg::CreateTournament::tournament, tournament);
        msg::set(*message, msg::CreateTournament::password, password);
        m_channel.sendRequest(message, requester);
    }
}

void CTournamentsRequests::requestUpdateTournament(const CTournamentInfoEx& tournament, const CStringUtf8& password,
                                                   void* requester)
{
    std::shared_ptr<CMessage> message = msg::create<msg::UpdateTournament>();
    msg::set(*message, msg::UpdateTournament::info, tournament);
    msg::set(*message, msg::UpdateTournament::password, password);
    m_channel.sendRequest(message, requester);
}

} // namespace Vivor::cdm
