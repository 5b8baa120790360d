// Reference lists the lobby server sends at the start of a session: the
// countries (versioned) and the player levels (replaced whole, ranked by the
// server's order), and the predefined phrases of the fast messages panel
// (replaced whole).

#include "catalog/TypedFields.h"
#include "cdm/core/ClientDataModel.h"
#include "cdm/core/Notification.h"
#include "cdm/handlers/PlayerLevelsOrder.h"
#include "cdm/stores/Countries.h"
#include "cdm/stores/PlayerLevelsStore.h"
#include "protocol/messages/Message.h"
#include "protocol/records/CountryInfo.h"
#include "protocol/records/FastMessageInfo.h"
#include "protocol/records/PlayerLevelInfo.h"

namespace Vivor::cdm {

void CClientDataModel::onCountries(const CServerRef& /*server*/, const std::shared_ptr<CMessage>& message)
{
    const auto version = static_cast<std::uint64_t>(msg::get(*message, msg::Countries::version));
    // An unchanged list is not announced.
    if (stores().countries().replaceIfNewer(msg::get(*message, msg::Countries::countries), version))
        postNotification(std::make_unique<CNotification>(ntCountriesUpdated));
}

void CClientDataModel::onPlayerLevels(const CServerRef& /*server*/, const std::shared_ptr<CMessage>& message)
{
    stores().playerLevels().setPlayerLevels(rankPlayerLevels(msg::get(*message, msg::PlayerLevels::levels)));
}

void CClientDataModel::onFastMessages(const CServerRef& /*server*/, const std::shared_ptr<CMessage>& message)
{
    stores().playerLevels().setFastMessages(msg::get(*message, msg::FastMessages::messages));
}

} // namespace Vivor::cdm
