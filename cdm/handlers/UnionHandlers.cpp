// The union messages of the lobby server: the unions list, a union's member
// clubs and membership requests, the server's decision on a club's request to
// join, and the union and union jackpot balances. Each writes the clubs store
// first and posts its notification after. None catches anything: the
// dispatcher logs an exception and drops the message.

#include "cdm/core/ClientDataModel.h"
#include "cdm/core/Notification.h"
#include "cdm/handlers/ClubNotificationNumbers.h"
#include "cdm/handlers/ReceivedFields.h"
#include "cdm/stores/ClubsStore.h"
#include "protocol/messages/Message.h"
#include "protocol/records/ClubInfo.h"
#include "protocol/records/ClubUnionInfo.h"
#include "protocol/records/ClubUnionMembershipRequestInfo.h"

namespace Vivor::cdm {

void CClientDataModel::onClubUnionList(const CServerRef&, const std::shared_ptr<CMessage>& message)
{
    // A record without an id names no union and is skipped; the unions after
    // it are still stored. Unions the list does not hold are left alone.
    clubs().applyClubUnionsList(readRecordList<CClubUnionInfo>(*message, "unions"));
    postNotification(std::make_unique<CNotification>(CClubsStore::kUnionsListChanged));
}

void CClientDataModel::onClubUnionMembersList(const CServerRef&, const std::shared_ptr<CMessage>& message)
{
    const std::uint32_t unionId = readU32(*message, "unionId");
    if (unionId == 0)
        return;
    clubs().setUnionMemberClubs(readText(*message, "localNow"), unionId,
                                readRecordList<CClubInfo>(*message, "members"));
    postNotification(std::make_unique<CNotification>(clubnotify::kUnionMemberClubsChanged, unionId));
}

void CClientDataModel::onClubUnionMembershipRequestList(const CServerRef&, const std::shared_ptr<CMessage>& message)
{
    const std::uint32_t unionId = readU32(*message, "unionId");
    if (unionId == 0)
        return;
    clubs().setUnionMembershipRequests(
        unionId, readRecordList<CClubUnionMembershipRequestInfo>(*message, "membershipRequests"));
    postNotification(std::make_unique<CNotification>(clubnotify::kUnionMembershipRequestsChanged, unionId));
}

void CClientDataModel::onClubUnionMembershipRequestDecisionNotify(const CServerRef&,
                                                                  const std::shared_ptr<CMessage>& message)
{
    if (readU32(*message, "unionId") == 0)
        return;
    // The club's forms read the decision from the message itself.
    auto notification =
        std::make_unique<CNotification>(clubnotify::kUnionMembershipDecided, readU32(*message, "clubId"));
    notification->setReply(message);
    postNotification(std::move(notification));
}

void CClientDataModel::onClubUnionBalance(const CServerRef&, const std::shared_ptr<CMessage>& message)
{
    clubs().setUnionMoneyAmount(readU32(*message, "unionId"), readI32(*message, "mt"),
                                readI64(*message, "mtAmount"));
    postNotification(std::make_unique<CNotification>(clubnotify::kUnionBalanceChanged));
}

void CClientDataModel::onClubUnionJackpotBalance(const CServerRef&, const std::shared_ptr<CMessage>& message)
{
    clubs().setUnionJackpotAmount(readU32(*message, "unionId"), readI32(*message, "mt"),
                                  readI64(*message, "mtAmount"));
    postNotification(std::make_unique<CNotification>(clubnotify::kUnionJackpotBalanceChanged));
}

} // namespace Vivor::cdm
