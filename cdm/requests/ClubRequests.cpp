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

#include "cdm/core/ClientDataModel.h"
#include "cdm/requests/ByteCodeField.h"
#include "cdm/requests/RequestFields.h"
#include "cdm/stores/MyPlayerStore.h"
#include "protocol/messages/Message.h"

namespace Vivor::cdm {

using qal::base::CStringUtf8;

namespace {

constexpr int kCreateClubType = 486;
constexpr int kUpdateClubType = 487;
constexpr int kDestroyClubType = 488;
constexpr int kGetOwnerClubsListType = 489;
constexpr int kGetPlayerClubsListType = 490;
constexpr int kClubMembershipRequestType = 492;
constexpr int kDecisionForClubMembershipRequestType = 494;
constexpr int kGetClubMembershipRequestListType = 495;
constexpr int kDelClubMemberType = 502;
constexpr int kGetClubMembersListType = 503;
constexpr int kSearchClubType = 510;
constexpr int kClubOwnerToPlayerTransferType = 512;
constexpr int kClubPlayerToOwnerTransferType = 513;
constexpr int kClubAssignRoleType = 542;
constexpr int kClubAssignAgentType = 543;
constexpr int kClubSetAgentOptionsType = 544;
constexpr int kGetClubInvitationTextType = 552;
constexpr int kGetPlayerClubInfoType = 597;
constexpr int kCreateClubGameValidationType = 603;
constexpr int kSetClubNoticeTextType = 653;
constexpr int kGetClubNoticeTextType = 654;
constexpr int kGetClubAgentDetailsInfoType = 672;

// The "operation" of ClubAssignAgent.
constexpr std::uint32_t kLinkAgent = 0;
constexpr std::uint32_t kUnlinkAgent = 1;

std::shared_ptr<CMessage> makeClubMessage(int type, std::uint32_t clubId)
{
    std::shared_ptr<CMessage> message = createRequestMessage(type);
    writeU32(*message, "clubId", clubId);
    return message;
}

// A message about one member of a club.
std::shared_ptr<CMessage> makeMemberMessage(int type, std::uint32_t clubId, std::uint32_t playerId)
{
    std::shared_ptr<CMessage> message = makeClubMessage(type, clubId);
    writeU32(*message, "playerId", playerId);
    return message;
}

// The fields the two club chip transfers share; each message writes its two
// agent flags itself, in its own order.
void writeClubTransfer(CMessage& message, std::uint32_t clubId, std::uint32_t playerId, std::int32_t moneyType,
                       std::int64_t amount, char transferOption, const CStringUtf8& paramNotes)
{
    writeU32(message, "clubId", clubId);
    writeU32(message, "playerId", playerId);
    writeI32(message, "moneyType", moneyType);
    writeI64(message, "amount", amount);
    writeU32(message, "transferOption", byteCodeField(transferOption));
    writeText(message, "paramNotes", paramNotes);
    writeU32(message, "initiatorPlayerId", 0);
}

} // namespace

// ---- Club lists, search and texts.

void CClientDataModel::requestClubsList(bool force, void* requester)
{
    // The forms ask on every visit to the clubs page; one answer is enough.
    if (!force && isRequestPending(kGetOwnerClubsListType))
        return;
    std::shared_ptr<CMessage> message = createRequestMessage(kGetOwnerClubsListType);
    writeU32(*message, "ownerPlayerId", 0);
    sendRequest(message, requester);
}

void CClientDataModel::requestPlayerClubsList(bool force, void* requester)
{
    if (!force && isRequestPending(kGetPlayerClubsListType))
        return;
    std::shared_ptr<CMessage> message = createRequestMessage(kGetPlayerClubsListType);
    writeU32(*message, "playerId", 0);
    sendRequest(message, requester);
}

void CClientDataModel::requestPlayerClubInfo(std::uint32_t clubId, void* requester)
{
    std::shared_ptr<CMessage> message = createRequestMessage(kGetPlayerClubInfoType);
    writeU32(*message, "playerId", 0);
    writeU32(*message, "clubId", clubId);
    sendRequest(message, requester);
}

void CClientDataModel::requestSearchClub(std::uint32_t searchId, void* requester)
{
    std::shared_ptr<CMessage> message = createRequestMessage(kSearchClubType);
    writeU32(*message, "searchId", searchId);
    writeU32(*message, "srcMsgId", 0);
    sendRequest(message, requester);
}

void CClientDataModel::requestClubInvitationText(std::uint32_t clubId, void* requester)
{
    sendRequest(makeClubMessage(kGetClubInvitationTextType, clubId), requester);
}

void CClientDataModel::requestClubNoticeText(std::uint32_t clubId, void* requester)
{
    sendRequest(makeClubMessage(kGetClubNoticeTextType, clubId), requester);
}

// ---- Creating, changing and disbanding a club.

void CClientDataModel::requestCreateClub(const CStringUtf8& name, void* requester)
{
    std::shared_ptr<CMessage> message = createRequestMessage(kCreateClubType);
    writeText(*message, "name", name);
    writeU32(*message, "ownerPlayerId", 0);
    sendRequest(message, requester);
}

void CClientDataModel::requestRenameClub(std::uint32_t clubId, const CStringUtf8& name, void* requester)
{
    std::shared_ptr<CMessage> message = makeClubMessage(kUpdateClubType, clubId);
    writeText(*message, "name", name);
    sendRequest(message, requester);
}

void CClientDataModel::requestSetClubNoticeText(std::uint32_t clubId, const CStringUtf8& notice, void* requester)
{
    std::shared_ptr<CMessage> message = makeClubMessage(kSetClubNoticeTextType, clubId);
    writeText(*message, "notice", notice);
    sendRequest(message, requester);
}

void CClientDataModel::requestDestroyClub(std::uint32_t clubId, void* requester)
{
    sendRequest(makeClubMessage(kDestroyClubType, clubId), requester);
}

void CClientDataModel::requestCreateClubGameValidation(std::uint32_t clubId, std::uint32_t creatorPlayerId,
                                                       void* requester)
{
    std::shared_ptr<CMessage> message = makeClubMessage(kCreateClubGameValidationType, clubId);
    writeU32(*message, "creatorPlayerId", creatorPlayerId);
    sendRequest(message, requester);
}

// ---- Membership and members.

void CClientDataModel::requestClubMembership(std::uint32_t clubId, const CStringUtf8& requestText,
                                             std::uint32_t agentPlayerId, void* requester)
{
    std::shared_ptr<CMessage> message = makeClubMessage(kClubMembershipRequestType, clubId);
    writeText(*message, "requestText", requestText);
    writeU32(*message, "playerId", 0);
    writeU32(*message, "agentPlayerId", agentPlayerId);
    sendRequest(message, requester);
}

void CClientDataModel::requestClubMembershipRequestList(std::uint32_t clubId, void* requester)
{
    sendRequest(makeClubMessage(kGetClubMembershipRequestListType, clubId), requester);
}

void CClientDataModel::requestClubMembershipDecision(std::uint32_t clubId, std::uint32_t playerId, bool decision,
                                                     const CStringUtf8& decisionComment, void* requester)
{
    std::shared_ptr<CMessage> message = makeMemberMessage(kDecisionForClubMembershipRequestType, clubId, playerId);
    writeBool(*message, "decision", decision);
    writeText(*message, "decisionComment", decisionComment);
    sendRequest(message, requester);
}

void CClientDataModel::requestClubMembersList(std::uint32_t clubId, void* requester)
{
    sendRequest(makeClubMessage(kGetClubMembersListType, clubId), requester);
}

void CClientDataModel::requestDeleteClubMember(std::uint32_t clubId, std::uint32_t playerId, void* requester)
{
    sendRequest(makeMemberMessage(kDelClubMemberType, clubId, playerId), requester);
}

void CClientDataModel::requestClubAssignRole(std::uint32_t clubId, std::uint32_t playerId, char role,
                                             char agentType, void* requester)
{
    std::shared_ptr<CMessage> message = makeMemberMessage(kClubAssignRoleType, clubId, playerId);
    writeU32(*message, "assignRolePlayerId", m_myPlayer->getPlayerId());
    writeU32(*message, "role", byteCodeField(role));
    writeU32(*message, "agentType", byteCodeField(agentType));
    sendRequest(message, requester);
}

namespace {

std::shared_ptr<CMessage> makeAssignAgent(std::uint32_t clubId, std::uint32_t playerId, std::uint32_t actingPlayerId,
                                          std::uint32_t agentPlayerId, std::uint32_t operation)
{
    std::shared_ptr<CMessage> message = makeMemberMessage(kClubAssignAgentType, clubId, playerId);
    writeU32(*message, "assignAgentPlayerId", actingPlayerId);
    writeU32(*message, "agentPlayerId", agentPlayerId);
    writeU32(*message, "operation", operation);
    return message;
}

} // namespace

void CClientDataModel::requestClubAssignAgent(std::uint32_t clubId, std::uint32_t playerId,
                                              std::uint32_t agentPlayerId, void* requester)
{
    sendRequest(makeAssignAgent(clubId, playerId, m_myPlayer->getPlayerId(), agentPlayerId, kLinkAgent), requester);
}

void CClientDataModel::requestClubUnassignAgent(std::uint32_t clubId, std::uint32_t playerId,
                                                std::uint32_t agentPlayerId, void* requester)
{
    sendRequest(makeAssignAgent(clubId, playerId, m_myPlayer->getPlayerId(), agentPlayerId, kUnlinkAgent),
                requester);
}

void CClientDataModel::requestClubSetAgentOptions(std::uint32_t clubId, std::uint32_t playerId,
                                                  bool canApproveMemberRequests, bool accessToAllGames,
                                                  void* requester)
{
    std::shared_ptr<CMessage> message = makeMemberMessage(kClubSetAgentOptionsType, clubId, playerId);
    writeU32(*message, "assignOptionsPlayerId", m_myPlayer->getPlayerId());
    writeBool(*message, "canApproveMemberRequests", canApproveMemberRequests);
    writeBool(*message, "accessToAllGames", accessToAllGames);
    sendRequest(message, requester);
}

void CClientDataModel::requestClubAgentDetailsInfo(std::uint32_t clubId, std::uint32_t playerId, void* requester)
{
    sendRequest(makeMemberMessage(kGetClubAgentDetailsInfoType, clubId, playerId), requester);
}

// ---- Chips between the club and its members.

void CClientDataModel::requestClubOwnerToPlayerTransfer(std::uint32_t clubId, std::uint32_t playerId,
                                                        std::int32_t moneyType, std::int64_t amount,
                                                        bool toAgentTransfer, bool fromAgentTransfer,
                                                        char transferOption, const CStringUtf8& paramNotes,
                                                        void* requester)
{
    std::shared_ptr<CMessage> message = createRequestMessage(kClubOwnerToPlayerTransferType);
    writeClubTransfer(*message, clubId, playerId, moneyType, amount, transferOption, paramNotes);
    writeBool(*message, "toAgentTransfer", toAgentTransfer);
    writeBool(*message, "fromAgentTransfer", fromAgentTransfer);
    sendRequest(message, requester);
}

void CClientDataModel::requestClubPlayerToOwnerTransfer(std::uint32_t clubId, std::uint32_t playerId,
                                                        std::int32_t moneyType, std::int64_t amount,
                                                        bool fromAgentTransfer, bool toAgentTransfer,
                                                        char transferOption, const CStringUtf8& paramNotes,
                                                        void* requester)
{
    std::shared_ptr<CMessage> message = createRequestMessage(kClubPlayerToOwnerTransferType);
    writeClubTransfer(*message, clubId, playerId, moneyType, amount, transferOption, paramNotes);
    writeBool(*message, "fromAgentTransfer", fromAgentTransfer);
    writeBool(*message, "toAgentTransfer", toAgentTransfer);
    sendRequest(message, requester);
}

} // namespace Vivor::cdm
