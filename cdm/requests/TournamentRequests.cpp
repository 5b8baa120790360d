// The tournament requests: the tournaments list, a tournament's lobby
// information, players and tables, registration (own, in spin tournaments and
// for another player), unregistration, leaving and confirming a seat, entry
// status, player commands, rebuys and add-ons, creating and updating
// tournaments, and the hands and tournaments history of a date range.
//
// Each builds one message, registers it with the dispatcher for the asking
// window and hands it to the lobby server. None of them catches anything: a
// failure to build, register or send reaches the caller.

#include "cdm/core/ClientDataModel.h"
#include "cdm/requests/RequestFields.h"
#include "cdm/stores/MyPlayerStore.h"
#include "cdm/stores/TournamentPlayersAccumulator.h"
#include "config/mini/MiniConfig.h"
#include "protocol/messages/Message.h"
#include "protocol/records/TournamentInfoEx.h"

namespace Vivor::cdm {

using qal::base::CStringUtf8;

namespace {

constexpr int kGetTournamentTablesType = 19;
constexpr int kGetTournamentPlayersType = 20;
constexpr int kTournamentConfirmType = 21;
constexpr int kGetTournamentsListType = 44;
constexpr int kRegisterInTournamentType = 45;
constexpr int kUnregisterInTournamentType = 46;
constexpr int kGetLobbyTournamentInfoType = 48;
constexpr int kCreateTournamentType = 101;
constexpr int kUpdateTournamentType = 102;
constexpr int kTournamentManagerRegisterType = 124;
constexpr int kTournamentManagerUnregisterType = 125;
constexpr int kGetHandsHistoryType = 138;
constexpr int kRebuyRequestType = 176;
constexpr int kPlayerInTournamentStatusRequestType = 181;
constexpr int kTournamentPlayerCommandType = 183;
constexpr int kLeaveTournamentType = 263;
constexpr int kHistoryPlayerInTournamentType = 356;
constexpr int kRegisterInSpinTournamentsType = 364;
constexpr int kCreateTournamentForClubType = 559;
constexpr int kGetHistoryTournamentPlayersType = 809;

// The four fields of the currency-conversion choice a registration carries.
void writeConversionChoice(CMessage& message, bool useCurrencyConversion, std::uint32_t srcCurrencyId,
                           std::int64_t acceptedExchangeRate, std::uint32_t acceptedPrecision)
{
    writeBool(message, "useCurrencyConversion", useCurrencyConversion);
    writeU32(message, "srcCurrencyId", srcCurrencyId);
    writeI64(message, "acceptedExchangeRate", acceptedExchangeRate);
    writeU32(message, "acceptedPrecision", acceptedPrecision);
}

// A message carrying just a tournament and one of its entries.
std::shared_ptr<CMessage> makeEntryMessage(int type, std::uint32_t tournamentId, std::uint32_t playerEntryIdx)
{
    std::shared_ptr<CMessage> message = createRequestMessage(type);
    writeU32(*message, "tournamentId", tournamentId);
    writeU32(*message, "playerEntryIdx", playerEntryIdx);
    return message;
}

std::shared_ptr<CMessage> makeTournamentMessage(int type, std::uint32_t tournamentId)
{
    std::shared_ptr<CMessage> message = createRequestMessage(type);
    writeU32(*message, "tournamentId", tournamentId);
    return message;
}

// The players page fields shared by the live and the history players requests.
void writePlayersPage(CMessage& message, std::uint32_t tournamentId, std::int32_t offset, std::int32_t amount,
                      const CStringUtf8& sortBy)
{
    writeU32(message, "tournamentId", tournamentId);
    writeI32(message, "offset", offset);
    writeI32(message, "amount", amount);
    writeText(message, "sortBy", sortBy);
}

} // namespace

// ---- Lists, lobby information, players and tables.

void CClientDataModel::requestTournamentsList(std::int32_t tournamentType, void* requester)
{
    std::shared_ptr<CMessage> message = createRequestMessage(kGetTournamentsListType);
    writeByteCode(*message, "tournamentType", tournamentType);

    // The lists refresh on a timer in several windows: one request per type
    // is enough until the configured interval has passed.
    if (isRequestThrottledFor(kGetTournamentsListType, tournamentType, "tournamentType",
                              CMiniConfig::kTournamentsListUpdateInterval))
        return;
    // A list asked while offline would be stale by the time it could go out.
    if (!m_lobbyServer->isConnected())
        return;
    sendRequest(message, requester);
}

void CClientDataModel::requestLobbyTournamentInfo(std::uint32_t tournamentId, void* requester)
{
    sendRequest(makeTournamentMessage(kGetLobbyTournamentInfoType, tournamentId), requester);
}

void CClientDataModel::requestTournamentPlayers(std::uint32_t tournamentId, std::int32_t offset,
                                                std::int32_t amount, const CStringUtf8& sortBy, bool paging,
                                                void* requester)
{
    std::shared_ptr<CMessage> message = createRequestMessage(kGetTournamentPlayersType);
    writePlayersPage(*message, tournamentId, offset, amount, sortBy);
    // A paged load gathers the pages until every player is there; a load
    // already under way for the tournament keeps its own settings.
    if (paging)
        m_tournamentOwnPlayers->begin(tournamentId, amount, sortBy, requester);
    sendRequest(message, requester);
}

void CClientDataModel::requestHistoryTournamentPlayers(std::uint32_t tournamentId, std::int32_t offset,
                                                       std::int32_t amount, const CStringUtf8& sortBy,
                                                       void* requester)
{
    std::shared_ptr<CMessage> message = createRequestMessage(kGetHistoryTournamentPlayersType);
    writePlayersPage(*message, tournamentId, offset, amount, sortBy);
    sendRequest(message, requester);
}

void CClientDataModel::requestTournamentTables(std::uint32_t tournamentId, void* requester)
{
    sendRequest(makeTournamentMessage(kGetTournamentTablesType, tournamentId), requester);
}

// ---- Registration and seats.

void CClientDataModel::requestRegisterInTournament(std::uint32_t tournamentId, const CStringUtf8& password,
                                                   std::uint32_t numEntries, std::uint32_t grantTicketId,
                                                   void* requester, bool useCurrencyConversion,
                                                   std::uint32_t srcCurrencyId, std::int64_t acceptedExchangeRate,
                                                   std::uint32_t acceptedPrecision, std::uint32_t paymentClubId)
{
    std::shared_ptr<CMessage> message = createRequestMessage(kRegisterInTournamentType);
    writeU32(*message, "tournamentId", tournamentId);
    writeText(*message, "password", password);
    writeU32(*message, "grantTicketId", grantTicketId);
    writeConversionChoice(*message, useCurrencyConversion, srcCurrencyId, acceptedExchangeRate, acceptedPrecision);
    writeU32(*message, "paymentClubId", paymentClubId);
    writeText(*message, "externalParams", CStringUtf8());
    writeU32(*message, "numEntries", numEntries);
    sendRequest(message, requester);
}

void CClientDataModel::requestRegisterInSpinTournaments(std::int64_t buyIn, std::uint32_t numberOfTournaments,
                                                        std::int32_t moneyType, const CStringUtf8& prizeTableName,
                                                        void* requester, bool useCurrencyConversion,
                                                        std::uint32_t srcCurrencyId,
                                                        std::int64_t acceptedExchangeRate,
                                                        std::uint32_t acceptedPrecision)
{
    std::shared_ptr<CMessage> message = createRequestMessage(kRegisterInSpinTournamentsType);
    writeByteCode(*message, "moneyType", moneyType);
    // Spin tournaments are bought at one buy-in: the range is that one value.
    writeI64(*message, "buyInFrom", buyIn);
    writeI64(*message, "buyInTo", buyIn);
    writeU32(*message, "numberOfTournaments", numberOfTournaments);
    writeText(*message, "prizeTableName", prizeTableName);
    writeConversionChoice(*message, useCurrencyConversion, srcCurrencyId, acceptedExchangeRate, acceptedPrecision);
    writeText(*message, "externalParams", CStringUtf8());
    sendRequest(message, requester);
}

void CClientDataModel::requestUnregisterInTournament(std::uint32_t tournamentId, std::uint32_t playerEntryIdx,
                                                     void* requester)
{
    sendRequest(makeEntryMessage(kUnregisterInTournamentType, tournamentId, playerEntryIdx), requester);
}

void CClientDataModel::requestTournamentManagerRegister(std::uint32_t tournamentId, std::uint32_t playerId,
                                                        const CStringUtf8& nickName, bool withoutPayment,
                                                        std::uint32_t numEntries, void* requester)
{
    std::shared_ptr<CMessage> message = createRequestMessage(kTournamentManagerRegisterType);
    writeU32(*message, "tournamentId", tournamentId);
    writeU32(*message, "playerId", playerId);
    writeText(*message, "nickName", nickName);
    writeBool(*message, "withoutPayment", withoutPayment);
    writeU32(*message, "numEntries", numEntries);
    sendRequest(message, requester);
}

void CClientDataModel::requestTournamentManagerUnregister(std::uint32_t tournamentId, std::uint32_t playerId,
                                                          std::uint32_t playerEntryIdx, void* requester)
{
    std::shared_ptr<CMessage> message = createRequestMessage(kTournamentManagerUnregisterType);
    writeU32(*message, "tournamentId", tournamentId);
    writeU32(*message, "playerId", playerId);
    writeU32(*message, "playerEntryIdx", playerEntryIdx);
    sendRequest(message, requester);
}

void CClientDataModel::requestLeaveTournament(std::uint32_t tournamentId, std::uint32_t playerEntryIdx,
                                              void* requester)
{
    sendRequest(makeEntryMessage(kLeaveTournamentType, tournamentId, playerEntryIdx), requester);
}

void CClientDataModel::requestTournamentConfirm(std::uint32_t tournamentId, std::uint32_t playerEntryIdx,
                                                void* requester)
{
    // A tournament that restricts play by position gets the device's
    // coordinates ahead of the confirmation.
    checkTournamentGpsRestriction(tournamentId);
    sendRequest(makeEntryMessage(kTournamentConfirmType, tournamentId, playerEntryIdx), requester);
}

// ---- Play in a tournament.

void CClientDataModel::requestPlayerInTournamentStatus(std::uint32_t tournamentId, std::uint32_t playerEntryIdx,
                                                       void* requester)
{
    sendRequest(makeEntryMessage(kPlayerInTournamentStatusRequestType, tournamentId, playerEntryIdx), requester);
}

void CClientDataModel::requestTournamentPlayerCommand(std::uint32_t tournamentId, std::uint32_t playerEntryIdx,
                                                      std::uint32_t command, void* requester)
{
    std::shared_ptr<CMessage> message = makeEntryMessage(kTournamentPlayerCommandType, tournamentId, playerEntryIdx);
    writeU32(*message, "command", command);
    sendRequest(message, requester);
}

void CClientDataModel::requestRebuy(std::uint32_t tournamentId, std::uint32_t playerEntryIdx, std::int32_t type,
                                    void* requester)
{
    std::shared_ptr<CMessage> message = makeEntryMessage(kRebuyRequestType, tournamentId, playerEntryIdx);
    writeByteCode(*message, "type", type);
    // The server decides the chips a rebuy or add-on brings.
    writeI64(*message, "chipsAmount", 0);
    writeText(*message, "externalParams", CStringUtf8());
    sendRequest(message, requester);
}

// ---- Creation and update.

void CClientDataModel::requestCreateTournament(const CTournamentInfoEx& tournament, const CStringUtf8& password,
                                               void* requester)
{
    // A club's tournament is created on behalf of the club by its member.
    const bool forClub = tournament.club != 0;
    std::shared_ptr<CMessage> message =
        createRequestMessage(forClub ? kCreateTournamentForClubType : kCreateTournamentType);
    writeRecord(*message, "tournament", tournament);
    writeText(*message, "password", password);
    if (forClub) {
        writeU32(*message, "clubId", tournament.club);
        writeU32(*message, "creatorPlayerId", m_myPlayer->getPlayerId());
    }
    sendRequest(message, requester);
}

void CClientDataModel::requestUpdateTournament(const CTournamentInfoEx& tournament, const CStringUtf8& password,
                                               void* requester)
{
    std::shared_ptr<CMessage> message = createRequestMessage(kUpdateTournamentType);
    writeRecord(*message, "info", tournament);
    writeText(*message, "password", password);
    sendRequest(message, requester);
}

// ---- History.

void CClientDataModel::requestHandsHistory(std::uint32_t tournamentId, std::uint32_t tableId,
                                           const CStringUtf8& dateFrom, const CStringUtf8& dateTo, void* requester)
{
    std::shared_ptr<CMessage> message = createRequestMessage(kGetHandsHistoryType);
    writeU32(*message, "tableId", tableId);
    writeU32(*message, "tournamentId", tournamentId);
    writeText(*message, "dateFrom", dateFrom);
    writeText(*message, "dateTo", dateTo);
    sendRequest(message, requester);
}

void CClientDataModel::requestTournamentsHistory(const CStringUtf8& dateFrom, const CStringUtf8& dateTo,
                                                 void* requester)
{
    std::shared_ptr<CMessage> message = createRequestMessage(kHistoryPlayerInTournamentType);
    writeText(*message, "dateFrom", dateFrom);
    writeText(*message, "dateTo", dateTo);
    sendRequest(message, requester);
}

} // namespace Vivor::cdm
