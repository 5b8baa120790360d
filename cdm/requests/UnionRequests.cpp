// The union requests of the union forms: creating a union (with its
// validation), finding and disbanding one, clubs asking to join and the
// decisions on them, the member clubs, reading and changing a union, chips
// between the union and its clubs or into its jackpot, and its financial
// history.
//
// Each builds one message, registers it with the dispatcher for the asking
// window and hands it to the lobby server. None of them catches anything.
// "unionOwnerPlayerId" goes out as 0 (the server knows who asks) except when
// a union is created, where it names the logged-in player as its owner.

#include "cdm/core/ClientDataModel.h"
#include "cdm/requests/RequestFields.h"
#include "cdm/requests/UnionTransferAmount.h"
#include "cdm/stores/ClubsStore.h"
#include "cdm/stores/MyPlayerStore.h"
#include "protocol/messages/Message.h"
#include "protocol/records/ClubUnionInfo.h"

namespace Vivor::cdm {

using qal::base::CStringUtf8;

namespace {

constexpr int kClubUnionCreateType = 584;
constexpr int kClubUnionDestroyType = 585;
constexpr int kClubUnionUpdateType = 586;
constexpr int kClubUnionMembershipRequestType = 587;
constexpr int kDecisionForClubUnionMembershipRequestType = 589;
constexpr int kGetClubUnionMembershipRequestListType = 590;
constexpr int kDelClubUnionMemberType = 592;
constexpr int kGetClubUnionMembersListType = 593;
constexpr int kGetClubUnionInfoType = 595;
constexpr int kSearchClubUnionType = 596;
constexpr int kUnionToClubTransferType = 602;
constexpr int kGetClubUnionFinancialHistoryType = 606;
constexpr int kClubUnionCreateValidationType = 609;
constexpr int kClubUnionMembershipRequestValidationType = 610;
constexpr int kUnionOwnerClubToJackpotTransferType = 659;

// A message about one union, asked by its owner's side.
std::shared_ptr<CMessage> makeUnionMessage(int type, std::uint32_t unionId)
{
    std::shared_ptr<CMessage> message = createRequestMessage(type);
    writeU32(*message, "unionId", unionId);
    writeU32(*message, "unionOwnerPlayerId", 0);
    return message;
}

} // namespace

// ---- Creating, finding and disbanding a union.

void CClientDataModel::requestClubUnionCreateValidation(std::uint32_t unionOwnerClubId, void* requester)
{
    std::shared_ptr<CMessage> message = createRequestMessage(kClubUnionCreateValidationType);
    writeU32(*message, "unionOwnerClubId", unionOwnerClubId);
    writeU32(*message, "unionOwnerPlayerId", m_myPlayer->getPlayerId());
    sendRequest(message, requester);
}

void CClientDataModel::requestCreateClubUnion(std::uint32_t unionOwnerClubId, const CStringUtf8& name,
                                              void* requester)
{
    std::shared_ptr<CMessage> message = createRequestMessage(kClubUnionCreateType);
    writeU32(*message, "unionOwnerClubId", unionOwnerClubId);
    writeU32(*message, "unionOwnerPlayerId", m_myPlayer->getPlayerId());
    writeText(*message, "name", name);
    sendRequest(message, requester);
}

void CClientDataModel::requestSearchClubUnion(std::uint32_t searchId, void* requester)
{
    std::shared_ptr<CMessage> message = createRequestMessage(kSearchClubUnionType);
    writeU32(*message, "searchId", searchId);
    writeU32(*message, "srcMsgId", 0);
    sendRequest(message, requester);
}

void CClientDataModel::requestDestroyClubUnion(std::uint32_t unionId, void* requester)
{
    sendRequest(makeUnionMessage(kClubUnionDestroyType, unionId), requester);
}

// ---- Membership of clubs.

void CClientDataModel::requestClubUnionMembershipRequestValidation(std::uint32_t requestedClubId, void* requester)
{
    std::shared_ptr<CMessage> message = createRequestMessage(kClubUnionMembershipRequestValidationType);
    writeU32(*message, "requestedPlayerId", 0);
    writeU32(*message, "requestedClubId", requestedClubId);
    sendRequest(message, requester);
}

void CClientDataModel::requestClubUnionMembership(std::uint32_t unionId, std::uint32_t requestedClubId,
                                                  const CStringUtf8& requestText, void* requester)
{
    std::shared_ptr<CMessage> message = createRequestMessage(kClubUnionMembershipRequestType);
    writeU32(*message, "unionId", unionId);
    writeText(*message, "requestText", requestText);
    writeU32(*message, "requestedPlayerId", 0);
    writeU32(*message, "requestedClubId", requestedClubId);
    sendRequest(message, requester);
}

void CClientDataModel::requestClubUnionMembershipRequestList(std::uint32_t unionId, void* requester)
{
    sendRequest(makeUnionMessage(kGetClubUnionMembershipRequestListType, unionId), requester);
}

void CClientDataModel::requestClubUnionMembershipDecision(std::uint32_t unionId, std::uint32_t requestedClubId,
                                                          bool decision, const CStringUtf8& decisionComment,
                                                          void* requester)
{
    std::shared_ptr<CMessage> message = makeUnionMessage(kDecisionForClubUnionMembershipRequestType, unionId);
    writeU32(*message, "requestedClubId", requestedClubId);
    writeBool(*message, "decision", decision);
    writeText(*message, "decisionComment", decisionComment);
    sendRequest(message, requester);
}

void CClientDataModel::requestClubUnionMembersList(std::uint32_t unionId, void* requester)
{
    sendRequest(makeUnionMessage(kGetClubUnionMembersListType, unionId), requester);
}

void CClientDataModel::requestDeleteClubUnionMember(std::uint32_t unionId, std::uint32_t clubId, void* requester)
{
    std::shared_ptr<CMessage> message = makeUnionMessage(kDelClubUnionMemberType, unionId);
    writeU32(*message, "clubId", clubId);
    sendRequest(message, requester);
}

// ---- Reading and changing a union.

void CClientDataModel::requestClubUnionInfo(std::uint32_t unionId, void* requester)
{
    sendRequest(makeUnionMessage(kGetClubUnionInfoType, unionId), requester);
}

namespace {

// ClubUnionUpdate carries the whole union record: the stored one with the
// change made. A union the store does not hold gives the empty record
// (id 0), and nothing goes out for it.
template <typename Change>
std::shared_ptr<CMessage> makeUnionUpdate(CClubsStore& clubs, std::uint32_t unionId, Change&& change)
{
    CClubUnionInfo info = clubs.getClubUnionInfo(unionId);
    if (info.id != unionId)
        return nullptr;
    change(info);
    std::shared_ptr<CMessage> message = createRequestMessage(kClubUnionUpdateType);
    writeU32(*message, "unionOwnerPlayerId", 0);
    writeRecord(*message, "union", info);
    return message;
}

} // namespace

void CClientDataModel::requestRenameClubUnion(std::uint32_t unionId, const CStringUtf8& name, void* requester)
{
    std::shared_ptr<CMessage> message =
        makeUnionUpdate(clubs(), unionId, [&](CClubUnionInfo& info) { info.name = name; });
    if (message)
        sendRequest(message, requester);
}

void CClientDataModel::requestSetClubUnionGamePermissionSchema(std::uint32_t unionId, char schema, void* requester)
{
    std::shared_ptr<CMessage> message =
        makeUnionUpdate(clubs(), unionId, [&](CClubUnionInfo& info) { info.gamePermissionSchema = schema; });
    if (message)
        sendRequest(message, requester);
}

void CClientDataModel::requestSetClubUnionJackpotOptions(std::uint32_t unionId, bool useSeparateJackpotBank,
                                                         bool jackpotAutoTopUp, void* requester)
{
    std::shared_ptr<CMessage> message = makeUnionUpdate(clubs(), unionId, [&](CClubUnionInfo& info) {
        info.useSeparateJackpotBank = useSeparateJackpotBank;
        info.jackpotAutoTopUp = jackpotAutoTopUp;
    });
    if (message)
        sendRequest(message, requester);
}

// ---- Chips and history.

void CClientDataModel::requestUnionToClubTransfer(std::uint32_t unionId, std::uint32_t clubId,
                                                  std::int32_t moneyType, std::int64_t amount, bool claimBack,
                                                  void* requester)
{
    std::shared_ptr<CMessage> message = createRequestMessage(kUnionToClubTransferType);
    writeU32(*message, "unionId", unionId);
    writeU32(*message, "clubId", clubId);
    writeI32(*message, "moneyType", moneyType);
    writeI64(*message, "amount", unionTransferAmount(amount, claimBack));
    writeText(*message, "paramNotes", CStringUtf8());
    sendRequest(message, requester);
}

void CClientDataModel::requestUnionOwnerClubToJackpotTransfer(std::uint32_t unionId, std::int32_t jackpotType,
                                                              std::int32_t jackpotMoneyType, std::int64_t amount,
                                                              std::int32_t unionOwnerClubMoneyType, void* requester)
{
    std::shared_ptr<CMessage> message = createRequestMessage(kUnionOwnerClubToJackpotTransferType);
    writeU32(*message, "unionId", unionId);
    writeI32(*message, "jackpotType", jackpotType);
    writeI32(*message, "jackpotMoneyType", jackpotMoneyType);
    writeI64(*message, "amount", amount);
    writeI32(*message, "unionOwnerClubMoneyType", unionOwnerClubMoneyType);
    writeText(*message, "paramNotes", CStringUtf8());
    sendRequest(message, requester);
}

void CClientDataModel::requestClubUnionFinancialHistory(std::uint32_t unionId, const CStringUtf8& dateFrom,
                                                        const CStringUtf8& dateTo, void* requester)
{
    std::shared_ptr<CMessage> message = createRequestMessage(kGetClubUnionFinancialHistoryType);
    writeText(*message, "dateFrom", dateFrom);
    writeText(*message, "dateTo", dateTo);
    writeU32(*message, "unionId", unionId);
    writeU32(*message, "ownerPlayerId", 0);
    sendRequest(message, requester);
}

} // namespace Vivor::cdm
