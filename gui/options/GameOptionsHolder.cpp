#include "gui/options/GameOptionsHolder.h"

#include "config/common/VivorConfiguration.h"

namespace Vivor::gui {

namespace {

bool flagOf(const std::map<std::uint32_t, bool>& flags, std::uint32_t playerId)
{
    const auto found = flags.find(playerId);
    return found != flags.end() && found->second;
}

std::vector<std::uint32_t> playersFlagged(const std::map<std::uint32_t, bool>& flags)
{
    std::vector<std::uint32_t> players;
    for (const auto& [playerId, on] : flags) {
        if (on)
            players.push_back(playerId);
    }
    return players;
}

} // namespace

CGameOptionsHolder::CGameOptionsHolder()
    : m_ratesSliderWheelStepEqualBB(common::CVivorConfiguration::instance().m_ratesSliderWheelStepEqBB),
      m_convertTableFundsToBB(common::CVivorConfiguration::instance().m_useTableFundsToBbConversionDefaultEnabled),
      m_convertTournamentTableFundsToBB(m_convertTableFundsToBB),
      m_changeCashKeys(CChangeCashButtonsSettings::fromConfiguration())
{
}

bool CGameOptionsHolder::isPlayerAvatarHidden(std::uint32_t playerId) const
{
    return flagOf(m_hiddenAvatars, playerId);
}

bool CGameOptionsHolder::isPlayerPopupChatHidden(std::uint32_t playerId) const
{
    return flagOf(m_hiddenPopupChat, playerId);
}

bool CGameOptionsHolder::isPlayerChatBlocked(std::uint32_t playerId) const
{
    return flagOf(m_blockedChat, playerId);
}

bool CGameOptionsHolder::getPlayerAvatarBacklight(std::uint32_t playerId, std::uint32_t& color) const
{
    const auto found = m_avatarBacklights.find(playerId);
    if (found == m_avatarBacklights.end())
        return false;
    color = found->second;
    return true;
}

std::vector<std::uint32_t> CGameOptionsHolder::hiddenAvatarPlayers() const
{
    return playersFlagged(m_hiddenAvatars);
}

std::vector<std::uint32_t> CGameOptionsHolder::hiddenPopupChatPlayers() const
{
    return playersFlagged(m_hiddenPopupChat);
}

std::vector<std::uint32_t> CGameOptionsHolder::blockedChatPlayers() const
{
    return playersFlagged(m_blockedChat);
}

void CGameOptionsHolder::setAutoStraddleOption(bool on)
{
    m_autoStraddle = on;
    if (on)
        m_noStraddle = false;
}

void CGameOptionsHolder::setNoStraddleOption(bool on)
{
    m_noStraddle = on;
    if (on)
        m_autoStraddle = false;
}

void CGameOptionsHolder::setAutoRebuyOption(bool enabled, std::int64_t minLimitInBb, std::int64_t amountInBb)
{
    // Through the single setters, so that a class overriding one of them hears
    // of the change.
    setAutoRebuyEnabledOption(enabled);
    setAutoRebuyMinLimitInBbOption(minLimitInBb);
    setAutoRebuyAmountInBbOption(amountInBb);
}

} // namespace Vivor::gui
