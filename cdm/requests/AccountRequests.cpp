// The requests on the player's own account: registration, balances,
// passwords, the mailing address and registration details, the e-mail
// address, play money, transactions, notification settings, responsible
// gaming limits, money transfers, activation, the preferred currency and the
// deletion of the account.

#include "cdm/core/ClientDataModel.h"
#include "cdm/requests/RequestFields.h"
#include "cdm/requests/RequestLog.h"
#include "cdm/requests/ValueListHolders.h"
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

constexpr int kRegisterType = 36;
constexpr int kGetBalanceType = 37;
constexpr int kAddPlayMoneyType = 38;
constexpr int kChangePasswordType = 39;
constexpr int kChangeMailingAddressType = 40;
constexpr int kChangeEMailType = 41;
constexpr int kRequestMoneyTransferToPlayerType = 141;
constexpr int kGetTransactionsType = 142;
constexpr int kSetPasswordType = 186;
constexpr int kActivateAccountByNickType = 248;
constexpr int kResendActivationCodeType = 274;
constexpr int kChangeNotificationDetailsType = 348;
constexpr int kUpdateRegistrationInfoType = 381;
constexpr int kClientChangePlayerLimitsType = 412;
constexpr int kGetPlayerLimitsType = 413;
constexpr int kSetPersonalGroupActivityType = 452;
constexpr int kDeleteUserType = 465;
constexpr int kRefreshExternalPlayerBalancesType = 696;
constexpr int kChangePreferredCurrencyType = 728;

constexpr std::int32_t kPlayMoneyType = 'P';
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

void CClientDataModel::requestRegister(const CMyPlayerInfo& player, const CStringUtf8& password,
                                       std::uint32_t referrerPlayerId, void* requester)
{
    std::shared_ptr<CMessage> message = createRequestMessage(kRegisterType);
    CMessage& m = *message;
    writeText(m, "nickName", player.nickName);
    writeText(m, "password", password);
    writeText(m, "city", player.city);
    writeU32(m, "countryId", static_cast<std::uint32_t>(player.countryId));
    writeText(m, "eMail", player.eMail);
    writeText(m, "firstName", player.firstName);
    writeText(m, "familyName", player.familyName);
    writeText(m, "middleName", player.middleName);
    writeText(m, "state", player.state);
    writeText(m, "zipCode", player.zipCode);
    writeText(m, "address", player.address);
    writeText(m, "phoneNumber", player.phoneNumber);
    writeText(m, "tag", player.tag);
    writeText(m, "pre", player.pre);
    writeText(m, "dob", player.dob);
    writeByteCode(m, "gender", player.gender);
    writeText(m, "bonusCode", registrationBonusCode(player));
    writeText(m, "referredBy", player.referredBy);
    writeBool(m, "pro", player.pro);
    writeI32(m, "proColor", player.proColor);
    writeText(m, "displayName", player.displayName);
    writeText(m, "notificationLang", defaultStringBundle().languageCode());
    writeBool(m, "sendInfoNotifications", true);
    writeBool(m, "sendSystemNotifications", true);
    writeU32(m, "tfaFlags", static_cast<std::uint32_t>(player.tfaFlags));
    writeByteCode(m, "tfaType", player.tfaType);
    writeText(m, "skinKey", CStringUtf8());
    writeU32(m, "referrerPlayerId", referrerPlayerId);
    writeText(m, "callbackParam", CStringUtf8());
    writeU32(m, "numRemainingRegistrationSteps", 0);
    writeU32(m, "legalCountryId", 0);
    writeText(m, "legalState", CStringUtf8());
    writeText(m, "legalZipCode", CStringUtf8());
    writeText(m, "legalCity", CStringUtf8());
    writeText(m, "legalAddress", CStringUtf8());
    CAttributesInfo attributes;
    static_cast<CAttributesMixin&>(attributes) = player;
    writeRecord(m, "attributes", attributes);
    writeI32(m, "playerLevel", 0);
    writeBool(m, "needApprove", true);
    writeBool(m, "affiliate", false);
    writeText(m, "notes", CStringUtf8());
    writeText(m, "pendedEmail", CStringUtf8());
    writeBool(m, "verified", false);
    writeU32(m, "playerRateFloor", 0);
    writeBool(m, "lobbyShopActionBlocked", false);
    writeU32(m, "preferedCurrencyId", 0);
    writeBool(m, "isKYCDone", false);
    writeBool(m, "isEmailVerified", false);
    writeBool(m, "isPANVerified", false);
    writeI32(m, "tfaAttemptsNumber", 0);
    writeBool(m, "useExternalLogin", false);
    writeBool(m, "requirePasswordReset", false);
    writeBool(m, "passwordValidityExpired", false);
    writeText(m, "externalId", CStringUtf8());
    writeText(m, "externalSCode", CStringUtf8());
    writeBool(m, "profileCompleted", false);
    writeBool(m, "isPhoneNumberVerified", false);
    writeI32(m, "verificationLevel", 0);
    writeBool(m, "receivePromos", false);
    sendRequest(message, requester);
}

void CClientDataModel::requestBalance(void* requester)
{
    sendRequest(createRequestMessage(kGetBalanceType), requester);
}

void CClientDataModel::requestRefreshExternalPlayerBalances(void* requester)
{
    sendRequest(createRequestMessage(kRefreshExternalPlayerBalancesType), requester);
}

void CClientDataModel::requestChangePassword(const CStringUtf8& oldPassword, const CStringUtf8& newPassword,
                                             void* requester)
{
    std::shared_ptr<CMessage> message = createRequestMessage(kChangePasswordType);
    writeText(*message, "oldPassword", oldPassword);
    writeText(*message, "newPassword", newPassword);
    sendRequest(message, requester);
}

void CClientDataModel::requestSetPassword(std::uint32_t playerId, const CStringUtf8& newPassword, void* requester)
{
    std::shared_ptr<CMessage> message = createRequestMessage(kSetPasswordType);
    writeU32(*message, "playerId", playerId);
    writeText(*message, "newPassword", newPassword);
    sendRequest(message, requester);
}

void CClientDataModel::requestChangeMailingAddress(const CStringUtf8& firstName, const CStringUtf8& lastName,
                                                   const CStringUtf8& address, const CStringUtf8& city,
                                                   const CStringUtf8& zipCode, std::uint32_t countryId,
                                                   const CStringUtf8& state, const CStringUtf8& phoneNumber,
                                                   void* requester)
{
    std::shared_ptr<CMessage> message = createRequestMessage(kChangeMailingAddressType);
    writeText(*message, "firstName", firstName);
    writeText(*message, "lastName", lastName);
    writeText(*message, "address", address);
    writeText(*message, "city", city);
    writeText(*message, "zipCode", zipCode);
    writeU32(*message, "countryId", countryId);
    writeText(*message, "state", state);
    writeText(*message, "phoneNumber", phoneNumber);
    sendRequest(message, requester);
}

void CClientDataModel::requestUpdateRegistrationInfo(std::uint32_t countryId, const CStringUtf8& city,
                                                     const CStringUtf8& dateOfBirth, std::int32_t gender,
                                                     const CStringUtf8& firstName, const CStringUtf8& familyName,
                                                     void* requester)
{
    std::shared_ptr<CMessage> message = createRequestMessage(kUpdateRegistrationInfoType);
    writeU32(*message, "countryId", countryId);
    writeText(*message, "city", city);
    writeText(*message, "dob", dateOfBirth);
    writeByteCode(*message, "gender", gender);
    writeText(*message, "firstName", firstName);
    writeText(*message, "familyName", familyName);
    sendRequest(message, requester);
}

void CClientDataModel::requestChangeEMail(const CStringUtf8& eMail, void* requester)
{
    std::shared_ptr<CMessage> message = createRequestMessage(kChangeEMailType);
    writeText(*message, "eMail", eMail);
    sendRequest(message, requester);
}

void CClientDataModel::requestAddPlayMoney(void* requester)
{
    std::shared_ptr<CMessage> message = createRequestMessage(kAddPlayMoneyType);
    writeI32(*message, "moneyType", kPlayMoneyType);
    sendRequest(message, requester);
}

void CClientDataModel::requestTransactions(const std::vector<std::int32_t>& moneyTypes, const CStringUtf8& from,
                                           const CStringUtf8& to, void* requester)
{
    std::shared_ptr<CMessage> message = createRequestMessage(kGetTransactionsType);
    appendList<TI32ListHolder>(*message, "moneyTypes", moneyTypes);
    writeText(*message, "fromStamp", from);
    writeText(*message, "toStamp", to);
    sendRequest(message, requester);
}

void CClientDataModel::requestTableHandsHistory(std::uint32_t tableId, void* requester)
{
    requestHandsHistory(0, tableId, CStringUtf8(), CStringUtf8(), requester);
}

void CClientDataModel::requestChangeNotificationDetails(const CStringUtf8& language, bool sendInfoNotifications,
                                                        bool sendSystemNotifications, void* requester)
{
    std::shared_ptr<CMessage> message = createRequestMessage(kChangeNotificationDetailsType);
    writeText(*message, "notificationLang", language.empty() ? CStringUtf8(kDefaultNotificationLanguage) : language);
    writeBool(*message, "sendInfoNotifications", sendInfoNotifications);
    writeBool(*message, "sendSystemNotifications", sendSystemNotifications);
    sendRequest(message, requester);
}

void CClientDataModel::requestMoneyTransferToPlayer(std::int64_t amount, const CStringUtf8& playerNick,
                                                    std::int32_t moneyType, const CStringUtf8& notes, void* requester)
{
    std::shared_ptr<CMessage> message = createRequestMessage(kRequestMoneyTransferToPlayerType);
    writeText(*message, "playerNick", playerNick);
    writeText(*message, "playerCity", CStringUtf8());
    writeI64(*message, "amount", amount);
    writeI32(*message, "moneyType", moneyType);
    writeText(*message, "notes", notes);
    writeText(*message, "skinKey", CStringUtf8());
    sendRequest(message, requester);
}

void CClientDataModel::requestActivateAccountByNick(const CStringUtf8& nick, const CStringUtf8& activationCode,
                                                    void* requester)
{
    std::shared_ptr<CMessage> message = createRequestMessage(kActivateAccountByNickType);
    writeText(*message, "nick", nick);
    writeText(*message, "activationCode", activationCode);
    sendRequest(message, requester);
}

void CClientDataModel::requestResendActivationCode(const CStringUtf8& nick, const CStringUtf8& password,
                                                   void* requester)
{
    std::shared_ptr<CMessage> message = createRequestMessage(kResendActivationCodeType);
    writeText(*message, "nick", nick);
    writeText(*message, "password", password);
    sendRequest(message, requester);
}

void CClientDataModel::requestPlayerLimits(std::int32_t moneyType, void* requester)
{
    std::shared_ptr<CMessage> message = createRequestMessage(kGetPlayerLimitsType);
    writeU32(*message, "playerId", m_myPlayer->getPlayerId());
    writeByteCode(*message, "moneyType", moneyType);
    sendRequest(message, requester);
}

void CClientDataModel::requestChangePlayerLimits(std::int32_t operation, bool active, std::int32_t moneyType,
                                                 std::int64_t value, void* requester)
{
    std::shared_ptr<CMessage> message = createRequestMessage(kClientChangePlayerLimitsType);
    writeByteCode(*message, "operation", operation);
    writeBool(*message, "active", active);
    writeI64(*message, "value", value);
    writeByteCode(*message, "moneyType", moneyType);
    writeText(*message, "startDate", CStringUtf8());
    writeText(*message, "endDate", CStringUtf8());
    sendRequest(message, requester);
}

void CClientDataModel::requestSetPersonalGroupActivity(const CStringUtf8& name, void* requester)
{
    std::shared_ptr<CMessage> message = createRequestMessage(kSetPersonalGroupActivityType);
    writeText(*message, "name", name);
    sendRequest(message, requester);
}

void CClientDataModel::requestDeleteUser(void* requester)
{
    std::shared_ptr<CMessage> message = createRequestMessage(kDeleteUserType);
    writeU32(*message, "playerId", m_myPlayer->getPlayerId());
    sendRequest(message, requester);
}

void CClientDataModel::requestChangePreferredCurrency(std::uint32_t preferredCurrencyId, void* requester)
{
    guardRequest("CClientDataModel::requestChangePreferredCurrency", {preferredCurrencyId}, [&] {
        std::shared_ptr<CMessage> message = createRequestMessage(kChangePreferredCurrencyType);
        writeU32(*message, "preferredCurrencyId", preferredCurrencyId);
        sendRequest(message, requester);
    });
}

} // namespace Vivor::cdm
