// The referral links between players: adding and removing one (the
// logged-in player is the initiator) and a player's lists.

#include "cdm/clubs/ClubsRequests.h"

#include "catalog/TypedFields.h"
#include "cdm/core/RequestChannel.h"
#include "cdm/stores/MyPlayerStore.h"
#include "protocol/messages/Message.h"

namespace Vivor::cdm {

namespace {

// The actions of ReferalControl.
constexpr std::uint32_t kAddReferal = 0;
constexpr std::uint32_t kRemoveReferal = 1;

std::shared_ptr<CMessage> makeReferalControl(std::uint32_t refererPlayerId, std::uint32_t referalPlayerId,
                                             std::uint32_t initiatorPlayerId, std::uint32_t action)
{
    std::shared_ptr<CMessage> message = msg::create<msg::ReferalControl>();
    msg::set(*message, msg::ReferalControl::refererPlayerId, refererPlayerId);
    msg::set(*message, msg::ReferalControl::referalPlayerId, referalPlayerId);
    msg::set(*message, msg::ReferalControl::initiatorPlayerId, initiatorPlayerId);
    msg::set(*message, msg::ReferalControl::action, action);
    return message;
}

} // namespace

void CClubsRequests::requestAddReferal(std::uint32_t refererPlayerId, std::uint32_t referalPlayerId, void* requester)
{
    m_channel.sendRequest(
        makeReferalControl(refererPlayerId, referalPlayerId, m_myPlayer.getPlayerId(), kAddReferal), requester);
}

void CClubsRequests::requestRemoveReferal(std::uint32_t refererPlayerId, std::uint32_t referalPlayerId,
                                          void* requester)
{
    m_channel.sendRequest(
        makeReferalControl(refererPlayerId, referalPlayerId, m_myPlayer.getPlayerId(), kRemoveReferal), requester);
}

void CClubsRequests::requestReferalsList(std::uint32_t playerId, void* requester)
{
    std::shared_ptr<CMessage> message = msg::create<msg::getReferalsList>();
    msg::set(*message, msg::getReferalsList::playerId, playerId);
    m_channel.sendRequest(message, requester);
}

} // namespace Vivor::cdm
