// The requests on the player's own account: registration, passwords, the
// mailing address and registration details, the e-mail address, notification
// settings, activation and the deletion of the account.

#include "cdm/session/SessionRequests.h"

#include "catalog/TypedFields.h"
#include "cdm/core/RequestChannel.h"
#include "cdm/stores/MyPlayerInfo.h"
#include "cdm/stores/MyPlayerStore.h"
#include "config/common/VivorConfiguration.h"
#include "game/text/StringBundle.h"
#include "protocol/records/AttributesInfo.h"

#include <QByteArray>
#include <QString>

namespace Vivor::cdm {

using qal::base::CStringUtf8;

namespace {

// The notification language of a player who chose none.
constexpr const char* kDefaultNotificationLanguage = "en";

CStringUtf8 utf8Text(const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    return CStringUtf8(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

// A code the client configuration carries wins over the one the player typed.
CStringUtf8 registrationBonusCode(const CMyPlayerInfo& player)
{
    const QString& configured = common::CVivorConfiguration::instance().m_bonusCode;
    return configured.isEmpty() ? player.bonusCode : utf8Text(configured);
}

} // namespace

void CSessionRequests::requestRegister(const CMyPlayerInfo& player, const CStringUtf8& password,
                                       std::uint32_t referrerPlayerId, void* requester)
{
    std::shared_ptr<CMessage> message = msg::create<msg::Register>();
    CMessage& m = *message;
    msg::set(m, msg::Register::nickName, player.nickName);
    msg::set(m, msg::Register::password, password);
    msg::set(m, msg::Register::city, player.city);
    msg::set(m, msg::Register::countryId, static_cast<std::uint32_t>(player.countryId));
    msg::set(m, msg::Register::eMail, player.eMail);
    msg::set(m, msg::Register::firstName, player.firstName);
    msg::set(m, msg::Register::familyName, player.familyName);
    msg::set(m, msg::Register::middleName, player.middleName);
    msg::set(m, msg::Register::state, player.state);
    msg::set(m, msg::Register::zipCode, player.zipCode);
    msg::set(m, msg::Register::address, player.address);
    msg::set(m, msg::Register::phoneNumber, player.phoneNumber);
    msg::set(m, msg::Register::tag, player.tag);
    msg::set(m, msg::Register::pre, player.pre);
    msg::set(m, msg::Register::dob, player.dob);
    msg::set(m, msg::Register::gender, player.gender);
    msg::set(m, msg::Register::bonusCode, registrationBonusCode(player));
    msg::set(m, msg::Register::referredBy, player.referredBy);
    msg::set(m, msg::Register::pro, player.pro);
    msg::set(m, msg::Register::proColor, player.proColor);
    msg::set(m, msg::Register::displayName, player.displayName);
    msg::set(m, msg::Register::notificationLang, defaultStringBundle().languageCode());
    msg::set(m, msg::Register::sendInfoNotifications, true);
    msg::set(m, msg::Register::sendSystemNotifications, true);
    msg::set(m, msg::Register::tfaFlags, static_cast<std::uint32_t>(player.tfaFlags));
    msg::set(m, msg::Register::tfaType, player.tfaType);
    msg::set(m, msg::Register::skinKey, CStringUtf8());
    msg::set(m, msg::Register::referrerPlayerId, referrerPlayerId);
    msg::set(m, msg::Register::callbackParam, CStringUtf8());
    msg::set(m, msg::Register::numRemainingRegistrationSteps, 0);
    msg::set(m, msg::Register::legalCountryId, 0);
    msg::set(m, msg::Register::legalState, CStringUtf8());
    msg::set(m, msg::Register::legalZipCode, CStringUtf8());
    msg::set(m, msg::Register::legalCity, CStringUtf8());
    msg::set(m, msg::Register::legalAddress, CStringUtf8());
    CAttributesInfo attributes;
    static_cast<CAttributesMixin&>(attributes) = player;
    msg::set(m, msg::Register::attributes, attributes);
    msg::set(m, msg::Register::playerLevel, 0);
    msg::set(m, msg::Register::needApprove, true);
    msg::set(m, msg::Register::affiliate, false);
    msg::set(m, msg::Register::notes, CStringUtf8());
    msg::set(m, msg::Register::pendedEmail, CStringUtf8());
    msg::set(m, msg::Register::verified, false);
    msg::set(m, msg::Register::playerRateFloor, 0);
    msg::set(m, msg::Register::lobbyShopActionBlocked, false);
    msg::set(m, msg::Register::preferedCurrencyId, 0);
    msg::set(m, msg::Register::isKYCDone, false);
    msg::set(m, msg::Register::isEmailVerified, false);
    msg::set(m, msg::Register::isPANVerified, false);
    msg::set(m, msg::Register::tfaAttemptsNumber, 0);
    msg::set(m, msg::Register::useExternalLogin, false);
    msg::set(m, msg::Register::requirePasswordReset, false);
    msg::set(m, msg::Register::passwordValidityExpired, false);
    msg::set(m, msg::Register::externalId, CStringUtf8());
    msg::set(m, msg::Register::externalSCode, CStringUtf8());
    msg::set(m, msg::Register::profileCompleted, false);
    msg::set(m, msg::Register::isPhoneNumberVerified, false);
    msg::set(m, msg::Register::verificationLevel, 0);
    msg::set(m, msg::Register::receivePromos, false);
    m_channel.sendRequest(message, requester);
}

void CSessionRequests::requestChangePassword(const CStringUtf8& oldPassword, const CStringUtf8& newPassword,
                                             void* requester)
{
    std::shared_ptr<CMessage> message = msg::create<msg::ChangePassword>();
    msg::set(*message, msg::ChangePassword::oldPassword, oldPassword);
    msg::set(*message, msg::ChangePassword::newPassword, newPassword);
    m_channel.sendRequest(message, requester);
}

void CSessionRequests::requestSetPassword(std::uint32_t playerId, const CStringUtf8& newPassword, void* requester)
{
    std::shared_ptr<CMessage> message = msg::create<msg::SetPassword>();
    msg::set(*message, msg::SetPassword::playerId, playerId);
    msg::set(*message, msg::SetPassword::newPassword, newPassword);
    m_channel.sendRequest(message, requester);
}

void CSessionRequests::requestChangeMailingAddress(const CStringUtf8& firstName, const CStringUtf8& lastName,
                                                   const CStringUtf8& address, const CStringUtf8& city,
                                                   const CStringUtf8& zipCode, std::uint32_t countryId,
                                                   const CStringUtf8& state, const CStringUtf8& phoneNumber,
                                                   void* requester)
{
    std::shared_ptr<CMessage> message = msg::create<msg::ChangeMailingAddress>();
    msg::set(*message, msg::ChangeMailingAddress::firstName, firstName);
    msg::set(*message, msg::ChangeMailingAddress::lastName, lastName);
    msg::set(*message, msg::ChangeMailingAddress::address, address);
    msg::set(*message, msg::ChangeMailingAddress::city, city);
    msg::set(*message, msg::ChangeMailingAddress::zipCode, zipCode);
    msg::set(*message, msg::ChangeMailingAddress::countryId, countryId);
    msg::set(*message, msg::ChangeMailingAddress::state, state);
    msg::set(*message, msg::ChangeMailingAddress::phoneNumber, phoneNumber);
    m_channel.sendRequest(message, requester);
}

void CSessionRequests::requestUpdateRegistrationInfo(std::uint32_t countryId, const CStringUtf8& city,
                                                     const CStringUtf8& dateOfBirth, std::int32_t gender,
                                                     const CStringUtf8& firstName, const CStringUtf8& familyName,
                                                     void* requester)
{
    std::shared_ptr<CMessage> message = msg::create<msg::UpdateRegistrationInfo>();
    msg::set(*message, msg::UpdateRegistrationInfo::countryId, countryId);
    msg::set(*message, msg::UpdateRegistrationInfo::city, city);
    msg::set(*message, msg::UpdateRegistrationInfo::dob, dateOfBirth);
    msg::set(*message, msg::UpdateRegistrationInfo::gender, gender);
    msg::set(*message, msg::UpdateRegistrationInfo::firstName, firstName);
    msg::set(*message, msg::UpdateRegistrationInfo::familyName, familyName);
    m_channel.sendRequest(message, requester);
}

void CSessionRequests::requestChangeEMail(const CStringUtf8& eMail, void* requester)
{
    std::shared_ptr<CMessage> message = msg::create<msg::ChangeEMail>();
    msg::set(*message, msg::ChangeEMail::eMail, eMail);
    m_channel.sendRequest(message, requester);
}

void CSessionRequests::requestChangeNotificationDetails(const CStringUtf8& language, bool sendInfoNotifications,
                                                        bool sendSystemNotifications, void* requester)
{
    std::shared_ptr<CMessage> message = msg::create<msg::ChangeNotificationDetails>();
    msg::set(*message, msg::ChangeNotificationDetails::notificationLang,
             language.empty() ? CStringUtf8(kDefaultNotificationLanguage) : language);
    msg::set(*message, msg::ChangeNotificationDetails::sendInfoNotifications, sendInfoNotifications);
    msg::set(*message, msg::ChangeNotificationDetails::sendSystemNotifications, sendSystemNotifications);
    m_channel.sendRequest(message, requester);
}

void CSessionRequests::requestActivateAccountByNick(const CStringUtf8& nick, const CStringUtf8& activationCode,
                                                    void* requester)
{
    std::shared_ptr<CMessage> message = msg::create<msg::ActivateAccountByNick>();
    msg::set(*message, msg::ActivateAccountByNick::nick, nick);
    msg::set(*message, msg::ActivateAccountByNick::activationCode, activationCode);
    m_channel.sendRequest(message, requester);
}

void CSessionRequests::requestResendActivationCode(const CStringUtf8& nick, const CStringUtf8& password,
                                                   void* requester)
{
    std::shared_ptr<CMessage> message = msg::create<msg::ResendActivationCode>();
    msg::set(*message, msg::ResendActivationCode::nick, nick);
    msg::set(*message, msg::ResendActivationCode::password, password);
    m_channel.sendRequest(message, requester);
}

void CSessionRequests::requestSetPersonalGroupActivity(const CStringUtf8& name, void* requester)
{
    std::shared_ptr<CMessage> message = msg::create<msg::SetPersonalGroupActivity>();
    msg::set(*message, msg::SetPersonalGroupActivity::name, name);
    m_channel.sendRequest(message, requester);
}

void CSessionRequests::requestDeleteUser(void* requester)
{
    std::shared_ptr<CMessage> message = msg::create<msg::DeleteUser>();
    msg::set(*message, msg::DeleteUser::playerId, m_myPlayer.getPlayerId());
    m_channel.sendRequest(message, requester);
}

} // namespace Vivor::cdm
