// The logged-in player's own data and the lobby statistics: "UserDetails",
// the player's statistics and balances with the money on tables, and
// "LobbyState".

#include "cdm/core/ClientDataModel.h"
#include "cdm/handlers/ReceivedFields.h"
#include "cdm/stores/LobbyStore.h"
#include "cdm/stores/MyPlayerInfo.h"
#include "cdm/stores/MyPlayerStore.h"
#include "config/mini/MiniConfig.h"
#include "protocol/money/CashInfo.h"
#include "protocol/records/AttributesInfo.h"
#include "protocol/records/LobbyStateInfo.h"
#include "protocol/records/PlayerFeatureInfo.h"
#include "protocol/records/PlayerStatisticInfo.h"

namespace Vivor::cdm {

using qal::base::CStringUtf8;

namespace {

constexpr int kLobbyStateUpdated = 14;
constexpr int kAccountUpdated = 16;
constexpr int kPlayerStatisticsUpdated = 116;

constexpr int kPlayerStatisticResponseType = 573;
constexpr int kPlayerBalanceWithTableStacksType = 283;

constexpr int kLobbyStateRecordProtocolVersion = 370;

// The player record as "UserDetails" gives it.
CMyPlayerInfo readPlayerInfo(const CMessage& message)
{
    CMyPlayerInfo info;
    info.nickName = readText(message, "nickName");
    info.firstName = readText(message, "firstName");
    info.familyName = readText(message, "familyName");
    info.middleName = readText(message, "middleName");
    info.countryId = static_cast<std::int32_t>(readU32(message, "countryId"));
    info.state = readText(message, "state");
    info.zipCode = readText(message, "zipCode");
    info.city = readText(message, "city");
    info.phoneNumber = readText(message, "phoneNumber");
    info.eMail = readText(message, "eMail");
    info.address = readText(message, "address");
    info.gender = readI32(message, "gender");
    info.avatar = static_cast<std::int32_t>(readU32(message, "avatar"));
    info.bonusCode = readText(message, "bonusCode");
    info.referredBy = readText(message, "referredBy");
    info.tag = readText(message, "tag");
    info.pre = readText(message, "pre");
    info.dob = readText(message, "dob");
    info.playerLevel = readI32(message, "playerLevel");
    info.needApprove = readBool(message, "needApprove");
    info.affiliate = readBool(message, "affiliate");
    info.pro = readBool(message, "pro");
    info.proColor = readI32(message, "proColor");
    info.displayName = readText(message, "displayName");
    info.notes = readText(message, "notes");
    info.pendedEmail = readText(message, "pendedEmail");
    info.verified = readBool(message, "verified");
    info.notificationLang = readText(message, "notificationLang");
    info.sendInfoNotifications = readBool(message, "sendInfoNotifications");
    info.sendSystemNotifications = readBool(message, "sendSystemNotifications");
    info.playerRateFloor = static_cast<std::int32_t>(readU32(message, "playerRateFloor"));
    info.preferredCurrencyId = readU32(message, "preferedCurrencyId");
    info.tfaType = readI32(message, "tfaType");
    info.tfaAttemptsNumber = readI32(message, "tfaAttemptsNumber");
    info.tfaFlags = static_cast<std::int32_t>(readU32(message, "tfaFlags"));
    info.numRemainingRegistrationSteps = static_cast<std::int32_t>(readU32(message, "numRemainingRegistrationSteps"));
    static_cast<CAttributesMixin&>(info) = readRecord<CAttributesInfo>(message, "attributes");
    return info;
}

// The statistics of the old form of "LobbyState" (before the whole record),
// with its nine jackpots in the money type the mini config names.
CLobbyStateInfo readOldLobbyState(const CMessage& message, std::int32_t jackpotMoneyType)
{
    CLobbyStateInfo state;
    state.upTime = readI32(message, "upTime");
    state.numSessions = readI32(message, "sessions");
    state.activePlayers = readI32(message, "activePlayers");
    state.activeTables = readI32(message, "activeTables");
    state.activeTournaments = readI32(message, "activeTournaments");
    state.softPaused = readBool(message, "softPaused");
    state.chatDisabled = readBool(message, "chatDisabled");
    state.tablesEffective = readI32(message, "tablesEffective");
    state.sessionsEffective = readI32(message, "sessionsEffective");
    state.playingPlayersEffective = readI32(message, "playingPlayersEffective");
    state.tablesNonEmpty = readI32(message, "tablesNonEmpty");

    struct CJackpotField
    {
        const char* field;
        char jackpotType;
    };
    static const CJackpotField jackpots[] = {
        {"badBeatJackpot", 'B'},       {"monteCarloBoardJackpot", 'M'}, {"monteCarloBoardJackpotAllInOrFold", 'Q'},
        {"smartJackpot", 'S'},         {"betdealJackpot_micro", 'F'},   {"betdealJackpot_low", 'E'},
        {"betdealJackpot_middle", 'D'}, {"betdealJackpot_high", 'C'},   {"betdealJackpot_vip", 'A'},
    };
    for (const CJackpotField& jackpot : jackpots)
        state.addJackpot(jackpotMoneyType, jackpot.jackpotType, readI64(message, jackpot.field));
    return state;
}

} // namespace

void CClientDataModel::onUserDetails(const CServerRef& /*server*/, const std::shared_ptr<CMessage>& message)
{
    const bool firstDetails = m_myPlayer->getPlayerInfo().nickName.empty();
    const CMyPlayerInfo info = readPlayerInfo(*message);
    m_myPlayer->setPlayerInfo(info);

    const std::vector<CCashInfo>& cash = readRecordList<CCashInfo>(*message, "cashInfoList");
    for (const CCashInfo& entry : cash)
        m_myPlayer->setBalance(entry.mt, entry.ma);
    m_myPlayer->setPlayerRate(static_cast<std::int32_t>(readU32(*message, "playerRate")));
    m_myPlayer->setLobbyShopActionBlocked(readBool(*message, "lobbyShopActionBlocked"));
    m_myPlayer->setGroupActivityAssigned(readBool(*message, "isGroupActivityAssigned"));

    auto notification = std::make_unique<CNotification>(kAccountUpdated);
    notification->setIntParamValue(firstDetails ? 1 : 0);
    postNotification(std::move(notification));

    if (!cash.empty())
        requestBalanceWithTableStacks(cash.front().mt, nullptr);

    // The server may know the player by e-mail or phone number: the login
    // kept for logging in again follows it.
    if (!m_lobbyStore->loginName().empty()) {
        if (m_miniConfig->option(&CMiniConfigOptions::m_UseEmailAsLoginAtAuthentication) && !info.eMail.empty())
            m_lobbyStore->setLogin(info.eMail);
        else if (m_miniConfig->option(&CMiniConfigOptions::m_UsePhoneAsLoginAtAuthentication) &&
                 !info.phoneNumber.empty())
            m_lobbyStore->setLogin(info.phoneNumber);
    }

    for (const CPlayerStatisticInfo& statistic :
         readRecordList<CPlayerStatisticInfo>(*message, "playerStatisticsByGameTypes"))
        m_myPlayer->setPlayerStatistic(statistic);
    for (const CPlayerFeatureInfo& feature : readRecordList<CPlayerFeatureInfo>(*message, "playerFeatures"))
        m_myPlayer->setPlayerFeature(feature);
}

void CClientDataModel::onPlayerStatistic(const CServerRef& /*server*/, const std::shared_ptr<CMessage>& request,
                                         const std::shared_ptr<CMessage>& reply, void* /*requester*/)
{
    if (reply->typeId() != kPlayerStatisticResponseType || readU32(*request, "tableId") != 0 ||
        readU32(*request, "playerId") != m_myPlayer->getPlayerId())
        return;
    for (const CPlayerStatisticInfo& statistic :
         readRecordList<CPlayerStatisticInfo>(*reply, "playerStatisticsByGameTypes"))
        m_myPlayer->setPlayerStatistic(statistic);
    postNotification(std::make_unique<CNotification>(kPlayerStatisticsUpdated));
}

void CClientDataModel::onPlayerBalanceWithTableStacks(const CServerRef& /*server*/,
                                                      const std::shared_ptr<CMessage>& request,
                                                      const std::shared_ptr<CMessage>& reply, void* /*requester*/)
{
    if (reply->typeId() != kPlayerBalanceWithTableStacksType)
        return;
    const std::int32_t moneyType = readI32(*request, "moneyType");
    const std::int64_t balance = readI64(*reply, "balance");
    const std::int64_t tableStacks = readI64(*reply, "tableStacks");
    m_myPlayer->setBalance(moneyType, balance);
    m_myPlayer->setTableStacks(moneyType, tableStacks);
    if (!m_lobbyStore->hasTableStacksTotal(moneyType))
        m_lobbyStore->setTableStacksTotal(moneyType, balance + tableStacks);
    for (const CCashInfo& entry : readRecordList<CCashInfo>(*reply, "cashInfoList"))
        m_myPlayer->setTableStacks(entry.mt, entry.ma);

    auto notification = std::make_unique<CNotification>(kAccountUpdated);
    notification->setTag("tableStacks");
    postNotification(std::move(notification));
}

void CClientDataModel::onLobbyState(const CServerRef& /*server*/, const std::shared_ptr<CMessage>& message)
{
    const CLobbyStateInfo state =
        serverProtocolVersion() < kLobbyStateRecordProtocolVersion
            ? readOldLobbyState(*message, m_miniConfig->option(&CMiniConfigOptions::m_JackpotMoneyType))
            : readRecord<CLobbyStateInfo>(*message, "lobbyState");
    m_lobbyStore->setLobbyState(state);
    postNotification(std::make_unique<CNotification>(kLobbyStateUpdated));
}

} // namespace Vivor::cdm
