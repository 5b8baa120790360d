// Reference lists the lobby server sends at the start of a session: the
// countries (versioned) and the player levels (replaced whole, ranked by the
// server's order).

#include "cdm/core/ClientDataModel.h"
#include "cdm/core/Notification.h"
#include "cdm/handlers/PlayerLevelsOrder.h"
#include "cdm/handlers/ReceivedFields.h"
#include "cdm/stores/Countries.h"
#include "cdm/stores/PlayerLevelsStore.h"
#include "protocol/messages/Message.h"
#include "protocol/records/CountryInfo.h"
#include "protocol/records/PlayerLevelInfo.h"

namespace Vivor::cdm {

namespace {

// The countries list was replaced.
constexpr int kCountriesReplaced = 81;

} // namespace

void CClientDataModel::onCountries(const CServerRef& /*server*/, const std::shared_ptr<CMessage>& message)
{
    const auto version = static_cast<std::uint64_t>(readI64(*message, "version"));
    // An unchanged list is not announced.
    if (countries().replaceIfNewer(readRecordList<CCountryInfo>(*message, "countries"), version))
        postNotification(std::make_unique<CNotification>(kCountriesReplaced));
}

void CClientDataModel::onPlayerLevels(const CServerRef& /*server*/, const std::shared_ptr<CMessage>& message)
{
    playerLevels().setPlayerLevels(rankPlayerLevels(readRecordList<CPlayerLevelInfo>(*message, "levels")));
}

} // namespace Vivor::cdm
