#include "app/manager/AppManager.h"

namespace Vivor::cc {

// ---- The options that follow the player: only while logged in.

void CAppManager::setQuickSeatingEnabledOption(bool on)
{
    if (!isLoggedIn())
        return;
    CCoreAppManager::setQuickSeatingEnabledOption(on);
    passOnOption([on](gui::CGameOptionsHolder& holder) { holder.setQuickSeatingEnabledOption(on); });
}

void CAppManager::setQuickSeatingAmountInBbOption(std::int64_t amount)
{
    if (!isLoggedIn())
        return;
    CCoreAppManager::setQuickSeatingAmountInBbOption(amount);
    passOnOption([amount](gui::CGameOptionsHolder& holder) { holder.setQuickSeatingAmountInBbOption(amount); });
}

void CAppManager::setAutoRebuyOption(bool enabled, std::int64_t minLimitInBb, std::int64_t amountInBb)
{
    if (!isLoggedIn())
        return;
    CCoreAppManager::setAutoRebuyOption(enabled, minLimitInBb, amountInBb);
    passOnOption([=](gui::CGameOptionsHolder& holder) { holder.setAutoRebuyOption(enabled, minLimitInBb, amountInBb); });
}

void CAppManager::setFastTournamentRegistration(bool on)
{
    if (!isLoggedIn())
        return;
    CCoreAppManager::setFastTournamentRegistration(on);
    passOnOption([on](gui::CGameOptionsHolder& holder) { holder.setDontOpenTournLobbyOnStartOption(on); });
}

// ---- The options of every player.

void CAppManager::setDisableStatisticsOption(bool on)
{
    CCoreAppManager::setDisableStatisticsOption(on);
    passOnOption([on](gui::CGameOptionsHolder& holder) { holder.setDisableStatisticsOption(on); });
}

// ---- The remaining setters keep the core's behaviour for now.

void CAppManager::setAnimationOption(bool on)
{
    CCoreAppManager::setAnimationOption(on);
}

void CAppManager::setSoundOption(bool on)
{
    CCoreAppManager::setSoundOption(on);
}

void CAppManager::setDisplayBetAmountsOption(bool on)
{
    CCoreAppManager::setDisplayBetAmountsOption(on);
}

void CAppManager::setAutoOpenTableOption(bool on)
{
    CCoreAppManager::setAutoOpenTableOption(on);
}

void CAppManager::setBetOnEnterPressedOption(bool on)
{
    CCoreAppManager::setBetOnEnterPressedOption(on);
}

void CAppManager::setDontOpenTournLobbyOnStartOption(bool on)
{
    CCoreAppManager::setDontOpenTournLobbyOnStartOption(on);
}

void CAppManager::setMuckLosingHandOption(bool on)
{
    CCoreAppManager::setMuckLosingHandOption(on);
}

void CAppManager::setAutoPostBlindsOption(bool on)
{
    CCoreAppManager::setAutoPostBlindsOption(on);
}

void CAppManager::setAutoPostAnteOption(bool on)
{
    CCoreAppManager::setAutoPostAnteOption(on);
}

void CAppManager::setBankUpOption(bool on)
{
    CCoreAppManager::setBankUpOption(on);
}

void CAppManager::setHideOtherPlayersBankUpOption(bool on)
{
    CCoreAppManager::setHideOtherPlayersBankUpOption(on);
}

void CAppManager::setDisablePopUpChatMessagesOption(bool on)
{
    CCoreAppManager::setDisablePopUpChatMessagesOption(on);
}

void CAppManager::setDisableDealerChatMessagesOption(bool on)
{
    CCoreAppManager::setDisableDealerChatMessagesOption(on);
}

void CAppManager::setUseFoldAsFastFoldOption(bool on)
{
    CCoreAppManager::setUseFoldAsFastFoldOption(on);
}

void CAppManager::setDontConfirmFoldOption(bool on)
{
    CCoreAppManager::setDontConfirmFoldOption(on);
}

void CAppManager::setTableRebuyMsgBoxOption(bool on)
{
    CCoreAppManager::setTableRebuyMsgBoxOption(on);
}

void CAppManager::setLockTableOrientationOption(bool on)
{
    CCoreAppManager::setLockTableOrientationOption(on);
}

void CAppManager::setRunItTwiceOption(bool on)
{
    CCoreAppManager::setRunItTwiceOption(on);
}

void CAppManager::setActivateWheelEventForRatesSliderOption(bool on)
{
    CCoreAppManager::setActivateWheelEventForRatesSliderOption(on);
}

void CAppManager::setRatesSliderWheelStepEqualBBOption(bool on)
{
    CCoreAppManager::setRatesSliderWheelStepEqualBBOption(on);
}

void CAppManager::setShowRatesSliderButtonsOption(bool on)
{
    CCoreAppManager::setShowRatesSliderButtonsOption(on);
}

void CAppManager::setConvertTableFundsToBBOption(bool on)
{
    CCoreAppManager::setConvertTableFundsToBBOption(on);
}

void CAppManager::setConvertTournamentTableFundsToBBOption(bool on)
{
    CCoreAppManager::setConvertTournamentTableFundsToBBOption(on);
}

void CAppManager::setAutoStraddleOption(bool on)
{
    CCoreAppManager::setAutoStraddleOption(on);
}

void CAppManager::setNoStraddleOption(bool on)
{
    CCoreAppManager::setNoStraddleOption(on);
}

void CAppManager::setDisplayFlagOnAvatarOption(bool on)
{
    CCoreAppManager::setDisplayFlagOnAvatarOption(on);
}

void CAppManager::setChangeCashKeys(const gui::CChangeCashButtonsSettings& keys)
{
    CCoreAppManager::setChangeCashKeys(keys);
}

void CAppManager::setTableHotKeysOption(const gui::CTableHotKeysSettings& keys)
{
    CCoreAppManager::setTableHotKeysOption(keys);
}

void CAppManager::setPlayerAvatarHidden(std::uint32_t playerId, bool hidden)
{
    CCoreAppManager::setPlayerAvatarHidden(playerId, hidden);
}

void CAppManager::setPlayerPopupChatHidden(std::uint32_t playerId, bool hidden)
{
    CCoreAppManager::setPlayerPopupChatHidden(playerId, hidden);
}

void CAppManager::setPlayerChatBlocked(std::uint32_t playerId, bool blocked)
{
    CCoreAppManager::setPlayerChatBlocked(playerId, blocked);
}

void CAppManager::setPlayerAvatarBacklight(std::uint32_t playerId, std::uint32_t color)
{
    CCoreAppManager::setPlayerAvatarBacklight(playerId, color);
}

void CAppManager::removePlayerAvatarBacklight(std::uint32_t playerId)
{
    CCoreAppManager::removePlayerAvatarBacklight(playerId);
}

void CAppManager::setChineseLeavedCardsDisplayOption(int option)
{
    CCoreAppManager::setChineseLeavedCardsDisplayOption(option);
}

void CAppManager::setChinesePocketCardsSortOrderOption(int order)
{
    CCoreAppManager::setChinesePocketCardsSortOrderOption(order);
}

void CAppManager::loadTableOptions()
{
    CCoreAppManager::loadTableOptions();
}

void CAppManager::loadSettings()
{
    CCoreAppManager::loadSettings();
}

} // namespace Vivor::cc
