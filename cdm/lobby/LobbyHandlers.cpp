// The lobby's statistics ("LobbyState"), the reference lists the lobby
// server sends at the start of a session: the countries (versioned), the
// player levels (replaced whole, ranked by the server's order) and the
// predefined phrases of the fast messages panel (replaced whole), and the
// operator's announcements (custom text messages with links).

#include "cdm/lobby/LobbyHandlers.h"

#include "base/logging/Logger.h"
#include "catalog/TypedFields.h"
#include "cdm/core/Notification.h"
#include "cdm/core/NotificationPoster.h"
#include "cdm/core/RequestChannel.h"
#include "cdm/lobby/LobbyCustomText.h"
#include "cdm/lobby/PlayerLevelsOrder.h"
#include "cdm/stores/Countries.h"
#include "cdm/stores/LobbyStore.h"
#include "cdm/stores/PlayerLevelsStore.h"
#include "config/mini/MiniConfig.h"
#include "protocol/messages/Message.h"
#include "protocol/records/CountryInfo.h"
#include "protocol/records/FastMessageInfo.h"
#include "protocol/records/LobbyStateInfo.h"
#include "protocol/records/PlayerLevelInfo.h"

namespace Vivor::cdm {

namespace {

qal::base::logging::CLogger s_logger("CDM.Handlers");

constexpr int kLobbyStateRecordProtocolVersion = 370;

// The statistics of the old form of "LobbyState" (before the whole record),
// with its nine jackpots in the money type the mini config names.
CLobbyStateInfo readOldLobbyState(const CMessage& message, std::int32_t jackpotMoneyType)
{
    CLobbyStateInfo state;
    state.upTime = msg::get(message, msg::LobbyState::upTime);
    state.numSessions = msg::get(message, msg::LobbyState::sessions);
    state.activePlayers = msg::get(message, msg::LobbyState::activePlayers);
    state.activeTables = msg::get(message, msg::LobbyState::activeTables);
    state.activeTournaments = msg::get(message, msg::LobbyState::activeTournaments);
    state.softPaused = msg::get(message, msg::LobbyState::softPaused);
    state.chatDisabled = msg::get(message, msg::LobbyState::chatDisabled);
    state.tablesEffective = msg::get(message, msg::LobbyState::tablesEffective);
    state.sessionsEffective = msg::get(message, msg::LobbyState::sessionsEffective);
    state.playingPlayersEffective = msg::get(message, msg::LobbyState::playingPlayersEffective);
    state.tablesNonEmpty = msg::get(message, msg::LobbyState::tablesNonEmpty);

    // The nine jackpots, in this order.
    const auto addJackpot = [&](const auto& field, char jackpotType) {
        state.addJackpot(jackpotMoneyType, jackpotType, msg::get(message, field));
    };
    addJackpot(msg::LobbyState::badBeatJackpot, 'B');
    addJackpot(msg::LobbyState::monteCarloBoardJackpot, 'M');
    addJackpot(msg::LobbyState::monteCarloBoardJackpotAllInOrFold, 'Q');
    addJackpot(msg::LobbyState::smartJackpot, 'S');
    addJackpot(msg::LobbyState::betdealJackpot_micro, 'F');
    addJackpot(msg::LobbyState::betdealJackpot_low, 'E');
    addJackpot(msg::LobbyState::betdealJackpot_middle, 'D');
    addJackpot(msg::LobbyState::betdealJackpot_high, 'C');
    addJackpot(msg::LobbyState::betdealJackpot_vip, 'A');
    return state;
}

} // namespace

CLobbyHandlers::CLobbyHandlers(const CRequestChannel& channel, INotificationPoster& poster,
                               const CMiniConfig& miniConfig, CLobbyStore& lobby, CCountries& countries,
                               CPlayerLevelsStore& playerLevels)
    : m_channel(channel),
      m_poster(poster),
      m_miniConfig(miniConfig),
      m_lobby(lobby),
      m_countries(countries),
      m_playerLevels(playerLevels)
{
}

void CLobbyHandlers::onLobbyState(const CServerRef& /*server*/, const std::shared_ptr<CMessage>& message)
{
    const CLobbyStateInfo state =
        m_channel.serverProtocolVersion() < kLobbyStateRecordProtocolVersion
            ? readOldLobbyState(*message, m_miniConfig.option(&CMiniConfigOptions::m_JackpotMoneyType))
            : msg::get(*message, msg::LobbyState::lobbyState);
    m_lobby.setLobbyState(state);
    m_poster.postNotification(std::make_unique<CNotification>(ntLobbyStateUpdated));
}

void CLobbyHandlers::onCountries(const CServerRef& /*server*/, const std::shared_ptr<CMessage>& message)
{
    const auto version = static_cast<std::uint64_t>(msg::get(*message, msg::Countries::version));
    // An unchanged list is not announced.
    if (m_countries.replaceIfNewer(msg::get(*message, msg::Countries::countries), version))
        m_poster.postNotification(std::make_unique<CNotification>(ntCountriesUpdated));
}

void CLobbyHandlers::onPlayerLevels(const CServerRef& /*server*/, const std::shared_ptr<CMessage>& message)
{
    m_playerLevels.setPlayerLevels(rankPlayerLevels(msg::get(*message, msg::PlayerLevels::levels)));
}

void CLobbyHandlers::onFastMessages(const CServerRef& /*server*/, const std::shared_ptr<CMessage>& message)
{
    m_playerLevels.setFastMessages(msg::get(*message, msg::FastMessages::messages));
}

void CLobbyHandlers::onLobbyCustomTextMessage(const CServerRef& /*server*/, const std::shared_ptr<CMessage>& message)
{
    processLobbyCustomTextMessage(
        msg::get(*message, msg::LobbyCustomTextMessage::type), msg::get(*message, msg::LobbyCustomTextMessage::message),
        msg::get(*message, msg::LobbyCustomTextMessage::confirmationId), s_logger,
        [this](std::unique_ptr<CNotification> notification) { m_poster.postNotification(std::move(notification)); });
}

} // namespace Vivor::cdm
