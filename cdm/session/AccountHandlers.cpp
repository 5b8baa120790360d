// The logged-in player's own data: "UserDetails", the player's statistics
// and security permissions, and the stored password after the server accepted
// a password change.

#include "cdm/session/SessionHandlers.h"

#include "catalog/TypedFields.h"
#include "cdm/cashier/CashierRequests.h"
#include "cdm/core/Notification.h"
#include "cdm/core/NotificationPoster.h"
#include "cdm/stores/LobbyStore.h"
#include "cdm/stores/MyPlayerInfo.h"
#include "cdm/stores/MyPlayerStore.h"
#include "config/mini/MiniConfig.h"
#include "protocol/messages/Message.h"
#include "protocol/money/CashInfo.h"
#include "protocol/records/AttributesInfo.h"
#include "protocol/records/PlayerFeatureInfo.h"
#include "protocol/records/PlayerStatisticInfo.h"

#include <vector>

namespace Vivor::cdm {

using qal::base::CStringUtf8;

namespace {

// The player record as "UserDetails" gives it.
CMyPlayerInfo readPlayerInfo(const CMessage& message)
{
    CMyPlayerInfo info;
    info.nickName = msg::get(message, msg::UserDetails::nickName);
    info.firstName = msg::get(message, msg::UserDetails::firstName);
    info.familyName = msg::get(message, msg::UserDetails::familyName);
    info.middleName = msg::get(message, msg::UserDetails::middleName);
    info.countryId = static_cast<std::int32_t>(msg::get(message, msg::UserDetails::countryId));
    info.state = msg::get(message, msg::UserDetails::state);
    info.zipCode = msg::get(message, msg::UserDetails::zipCode);
    info.city = msg::get(message, msg::UserDetails::city);
    info.phoneNumber = msg::get(message, msg::UserDetails::phoneNumber);
    info.eMail = msg::get(message, msg::UserDetails::eMail);
    info.address = msg::get(message, msg::UserDetails::address);
    info.gender = msg::get(message, msg::UserDetails::gender);
    info.avatar = static_cast<std::int32_t>(msg::get(message, msg::UserDetails::avatar));
    info.bonusCode = msg::get(message, msg::UserDetails::bonusCode);
    info.referredBy = msg::get(message, msg::UserDetails::referredBy);
    info.tag = msg::get(message, msg::UserDetails::tag);
    info.pre = msg::get(message, msg::UserDetails::pre);
    info.dob = msg::get(message, msg::UserDetails::dob);
    info.playerLevel = msg::get(message, msg::UserDetails::playerLevel);
    info.needApprove = msg::get(message, msg::UserDetails::needApprove);
    info.affiliate = msg::get(message, msg::UserDetails::affiliate);
    info.pro = msg::get(message, msg::UserDetails::pro);
    info.proColor = msg::get(message, msg::UserDetails::proColor);
    info.displayName = msg::get(message, msg::UserDetails::displayName);
    info.notes = msg::get(message, msg::UserDetails::notes);
    info.pendedEmail = msg::get(message, msg::UserDetails::pendedEmail);
    info.verified = msg::get(message, msg::UserDetails::verified);
    info.notificationLang = msg::get(message, msg::UserDetails::notificationLang);
    info.sendInfoNotifications = msg::get(message, msg::UserDetails::sendInfoNotifications);
    info.sendSystemNotifications = msg::get(message, msg::UserDetails::sendSystemNotifications);
    info.playerRateFloor = static_cast<std::int32_t>(msg::get(message, msg::UserDetails::playerRateFloor));
    info.preferredCurrencyId = msg::get(message, msg::UserDetails::preferedCurrencyId);
    info.tfaType = msg::get(message, msg::UserDetails::tfaType);
    info.tfaAttemptsNumber = msg::get(message, msg::UserDetails::tfaAttemptsNumber);
    info.tfaFlags = static_cast<std::int32_t>(msg::get(message, msg::UserDetails::tfaFlags));
    info.numRemainingRegistrationSteps =
        static_cast<std::int32_t>(msg::get(message, msg::UserDetails::numRemainingRegistrationSteps));
    static_cast<CAttributesMixin&>(info) = msg::get(message, msg::UserDetails::attributes);
    return info;
}

} // namespace

void CSessionHandlers::onUserDetails(const CServerRef& /*server*/, const std::shared_ptr<CMessage>& message)
{
    const bool firstDetails = m_myPlayer.getPlayerInfo().nickName.empty();
    const CMyPlayerInfo info = readPlayerInfo(*message);
    m_myPlayer.setPlayerInfo(info);

    const std::vector<CCashInfo>& cash = msg::get(*message, msg::UserDetails::cashInfoList);
    for (const CCashInfo& entry : cash)
        m_myPlayer.setBalance(entry.mt, entry.ma);
    m_myPlayer.setPlayerRate(static_cast<std::int32_t>(msg::get(*message, msg::UserDetails::playerRate)));
    m_myPlayer.setLobbyShopActionBlocked(msg::get(*message, msg::UserDetails::lobbyShopActionBlocked));
    m_myPlayer.setGroupActivityAssigned(msg::get(*message, msg::UserDetails::isGroupActivityAssigned));

    auto notification = std::make_unique<CNotification>(ntAccountUpdated);
    notification->setIntParamValue(firstDetails ? 1 : 0);
    m_poster.postNotification(std::move(notification));

    if (!cash.empty())
        m_cashier.requestBalanceWithTableStacks(cash.front().mt, nullptr);

    // The server may know the player by e-mail or phone number: the login
    // kept for logging in again follows it.
    if (!m_lobby.loginName().empty()) {
        if (m_miniConfig.option(&CMiniConfigOptions::m_UseEmailAsLoginAtAuthentication) && !info.eMail.empty())
            m_lobby.setLogin(info.eMail);
        else if (m_miniConfig.option(&CMiniConfigOptions::m_UsePhoneAsLoginAtAuthentication) &&
                 !info.phoneNumber.empty())
            m_lobby.setLogin(info.phoneNumber);
    }

    for (const CPlayerStatisticInfo& statistic :
         msg::get(*message, msg::UserDetails::playerStatisticsByGameTypes))
        m_myPlayer.setPlayerStatistic(statistic);
    for (const CPlayerFeatureInfo& feature : msg::get(*message, msg::UserDetails::playerFeatures))
        m_myPlayer.setPlayerFeature(feature);
}

void CSessionHandlers::onPlayerStatistic(const CServerRef& /*server*/, const std::shared_ptr<CMessage>& request,
                                         const std::shared_ptr<CMessage>& reply, void* /*requester*/)
{
    if (reply->typeId() != msg::PlayerStatisticResponse::kType ||
        msg::get(*request, msg::PlayerStatisticRequest::tableId) != 0 ||
        msg::get(*request, msg::PlayerStatisticRequest::playerId) != m_myPlayer.getPlayerId())
        return;
    for (const CPlayerStatisticInfo& statistic :
         msg::get(*reply, msg::PlayerStatisticResponse::playerStatisticsByGameTypes))
        m_myPlayer.setPlayerStatistic(statistic);
    m_poster.postNotification(std::make_unique<CNotification>(ntPlayerStatisticUpdated));
}

void CSessionHandlers::onChangePassword(const CServerRef& /*server*/, const std::shared_ptr<CMessage>& request,
                                        const std::shared_ptr<CMessage>& reply, void* /*requester*/)
{
    // The asking form hears the outcome through ntResponse; here only the
    // password kept for logging in again follows an accepted change.
    if (reply->typeId() != msg::Result::kType || msg::get(*reply, msg::Result::resultCode) != 0)
        return;
    m_lobby.setPassword(msg::get(*request, msg::ChangePassword::newPassword));
}

void CSessionHandlers::onPlayerSecurityPermissions(const CServerRef& /*server*/,
                                                   const std::shared_ptr<CMessage>& message)
{
    const std::vector<unsigned int>& received = msg::get(*message, msg::PlayerSecurityPermissions::permissions);
    m_myPlayer.setPermissions(std::vector<std::uint32_t>(received.begin(), received.end()));
    m_poster.postNotification(std::make_unique<CNotification>(ntPermissionsUpdated));
}

} // namespace Vivor::cdm
