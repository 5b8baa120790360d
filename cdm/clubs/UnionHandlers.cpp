// The union messages of the lobby server: the unions list, a union's member
// clubs and membership requests, the server's decision on a club's request to
// join, and the union and union jackpot balances. Each writes the unions store
// first and posts its notification after. None catches anything: the
// dispatcher logs an exception and drops the message.

#include "cdm/clubs/ClubsHandlers.h"

#include "catalog/TypedFields.h"
#include "cdm/core/Notification.h"
#include "cdm/core/NotificationPoster.h"
#include "cdm/core/NotificationTypes.h"
#include "cdm/stores/UnionsStore.h"
#include "protocol/messages/Message.h"
#include "protocol/records/ClubInfo.h"
#include "protocol/records/ClubUnionInfo.h"
#include "protocol/records/ClubUnionMembershipRequestInfo.h"

namespace Vivor::cdm {

void CClubsHandlers::onClubUnionList(const CServerRef&, const std::shared_ptr<CMessage>& message)
{
    // A record without an id names no union and is skipped; the unions after
    // it are still stored. Unions the list does not hold are left alone.
    m_unions.applyClubUnionsList(msg::get(*message, msg::clubUnionList::unions));
    m_poster.postNotification(std::make_unique<CNotification>(ntUnionsListUpdated));
}

void CClubsHandlers::onClubUnionMembersList(const CServerRef&, const std::shared_ptr<CMessage>& message)
{
    const std::uint32_t unionId = msg::get(*message, msg::clubUnionMembersList::unionId);
    if (unionId == 0)
        return;
    m_unions.setUnionMemberClubs(msg::get(*message, msg::clubUnionMembersList::localNow), unionId,
                                 msg::get(*message, msg::clubUnionMembersList::members));
    m_poster.postNotification(std::make_unique<CNotification>(ntUnionMemberClubsUpdated, unionId));
}

void CClubsHandlers::onClubUnionMembershipRequestList(const CServerRef&, const std::shared_ptr<CMessage>& message)
{
    const std::uint32_t unionId = msg::get(*message, msg::clubUnionMembershipRequestList::unionId);
    if (unionId == 0)
        return;
    m_unions.setUnionMembershipRequests(
        unionId, msg::get(*message, msg::clubUnionMembershipRequestList::membershipRequests));
    m_poster.postNotification(std::make_unique<CNotification>(ntUnionMembershipRequestsUpdated, unionId));
}

void CClubsHandlers::onClubUnionMembershipRequestDecisionNotify(const CServerRef&,
                                                                const std::shared_ptr<CMessage>& message)
{
    if (msg::get(*message, msg::clubUnionMembershipRequestDecisionNotify::unionId) == 0)
        return;
    // The club's forms read the decision from the message itself.
    auto notification = std::make_unique<CNotification>(
        ntUnionMembershipDecided, msg::get(*message, msg::clubUnionMembershipRequestDecisionNotify::clubId));
    notification->setReply(message);
    m_poster.postNotification(std::move(notification));
}

void CClubsHandlers::onClubUnionBalance(const CServerRef&, const std::shared_ptr<CMessage>& message)
{
    m_unions.setUnionMoneyAmount(msg::get(*message, msg::ClubUnionBalance::unionId),
                                 msg::get(*message, msg::ClubUnionBalance::mt),
                                 msg::get(*message, msg::ClubUnionBalance::mtAmount));
    m_poster.postNotification(std::make_unique<CNotification>(ntUnionBalanceChanged));
}

void CClubsHandlers::onClubUnionJackpotBalance(const CServerRef&, const std::shared_ptr<CMessage>& message)
{
    m_unions.setUnionJackpotAmount(msg::get(*message, msg::ClubUnionJackpotBalance::unionId),
                                   msg::get(*message, msg::ClubUnionJackpotBalance::mt),
                                   msg::get(*message, msg::ClubUnionJackpotBalance::mtAmount));
    m_poster.postNotification(std::make_unique<CNotification>(ntUnionJackpotBalanceChanged));
}

} // namespace Vivor::cdm
