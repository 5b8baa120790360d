// The seat requests: sitting down, reconnecting to a held seat and adding cash
// to it all send "SitDown" with its fourteen fields, after the GPS restriction
// check of the table has sent the device position where the table asks for it.

#include "cdm/tables/TablesRequests.h"

#include "catalog/TypedFields.h"
#include "cdm/core/RequestChannel.h"
#include "cdm/requests/RequestLog.h"
#include "cdm/stores/TablesStore.h"
#include "cdm/stores/TournamentsStore.h"
#include "cdm/tables/DevicePosition.h"

namespace Vivor::cdm {

using qal::base::CStringUtf8;

namespace {

// The restriction mode under which the server checks the player's position.
constexpr char kGpsRestrictionEnabled = 'E';

// The exchange-rate choice of a buy-in; by default no conversion.
struct CExchangeChoice
{
    bool useCurrencyConversion = false;
    std::uint32_t srcCurrencyId = 0;
    std::int64_t acceptedExchangeRate = 100000;
    std::uint32_t acceptedPrecision = 5;
};

// Every field of a "SitDown".
struct CSitDownFields
{
    std::uint32_t tableId = 0;
    std::int32_t seatIdx = 0;
    std::int64_t cash = 0;
    CStringUtf8 password;
    std::uint32_t entryCnt = 1;
    std::uint32_t playerEntryIdx = 0;
    CExchangeChoice exchange;
    std::uint32_t paymentClubId = 0;
    bool returnAfterLeaveWithoutCalculation = false;
    std::vector<std::uint32_t> playerCommands;
};

std::shared_ptr<CMessage> makeSitDown(const CSitDownFields& fields)
{
    std::shared_ptr<CMessage> message = msg::create<msg::SitDown>();
    msg::set(*message, msg::SitDown::tableId, fields.tableId);
    msg::set(*message, msg::SitDown::seatIdx, fields.seatIdx);
    msg::set(*message, msg::SitDown::cash, fields.cash);
    msg::set(*message, msg::SitDown::password, fields.password);
    msg::set(*message, msg::SitDown::entryCnt, fields.entryCnt);
    msg::set(*message, msg::SitDown::playerEntryIdx, fields.playerEntryIdx);
    msg::set(*message, msg::SitDown::useCurrencyConversion, fields.exchange.useCurrencyConversion);
    msg::set(*message, msg::SitDown::srcCurrencyId, fields.exchange.srcCurrencyId);
    msg::set(*message, msg::SitDown::acceptedExchangeRate, fields.exchange.acceptedExchangeRate);
    msg::set(*message, msg::SitDown::acceptedPrecision, fields.exchange.acceptedPrecision);
    msg::set(*message, msg::SitDown::paymentClubId, fields.paymentClubId);
    msg::set(*message, msg::SitDown::returnAfterLeaveWithoutCalculation, fields.returnAfterLeaveWithoutCalculation);
    const std::vector<unsigned int> commands(fields.playerCommands.begin(), fields.playerCommands.end());
    msg::append(*message, msg::SitDown::playerCommands, commands);
    // Parameters for an external service: this client has none to give.
    msg::set(*message, msg::SitDown::externalParams, CStringUtf8());
    return message;
}

} // namespace

// The tables and tournaments are read while the position is held, so it
// cannot change between the reads and the send.
void CTablesRequests::checkTableGpsRestriction(std::uint32_t tableId)
{
    m_devicePosition.sendDevicePositionIf([&] {
        const CTableInfoPermanent permanent = m_tables.getTableInfoPermanent(tableId);
        if (permanent.tableId == 0)
            return false;
        // A tournament's table follows its tournament's rule, never its own.
        if (permanent.tour != 0)
            return isTournamentGpsRestricted(permanent.tour);
        return permanent.gpsRestrictionMode == kGpsRestrictionEnabled;
    });
}

void CTablesRequests::checkTournamentGpsRestriction(std::uint32_t tournamentId)
{
    m_devicePosition.sendDevicePositionIf([&] { return isTournamentGpsRestricted(tournamentId); });
}

bool CTablesRequests::isTournamentGpsRestricted(std::uint32_t tournamentId)
{
    const CTournamentInfoEx tournament = m_tournaments.getTournamentInfoEx(tournamentId);
    return tournament.id != 0 && tournament.gpsRestrictionMode == kGpsRestrictionEnabled;
}

void CTablesRequests::requestSitDown(std::uint32_t tableId, std::uint32_t entryCnt, std::int32_t seatIdx,
                                     std::int64_t cash, const CStringUtf8& password, bool useCurrencyConversion,
                                     std::uint32_t srcCurrencyId, std::int64_t acceptedExchangeRate,
                                     std::uint32_t acceptedPrecision, bool returnAfterLeaveWithoutCalculation,
                                     std::uint32_t paymentClubId, const std::vector<std::uint32_t>& playerCommands,
                                     void* requester)
{
    guardRequest("CClientDataModel::requestSitDown", {tableId}, [&] {
        checkTableGpsRestriction(tableId);
        CSitDownFields fields;
        fields.tableId = tableId;
        fields.seatIdx = seatIdx;
        fields.cash = cash;
        fields.password = password;
        fields.entryCnt = entryCnt;
        fields.exchange = {useCurrencyConversion, srcCurrencyId, acceptedExchangeRate, acceptedPrecision};
        fields.paymentClubId = paymentClubId;
        fields.returnAfterLeaveWithoutCalculation = returnAfterLeaveWithoutCalculation;
        fields.playerCommands = playerCommands;
        m_channel.sendRequest(makeSitDown(fields), requester);
        // Several entries at once: a reconnect of any of them repeats the choice.
        if (entryCnt >= 2)
            m_tables.setSitDownConversion(tableId, useCurrencyConversion, srcCurrencyId,
                                          static_cast<std::uint64_t>(acceptedExchangeRate), acceptedPrecision);
    });
}

void CTablesRequests::requestSeatReconnect(std::uint32_t tableId, std::uint32_t playerEntryIdx, std::int32_t seatIdx,
                                           const CStringUtf8& password, void* requester)
{
    guardRequest("CClientDataModel::requestSeatReconnect", {tableId}, [&] {
        checkTableGpsRestriction(tableId);
        CSitDownFields fields;
        fields.tableId = tableId;
        fields.seatIdx = seatIdx;
        fields.password = password;
        fields.playerEntryIdx = playerEntryIdx;
        std::uint64_t rate = static_cast<std::uint64_t>(fields.exchange.acceptedExchangeRate);
        m_tables.getSitDownConversion(tableId, fields.exchange.useCurrencyConversion, fields.exchange.srcCurrencyId,
                                      rate, fields.exchange.acceptedPrecision);
        fields.exchange.acceptedExchangeRate = static_cast<std::int64_t>(rate);
        m_channel.sendRequest(makeSitDown(fields), requester);
    });
}

void CTablesRequests::requestSeatReconnect(std::uint32_t tableId, std::uint32_t playerEntryIdx, std::int32_t seatIdx,
                                           const CStringUtf8& password,
                                           const std::vector<std::uint32_t>& playerCommands, void* requester)
{
    guardRequest("CClientDataModel::requestSeatReconnect", {tableId}, [&] {
        checkTableGpsRestriction(tableId);
        CSitDownFields fields;
        fields.tableId = tableId;
        fields.seatIdx = seatIdx;
        fields.password = password;
        fields.playerEntryIdx = playerEntryIdx;
        fields.playerCommands = playerCommands;
        m_channel.sendRequest(makeSitDown(fields), requester);
    });
}

void CTablesRequests::requestAddSeatCash(std::uint32_t tableId, std::uint32_t playerEntryIdx, std::int32_t seatIdx,
                                         std::int64_t cash, void* requester, bool useCurrencyConversion,
                                         std::uint32_t srcCurrencyId, std::int64_t acceptedExchangeRate,
                                         std::uint32_t acceptedPrecision)
{
    guardRequest("CClientDataModel::requestAddSeatCash", {tableId}, [&] {
        checkTableGpsRestriction(tableId);
        CSitDownFields fields;
        fields.tableId = tableId;
        fields.seatIdx = seatIdx;
        fields.cash = cash;
        fields.playerEntryIdx = playerEntryIdx;
        fields.exchange = {useCurrencyConversion, srcCurrencyId, acceptedExchangeRate, acceptedPrecision};
        m_channel.sendRequest(makeSitDown(fields), requester);
    });
}

} // namespace Vivor::cdm
