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

#include "cdm/clubs/ClubsRequests.h"

#include "catalog/TypedFields.h"
#include "cdm/clubs/UnionTransferAmount.h"
#include "cdm/core/RequestChannel.h"
#include "cdm/stores/MyPlayerStore.h"
#include "cdm/stores/UnionsStore.h"
#include "protocol/messages/Message.h"
#include "protocol/records/ClubUnionInfo.h"

namespace Vivor::cdm {

using qal::base::CStringUtf8;

namespace {

// A message about one union, asked by its owner's side.
template <typename M>
std::shared_ptr<CMessage> makeUnionMessage(std::uint32_t unionId)
{
    std::shared_ptr<CMessage> message = msg::create<M>();
    msg::set(*message, M::unionId, unionId);
    msg::set(*message, M::unionOwnerPlayerId, 0);
    return message;
}

} // namespace

// ---- Creating, finding and disbanding a union.

void CClubsRequests::requestClubUnionCreateValidation(std::uint32_t unionOwnerClubId, void* requester)
{
    std::shared_ptr<CMessage> message = msg::create<msg::ClubUnionCreateValidation>();
    msg::set(*message, msg::ClubUnionCreateValidation::unionOwnerClubId, unionOwnerClubId);
    msg::set(*message, msg::ClubUnionCreateValidation::unionOwnerPlayerId, m_myPlayer.getPlayerId());
    m_channel.sendRequest(message, requester);
}

void CClubsRequests::requestCreateClubUnion(std::uint32_t unionOwnerClubId, const CStringUtf8& name,
                                            void* requester)
{
    std::shared_ptr<CMessage> message = msg::create<msg::ClubUnionCreate>();
    msg::set(*message, msg::ClubUnionCreate::unionOwnerClubId, unionOwnerClubId);
    msg::set(*message, msg::ClubUnionCreate::unionOwnerPlayerId, m_myPlayer.getPlayerId());
    msg::set(*message, msg::ClubUnionCreate::name, name);
    m_channel.sendRequest(message, requester);
}

void CClubsRequests::requestSearchClubUnion(std::uint32_t searchId, void* requester)
{
    std::shared_ptr<CMessage> message = msg::create<msg::searchClubUnion>();
    msg::set(*message, msg::searchClubUnion::searchId, searchId);
    msg::set(*message, msg::searchClubUnion::srcMsgId, 0);
    m_channel.sendRequest(message, requester);
}

void CClubsRequests::requestDestroyClubUnion(std::uint32_t unionId, void* requester)
{
    m_channel.sendRequest(makeUnionMessage<msg::ClubUnionDestroy>(unionId), requester);
}

// ---- Membership of clubs.

void CClubsRequests::requestClubUnionMembershipRequestValidation(std::uint32_t requestedClubId, void* requester)
{
    std::shared_ptr<CMessage> message = msg::create<msg::ClubUnionMembershipRequestValidation>();
    msg::set(*message, msg::ClubUnionMembershipRequestValidation::requestedPlayerId, 0);
    msg::set(*message, msg::ClubUnionMembershipRequestValidation::requestedClubId, requestedClubId);
    m_channel.sendRequest(message, requester);
}

void CClubsRequests::requestClubUnionMembership(std::uint32_t unionId, std::uint32_t requestedClubId,
                                                const CStringUtf8& requestText, void* requester)
{
    std::shared_ptr<CMessage> message = msg::create<msg::ClubUnionMembershipRequest>();
    msg::set(*message, msg::ClubUnionMembershipRequest::unionId, unionId);
    msg::set(*message, msg::ClubUnionMembershipRequest::requestText, requestText);
    msg::set(*message, msg::ClubUnionMembershipRequest::requestedPlayerId, 0);
    msg::set(*message, msg::ClubUnionMembershipRequest::requestedClubId, requestedClubId);
    m_channel.sendRequest(message, requester);
}

void CClubsRequests::requestClubUnionMembershipRequestList(std::uint32_t unionId, void* requester)
{
    m_channel.sendRequest(makeUnionMessage<msg::getClubUnionMembershipRequestList>(unionId), requester);
}

void CClubsRequests::requestClubUnionMembershipDecision(std::uint32_t unionId, std::uint32_t requestedClubId,
                                                        bool decision, const CStringUtf8& decisionComment,
                                                        void* requester)
{
    std::shared_ptr<CMessage> message = makeUnionMessage<msg::decisionForClubUnionMembershipRequest>(unionId);
    msg::set(*message, msg::decisionForClubUnionMembershipRequest::requestedClubId, requestedClubId);
    msg::set(*message, msg::decisionForClubUnionMembershipRequest::decision, decision);
    msg::set(*message, msg::decisionForClubUnionMembershipRequest::decisionComment, decisionComment);
    m_channel.sendRequest(message, requester);
}

void CClubsRequests::requestClubUnionMembersList(std::uint32_t unionId, void* requester)
{
    m_channel.sendRequest(makeUnionMessage<msg::getClubUnionMembersList>(unionId), requester);
}

void CClubsRequests::requestDeleteClubUnionMember(std::uint32_t unionId, std::uint32_t clubId, void* requester)
{
    std::shared_ptr<CMessage> message = makeUnionMessage<msg::delClubUnionMember>(unionId);
    msg::set(*message, msg::delClubUnionMember::clubId, clubId);
    m_channel.sendRequest(message, requester);
}

// ---- Reading and changing a union.

void CClubsRequests::requestClubUnionInfo(std::uint32_t unionId, void* requester)
{
    m_channel.sendRequest(makeUnionMessage<msg::getClubUnionInfo>(unionId), requester);
}

namespace {

// ClubUnionUpdate carries the whole union record: the stored one with the
// change made. A union the store does not hold gives the empty record
// (id 0), and nothing goes out for it.
template <typename Change>
std::shared_ptr<CMessage> makeUnionUpdate(const CUnionsStore& unions, std::uint32_t unionId, Change&& change)
{
    CClubUnionInfo info = unions.getClubUnionInfo(unionId);
    if (info.id != unionId)
        return nullptr;
    change(info);
    std::shared_ptr<CMessage> message = msg::create<msg::ClubUnionUpdate>();
    msg::set(*message, msg::ClubUnionUpdate::unionOwnerPlayerId, 0);
    msg::set(*message, msg::ClubUnionUpdate::union_, info);
    return message;
}

} // namespace

void CClubsRequests::requestRenameClubUnion(std::uint32_t unionId, const CStringUtf8& name, void* requester)
{
    std::shared_ptr<CMessage> message =
        makeUnionUpdate(m_unions, unionId, [&](CClubUnionInfo& info) { info.name = name; });
    if (message)
        m_channel.sendRequest(message, requester);
}

void CClubsRequests::requestSetClubUnionGamePermissionSchema(std::uint32_t unionId, char schema, void* requester)
{
    std::shared_ptr<CMessage> message =
        makeUnionUpdate(m_unions, unionId, [&](CClubUnionInfo& info) { info.gamePermissionSchema = schema; });
    if (message)
        m_channel.sendRequest(message, requester);
}

void CClubsRequests::requestSetClubUnionJackpotOptions(std::uint32_t unionId, bool useSeparateJackpotBank,
                                                       bool jackpotAutoTopUp, void* requester)
{
    std::shared_ptr<CMessage> message = makeUnionUpdate(m_unions, unionId, [&](CClubUnionInfo& info) {
        info.useSeparateJackpotBank = useSeparateJackpotBank;
        info.jackpotAutoTopUp = jackpotAutoTopUp;
    });
    if (message)
        m_channel.sendRequest(message, requester);
}

// ---- Chips and history.

void CClubsRequests::requestUnionToClubTransfer(std::uint32_t unionId, std::uint32_t clubId,
                                                std::int32_t moneyType, std::int64_t amount, bool claimBack,
                                                void* requester)
{
    std::shared_ptr<CMessage> message = msg::create<msg::unionToClubTransfer>();
    msg::set(*message, msg::unionToClubTransfer::unionId, unionId);
    msg::set(*message, msg::unionToClubTransfer::clubId, clubId);
    msg::set(*message, msg::unionToClubTransfer::moneyType, moneyType);
    msg::set(*message, msg::unionToClubTransfer::amount, unionTransferAmount(amount, claimBack));
    msg::set(*message, msg::unionToClubTransfer::paramNotes, CStringUtf8());
    m_channel.sendRequest(message, requester);
}

void CClubsRequests::requestUnionOwnerClubToJackpotTransfer(std::uint32_t unionId, std::int32_t jackpotType,
                                                            std::int32_t jackpotMoneyType, std::int64_t amount,
                                                            std::int32_t unionOwnerClubMoneyType, void* requester)
{
    std::shared_ptr<CMessage> message = msg::create<msg::unionOwnerClubToJackpotTransfer>();
    msg::set(*message, msg::unionOwnerClubToJackpotTransfer::unionId, unionId);
    msg::set(*message, msg::unionOwnerClubToJackpotTransfer::jackpotType, jackpotType);
    msg::set(*message, msg::unionOwnerClubToJackpotTransfer::jackpotMoneyType, jackpotMoneyType);
    msg::set(*message, msg::unionOwnerClubToJackpotTransfer::amount, amount);
    msg::set(*message, msg::unionOwnerClubToJackpotTransfer::unionOwnerClubMoneyType, unionOwnerClubMoneyType);
    msg::set(*message, msg::unionOwnerClubToJackpotTransfer::paramNotes, CStringUtf8());
    m_channel.sendRequest(message, requester);
}

void CClubsRequests::requestClubUnionFinancialHistory(std::uint32_t unionId, const CStringUtf8& dateFrom,
                                                      const CStringUtf8& dateTo, void* requester)
{
    std::shared_ptr<CMessage> message = msg::create<msg::GetClubUnionFinancialHistory>();
    msg::set(*message, msg::GetClubUnionFinancialHistory::dateFrom, dateFrom);
    msg::set(*message, msg::GetClubUnionFinancialHistory::dateTo, dateTo);
    msg::set(*message, msg::GetClubUnionFinancialHistory::unionId, unionId);
    msg::set(*message, msg::GetClubUnionFinancialHistory::ownerPlayerId, 0);
    m_channel.sendRequest(message, requester);
}

} // namespace Vivor::cdm
