// Creating, changing and deleting tables from the table owner's forms. A
// club's table is created for the club by the logged-in player; any other
// table with CreateTable. Mixed-game tables carry one entry per game in each
// of their lists.

#include "cdm/core/ClientDataModel.h"
#include "cdm/requests/RequestFields.h"
#include "cdm/requests/ValueListHolders.h"
#include "cdm/stores/MyPlayerStore.h"
#include "protocol/records/TableInfo.h"

namespace Vivor::cdm {

using qal::base::CStringUtf8;

namespace {

constexpr int kCreateTableType = 18;
constexpr int kDeleteTableType = 464;
constexpr int kCreateTableForClubType = 505;
constexpr int kUpdateTableType = 663;

void appendMixedGameLists(CMessage& message, const std::vector<std::uint32_t>& gameTypes,
                          const std::vector<std::uint32_t>& potTypes, const std::vector<std::int64_t>& lowBets)
{
    appendList<CU32ListHolder>(message, "mixedGameGameTypes", gameTypes);
    appendList<CU32ListHolder>(message, "mixedGamePotTypes", potTypes);
    appendList<TI64ListHolder>(message, "mixedGameLowBets", lowBets);
}

} // namespace

void CClientDataModel::requestCreateTable(const CTableInfo& table, const CStringUtf8& password, void* requester)
{
    requestCreateTable(table, password, {}, {}, {}, {}, requester);
}

void CClientDataModel::requestCreateTable(const CTableInfo& table, const CStringUtf8& password,
                                          const std::vector<std::uint32_t>& gameTypes,
                                          const std::vector<std::uint32_t>& potTypes,
                                          const std::vector<std::int64_t>& lowBets,
                                          const std::vector<double>& antesInBB, void* requester)
{
    const bool forClub = table.club != 0;
    std::shared_ptr<CMessage> message = createRequestMessage(forClub ? kCreateTableForClubType : kCreateTableType);
    writeRecord(*message, "info", table);
    writeText(*message, "password", password);
    if (forClub) {
        writeU32(*message, "clubId", table.club);
        writeU32(*message, "creatorPlayerId", m_myPlayer->getPlayerId());
    }
    appendMixedGameLists(*message, gameTypes, potTypes, lowBets);
    appendList<TDoubleListHolder>(*message, "mixedGameAntesInBB", antesInBB);
    sendRequest(message, requester);
}

void CClientDataModel::requestUpdateTable(const CTableInfo& table, void* requester)
{
    std::shared_ptr<CMessage> message = createRequestMessage(kUpdateTableType);
    writeRecord(*message, "table", table);
    writeText(*message, "password", CStringUtf8());
    sendRequest(message, requester);
}

// UpdateTable has no field for the antes of a mixed game: they are not sent,
// and the password is left unset.
void CClientDataModel::requestUpdateTable(const CTableInfo& table, const std::vector<std::uint32_t>& gameTypes,
                                          const std::vector<std::uint32_t>& potTypes,
                                          const std::vector<std::int64_t>& lowBets,
                                          const std::vector<double>& /*antesInBB*/, void* requester)
{
    std::shared_ptr<CMessage> message = createRequestMessage(kUpdateTableType);
    writeRecord(*message, "table", table);
    appendMixedGameLists(*message, gameTypes, potTypes, lowBets);
    sendRequest(message, requester);
}

void CClientDataModel::requestDeleteTable(std::uint32_t tableId, void* requester)
{
    std::shared_ptr<CMessage> message = createRequestMessage(kDeleteTableType);
    writeU32(*message, "tableId", tableId);
    sendRequest(message, requester);
}

} // namespace Vivor::cdm
