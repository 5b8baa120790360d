// Creating, changing and deleting tables from the table owner's forms. A
// club's table is created for the club by the logged-in player; any other
// table with CreateTable. Mixed-game tables carry one entry per game in each
// of their lists.

#include "cdm/tables/TablesRequests.h"

#include "catalog/TypedFields.h"
#include "cdm/core/RequestChannel.h"
#include "cdm/stores/MyPlayerStore.h"
#include "protocol/records/TableInfo.h"

namespace Vivor::cdm {

using qal::base::CStringUtf8;

namespace {

template <typename M>
void appendMixedGameLists(CMessage& message, const std::vector<std::uint32_t>& gameTypes,
                          const std::vector<std::uint32_t>& potTypes, const std::vector<std::int64_t>& lowBets)
{
    msg::append(message, M::mixedGameGameTypes, gameTypes);
    msg::append(message, M::mixedGamePotTypes, potTypes);
    msg::append(message, M::mixedGameLowBets, lowBets);
}

} // namespace

void CTablesRequests::requestCreateTable(const CTableInfo& table, const CStringUtf8& password, void* requester)
{
    requestCreateTable(table, password, {}, {}, {}, {}, requester);
}

void CTablesRequests::requestCreateTable(const CTableInfo& table, const CStringUtf8& password,
                                         const std::vector<std::uint32_t>& gameTypes,
                                         const std::vector<std::uint32_t>& potTypes,
                                         const std::vector<std::int64_t>& lowBets,
                                         const std::vector<double>& antesInBB, void* requester)
{
    // A club's table is created on behalf of the club by its member.
    if (table.club != 0) {
        std::shared_ptr<CMessage> message = msg::create<msg::createTableForClub>();
        msg::set(*message, msg::createTableForClub::info, table);
        msg::set(*message, msg::createTableForClub::password, password);
        msg::set(*message, msg::createTableForClub::clubId, table.club);
        msg::set(*message, msg::createTableForClub::creatorPlayerId, m_myPlayer.getPlayerId());
        appendMixedGameLists<msg::createTableForClub>(*message, gameTypes, potTypes, lowBets);
        msg::append(*message, msg::createTableForClub::mixedGameAntesInBB, antesInBB);
        m_channel.sendRequest(message, requester);
    } else {
        std::shared_ptr<CMessage> message = msg::create<msg::CreateTable>();
        msg::set(*message, msg::CreateTable::info, table);
        msg::set(*message, msg::CreateTable::password, password);
        appendMixedGameLists<msg::CreateTable>(*message, gameTypes, potTypes, lowBets);
        msg::append(*message, msg::CreateTable::mixedGameAntesInBB, antesInBB);
        m_channel.sendRequest(message, requester);
    }
}

void CTablesRequests::requestUpdateTable(const CTableInfo& table, void* requester)
{
    std::shared_ptr<CMessage> message = msg::create<msg::UpdateTable>();
    msg::set(*message, msg::UpdateTable::table, table);
    msg::set(*message, msg::UpdateTable::password, CStringUtf8());
    m_channel.sendRequest(message, requester);
}

// UpdateTable has no field for the antes of a mixed game: they are not sent,
// and the password is left unset.
void CTablesRequests::requestUpdateTable(const CTableInfo& table, const std::vector<std::uint32_t>& gameTypes,
                                         const std::vector<std::uint32_t>& potTypes,
                                         const std::vector<std::int64_t>& lowBets,
                                         const std::vector<double>& /*antesInBB*/, void* requester)
{
    std::shared_ptr<CMessage> message = msg::create<msg::UpdateTable>();
    msg::set(*message, msg::UpdateTable::table, table);
    appendMixedGameLists<msg::UpdateTable>(*message, gameTypes, potTypes, lowBets);
    m_channel.sendRequest(message, requester);
}

void CTablesRequests::requestDeleteTable(std::uint32_t tableId, void* requester)
{
    std::shared_ptr<CMessage> message = msg::create<msg::DeleteTable>();
    msg::set(*message, msg::DeleteTable::tableId, tableId);
    m_channel.sendRequest(message, requester);
}

} // namespace Vivor::cdm
