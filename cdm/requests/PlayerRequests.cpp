// The referral links between players.

#include "catalog/TypedFields.h"
#include "cdm/core/ClientDataModel.h"
#include "cdm/stores/MyPlayerStore.h"

namespace Vivor::cdm {

namespace {

// The actions of ReferalControl.
constexpr std::uint32_t kAddReferal = 0;
constexpr std::uint32_t kRemoveReferal = 1;

void sendReferalControl(CClientDataModel& model, std::uint32_t refererPlayerId, std::uint32_t referalPlayerId,
                        std::uint32_t action, void* requester)
{
    std::shared_ptr<CMessage> message = msg::create<msg::ReferalControl>();
    msg::set(*message, msg::ReferalControl::refererPlayerId, refererPlayerId);
    msg::set(*message, msg::ReferalControl::referalPlayerId, referalPlayerId);
    msg::set(*message, msg::ReferalControl::initiatorPlayerId, model.myPlayer().getPlayerId());
    msg::set(*message, msg::ReferalControl::action, action);
    model.sendRequest(message, requester);
}

} // namespace

void CClientDataModel::requestAddReferal(std::uint32_t refererPlayerId, std::uint32_t referalPlayerId, void* requester)
{
    sendReferalControl(*this, refererPlayerId, referalPlayerId, kAddReferal, requester);
}

void CClientDataModel::requestRemoveReferal(std::uint32_t refererPlayerId, std::uint32_t referalPlayerId,
                                            void* requester)
{
    sendReferalControl(*this, refererPlayerId, referalPlayerId, kRemoveReferal, requester);
}

void CClientDataModel::requestReferalsList(std::uint32_t playerId, void* requester)
{
    std::shared_ptr<CMessage> message = msg::create<msg::getReferalsList>();
    msg::set(*message, msg::getReferalsList::playerId, playerId);
    sendRequest(message, requester);
}

} // namespace Vivor::cdm
