// The club requests of the club forms: the player's clubs, finding a club,
// creating, renaming and disbanding one, its texts, joining and deciding on
// join requests, the members with their roles and agents, and the chips moved
// between the club and its members.
//
// Each builds one message, registers it with the dispatcher for the asking
// window and hands it to the lobby server. None of them catches anything: a
// failure to build, register or send reaches the caller. Fields that name the
// acting player go out as 0 (the server knows who asks), except in the three
// member management messages, which carry the logged-in player's id.

#include "cdm/clubs/ClubsRequests.h"

#include "catalog/TypedFields.h"
#include "cdm/clubs/ByteCodeField.h"
#include "cdm/core/RequestChannel.h"
#include "cdm/stores/MyPlayerStore.h"
#include "protocol/messages/Message.h"

namespace Vivor::cdm {

using qal::base::CStringUtf8;

namespace {

// The "operation" of ClubAssignAgent.
constexpr std::uint32_t kLinkAgent = 0;
constexpr std::uint32_t kUnlinkAgent = 1;

template <typename M>
std::shared_ptr<CMessage> makeClubMessage(std::uint32_t clubId)
{
    std::shared_ptr<CMessage> message = msg::create<M>();
    msg::set(*message, M::clubId, clubId);
    return message;
}

// A message about one member of a club.
template <typename M>
std::shared_ptr<CMessage> makeMemberMessage(std::uint32_t clubId, std::uint32_t playerId)
{
    std::shared_ptr<CMessage> message = makeClubMessage<M>(clubId);
    msg::set(*message, M::playerId, playerId);
    return message;
}

// The fields the two club chip transfers share; each message writes its two
// agent flags itself, in its own order.
template <typename M>
void writeClubTransfer(CMessage& message, std::uint32_t clubId, std::uint32_t playerId, std::int32_t moneyType,
                       std::int64_t amount, char transferOption, const CStringUtf8& paramNotes)
{
    msg::set(message, M::clubId, clubId);
    msg::set(message, M::playerId, playerId);
    msg::set(message, M::moneyType, moneyType);
    msg::set(message, M::amount, amount);
    msg::set(message, M::transferOption, byteCodeField(transferOption));
    msg::set(message, M::paramNotes, paramNotes);
    msg::set(message, M::initiatorPlayerId, 0);
}

} // namespace

CClubsRequests::CClubsRequests(CRequestChannel& channel, const CMyPlayerStore& myPlayer, const CUnionsStore& unions)
    : m_channel(channel), m_myPlayer(myPlayer), m_unions(unions)
{
}

// ---- Club lists, search and texts.

void CClubsRequests::requestClubsList(bool force, void* requester)
{
    // The forms ask on every visit to the clubs page; one answer is enough.
    if (!force && m_channel.isRequestPending(msg::getOwerClubsList::kType))
        return;
    std::shared_ptr<CMessage> message = msg::create<msg::getOwerClubsList>();
    msg::set(*message, msg::getOwerClubsList::ownerPlayerId, 0);
    m_channel.sendRequest(message, requester);
}

void CClubsRequests::requestPlayerClubsList(bool force, void* requester)
{
    if (!force && m_channel.isRequestPending(msg::getPlayerClubsList::kType))
        return;
    std::shared_ptr<CMessage> message = msg::create<msg::getPlayerClubsList>();
    msg::set(*message, msg::getPlayerClubsList::playerId, 0);
    m_channel.sendRequest(message, requester);
}

void CClubsRequests::requestPlayerClubInfo(std::uint32_t clubId, void* requester)
{
    std::shared_ptr<CMessage> message = msg::create<msg::getPlayerClubInfo>();
    msg::set(*message, msg::getPlayerClubInfo::playerId, 0);
    msg::set(*message, msg::getPlayerClubInfo::clubId, clubId);
    m_channel.sendRequest(message, requester);
}

void CClubsRequests::requestSearchClub(std::uint32_t searchId, void* requester)
{
    std::shared_ptr<CMessage> message = msg::create<msg::searchClub>();
    msg::set(*message, msg::searchClub::searchId, searchId);
    msg::set(*message, msg::searchClub::srcMsgId, 0);
    m_channel.sendRequest(message, requester);
}

void CClubsRequests::requestClubInvitationText(std::uint32_t clubId, void* requester)
{
    m_channel.sendRequest(makeClubMessage<msg::getClubInvitationText>(clubId), requester);
}

void CClubsRequests::requestClubNoticeText(std::uint32_t clubId, void* requester)
{
    m_channel.sendRequest(makeClubMessage<msg::getClubNoticeText>(clubId), requester);
}

// ---- Creating, changing and disbanding a club.

void CClubsRequests::requestCreateClub(const CStringUtf8& name, void* requester)
{
    std::shared_ptr<CMessage> message = msg::create<msg::createClub>();
    msg::set(*message, msg::createClub::name, name);
    msg::set(*message, msg::createClub::ownerPlayerId, 0);
    m_channel.sendRequest(message, requester);
}

void CClubsRequests::requestRenameClub(std::uint32_t clubId, const CStringUtf8& name, void* requester)
{
    std::shared_ptr<CMessage> message = makeClubMessage<msg::updateClub>(clubId);
    msg::set(*message, msg::updateClub::name, name);
    m_channel.sendRequest(message, requester);
}

void CClubsRequests::requestSetClubNoticeText(std::uint32_t clubId, const CStringUtf8& notice, void* requester)
{
    std::shared_ptr<CMessage> message = makeClubMessage<msg::setClubNoticeText>(clubId);
    msg::set(*message, msg::setClubNoticeText::notice, notice);
    m_channel.sendRequest(message, requester);
}

void CClubsRequests::requestDestroyClub(std::uint32_t clubId, void* requester)
{
    m_channel.sendRequest(makeClubMessage<msg::destroyClub>(clubId), requester);
}

void CClubsRequests::requestCreateClubGameValidation(std::uint32_t clubId, std::uint32_t creatorPlayerId,
                                                     void* requester)
{
    std::shared_ptr<CMessage> message = makeClubMessage<msg::CreateClubGameValidation>(clubId);
    msg::set(*message, msg::CreateClubGameValidation::creatorPlayerId, creatorPlayerId);
    m_channel.sendRequest(message, requester);
}

// ---- Membership and members.

void CClubsRequests::requestClubMembership(std::uint32_t clubId, const CStringUtf8& requestText,
                                           std::uint32_t agentPlayerId, void* requester)
{
    std::shared_ptr<CMessage> message = makeClubMessage<msg::clubMembershipRequest>(clubId);
    msg::set(*message, msg::clubMembershipRequest::requestText, requestText);
    msg::set(*message, msg::clubMembershipRequest::playerId, 0);
    msg::set(*message, msg::clubMembershipRequest::agentPlayerId, agentPlayerId);
    m_channel.sendRequest(message, requester);
}

void CClubsRequests::requestClubMembershipRequestList(std::uint32_t clubId, void* requester)
{
    m_channel.sendRequest(makeClubMessage<msg::getClubMembershipRequestList>(clubId), requester);
}

void CClubsRequests::requestClubMembershipDecision(std::uint32_t clubId, std::uint32_t playerId, bool decision,
                                                   const CStringUtf8& decisionComment, void* requester)
{
    std::shared_ptr<CMessage> message = makeMemberMessage<msg::decisionForClubMembershipRequest>(clubId, playerId);
    msg::set(*message, msg::decisionForClubMembershipRequest::decision, decision);
    msg::set(*message, msg::decisionForClubMembershipRequest::decisionComment, decisionComment);
    m_channel.sendRequest(message, requester);
}

void CClubsRequests::requestClubMembersList(std::uint32_t clubId, void* requester)
{
    m_channel.sendRequest(makeClubMessage<msg::getClubMembersList>(clubId), requester);
}

void CClubsRequests::requestDeleteClubMember(std::uint32_t clubId, std::uint32_t playerId, void* requester)
{
    m_channel.sendRequest(makeMemberMessage<msg::delClubMember>(clubId, playerId), requester);
}

void CClubsRequests::requestClubAssignRole(std::uint32_t clubId, std::uint32_t playerId, char role,
                                           char agentType, void* requester)
{
    std::shared_ptr<CMessage> message = makeMemberMessage<msg::ClubAssignRole>(clubId, playerId);
    msg::set(*message, msg::ClubAssignRole::assignRolePlayerId, m_myPlayer.getPlayerId());
    msg::set(*message, msg::ClubAssignRole::role, byteCodeField(role));
    msg::set(*message, msg::ClubAssignRole::agentType, byteCodeField(agentType));
    m_channel.sendRequest(message, requester);
}

namespace {

std::shared_ptr<CMessage> makeAssignAgent(std::uint32_t clubId, std::uint32_t playerId, std::uint32_t actingPlayerId,
                                          std::uint32_t agentPlayerId, std::uint32_t operation)
{
    std::shared_ptr<CMessage> message = makeMemberMessage<msg::ClubAssignAgent>(clubId, playerId);
    msg::set(*message, msg::ClubAssignAgent::assignAgentPlayerId, actingPlayerId);
    msg::set(*message, msg::ClubAssignAgent::agentPlayerId, agentPlayerId);
    msg::set(*message, msg::ClubAssignAgent::operation, operation);
    return message;
}

} // namespace

void CClubsRequests::requestClubAssignAgent(std::uint32_t clubId, std::uint32_t playerId,
                                            std::uint32_t agentPlayerId, void* requester)
{
    m_channel.sendRequest(makeAssignAgent(clubId, playerId, m_myPlayer.getPlayerId(), agentPlayerId, kLinkAgent),
                          requester);
}

void CClubsRequests::requestClubUnassignAgent(std::uint32_t clubId, std::uint32_t playerId,
                                              std::uint32_t agentPlayerId, void* requester)
{
    m_channel.sendRequest(makeAssignAgent(clubId, playerId, m_myPlayer.getPlayerId(), agentPlayerId, kUnlinkAgent),
                          requester);
}

void CClubsRequests::requestClubSetAgentOptions(std::uint32_t clubId, std::uint32_t playerId,
                                                bool canApproveMemberRequests, bool accessToAllGames,
                                                void* requester)
{
    std::shared_ptr<CMessage> message = makeMemberMessage<msg::ClubSetAgentOptions>(clubId, playerId);
    msg::set(*message, msg::ClubSetAgentOptions::assignOptionsPlayerId, m_myPlayer.getPlayerId());
    msg::set(*message, msg::ClubSetAgentOptions::canApproveMemberRequests, canApproveMemberRequests);
    msg::set(*message, msg::ClubSetAgentOptions::accessToAllGames, accessToAllGames);
    m_channel.sendRequest(message, requester);
}

void CClubsRequests::requestClubAgentDetailsInfo(std::uint32_t clubId, std::uint32_t playerId, void* requester)
{
    m_channel.sendRequest(makeMemberMessage<msg::GetClubAgentDetailsInfo>(clubId, playerId), requester);
}

// ---- Chips between the club and its members.

void CClubsRequests::requestClubOwnerToPlayerTransfer(std::uint32_t clubId, std::uint32_t playerId,
                                                      std::int32_t moneyType, std::int64_t amount,
                                                      bool toAgentTransfer, bool fromAgentTransfer,
                                                      char transferOption, const CStringUtf8& paramNotes,
                                                      void* requester)
{
    std::shared_ptr<CMessage> message = msg::create<msg::clubOwnerToPlayerTransfer>();
    writeClubTransfer<msg::clubOwnerToPlayerTransfer>(*message, clubId, playerId, moneyType, amount, transferOption,
                                                      paramNotes);
    msg::set(*message, msg::clubOwnerToPlayerTransfer::toAgentTransfer, toAgentTransfer);
    msg::set(*message, msg::clubOwnerToPlayerTransfer::fromAgentTransfer, fromAgentTransfer);
    m_channel.sendRequest(message, requester);
}

void CClubsRequests::requestClubPlayerToOwnerTransfer(std::uint32_t clubId, std::uint32_t playerId,
                                                      std::int32_t moneyType, std::int64_t amount,
                                                      bool fromAgentTransfer, bool toAgentTransfer,
                                                      char transferOption, const CStringUtf8& paramNotes,
                                                      void* requester)
{
    std::shared_ptr<CMessage> message = msg::create<msg::clubPlayerToOwnerTransfer>();
    writeClubTransfer<msg::clubPlayerToOwnerTransfer>(*message, clubId, playerId, moneyType, amount, transferOption,
                                                      paramNotes);
    msg::set(*message, msg::clubPlayerToOwnerTransfer::fromAgentTransfer, fromAgentTransfer);
    msg::set(*message, msg::clubPlayerToOwnerTransfer::toAgentTransfer, toAgentTransfer);
    m_channel.sendRequest(message, requester);
}

} // namespace Vivor::cdm
