// The application manager's game option setters: each change is kept in the
// manager's own options (the plain holder setter, or the core's setter that
// also stores it in the settings or on the server) and then handed to every
// open dialog that holds game options, so every window shows it at once. The
// options derived at start and the two program-wide switches that follow
// the Sound and AutoOpenTable options live here too.

#include "app/manager/AppManager.h"

#include "app/manager/AppMenuCommands.h"
#include "cdm/core/ClientDataModel.h"
#include "config/mini/MiniConfig.h"
#include "core/settings/SettingsSession.h"
#include "core/sound/SoundSettings.h"
#include "gui/table/ForegroundQueue.h"

namespace Vivor::cc {

namespace {

// The command of the "DisplayFlagOnAvatar" option in the application menu;
// a flag on avatars starts on only when the menu offers it.
constexpr std::int32_t kDisplayFlagOnAvatarCommand = 40215;

void applyAutoOpenTable(bool on)
{
    gui::CForegroundQueue::instance().setActivateWindows(on);
}

} // namespace

// ---- Options the manager keeps itself, then passes on.

void CAppManager::setAnimationOption(bool on)
{
    gui::CGameOptionsHolder::setAnimationOption(on);
    passOnOption([on](gui::CGameOptionsHolder& holder) { holder.setAnimationOption(on); });
}

void CAppManager::setSoundOption(bool on)
{
    gui::CGameOptionsHolder::setSoundOption(on);
    setSoundsDisabled(!on);
    passOnOption([on](gui::CGameOptionsHolder& holder) { holder.setSoundOption(on); });
}

void CAppManager::setDisplayBetAmountsOption(bool on)
{
    gui::CGameOptionsHolder::setDisplayBetAmountsOption(on);
    passOnOption([on](gui::CGameOptionsHolder& holder) { holder.setDisplayBetAmountsOption(on); });
}

void CAppManager::setAutoOpenTableOption(bool on)
{
    gui::CGameOptionsHolder::setAutoOpenTableOption(on);
    passOnOption([on](gui::CGameOptionsHolder& holder) { holder.setAutoOpenTableOption(on); });
    applyAutoOpenTable(on);
}

void CAppManager::setBetOnEnterPressedOption(bool on)
{
    gui::CGameOptionsHolder::setBetOnEnterPressedOption(on);
    passOnOption([on](gui::CGameOptionsHolder& holder) { holder.setBetOnEnterPressedOption(on); });
}

void CAppManager::setDisableStatisticsOption(bool on)
{
    gui::CGameOptionsHolder::setDisableStatisticsOption(on);
    passOnOption([on](gui::CGameOptionsHolder& holder) { holder.setDisableStatisticsOption(on); });
}

void CAppManager::setDontOpenTournLobbyOnStartOption(bool on)
{
    gui::CGameOptionsHolder::setDontOpenTournLobbyOnStartOption(on);
    passOnOption([on](gui::CGameOptionsHolder& holder) { holder.setDontOpenTournLobbyOnStartOption(on); });
}

void CAppManager::setMuckLosingHandOption(bool on)
{
    gui::CGameOptionsHolder::setMuckLosingHandOption(on);
    passOnOption([on](gui::CGameOptionsHolder& holder) { holder.setMuckLosingHandOption(on); });
}

void CAppManager::setAutoPostBlindsOption(bool on)
{
    gui::CGameOptionsHolder::setAutoPostBlindsOption(on);
    passOnOption([on](gui::CGameOptionsHolder& holder) { holder.setAutoPostBlindsOption(on); });
}

void CAppManager::setAutoPostAnteOption(bool on)
{
    gui::CGameOptionsHolder::setAutoPostAnteOption(on);
    passOnOption([on](gui::CGameOptionsHolder& holder) { holder.setAutoPostAnteOption(on); });
}

void CAppManager::setBankUpOption(bool on)
{
    gui::CGameOptionsHolder::setBankUpOption(on);
    passOnOption([on](gui::CGameOptionsHolder& holder) { holder.setBankUpOption(on); });
}

void CAppManager::setHideOtherPlayersBankUpOption(bool on)
{
    gui::CGameOptionsHolder::setHideOtherPlayersBankUpOption(on);
    passOnOption([on](gui::CGameOptionsHolder& holder) { holder.setHideOtherPlayersBankUpOption(on); });
}

void CAppManager::setDisablePopUpChatMessagesOption(bool on)
{
    gui::CGameOptionsHolder::setDisablePopUpChatMessagesOption(on);
    passOnOption([on](gui::CGameOptionsHolder& holder) { holder.setDisablePopUpChatMessagesOption(on); });
}

void CAppManager::setDisableDealerChatMessagesOption(bool on)
{
    gui::CGameOptionsHolder::setDisableDealerChatMessagesOption(on);
    passOnOption([on](gui::CGameOptionsHolder& holder) { holder.setDisableDealerChatMessagesOption(on); });
}

void CAppManager::setUseFoldAsFastFoldOption(bool on)
{
    gui::CGameOptionsHolder::setUseFoldAsFastFoldOption(on);
    passOnOption([on](gui::CGameOptionsHolder& holder) { holder.setUseFoldAsFastFoldOption(on); });
}

void CAppManager::setDontConfirmFoldOption(bool on)
{
    gui::CGameOptionsHolder::setDontConfirmFoldOption(on);
    passOnOption([on](gui::CGameOptionsHolder& holder) { holder.setDontConfirmFoldOption(on); });
}

void CAppManager::setTableRebuyMsgBoxOption(bool on)
{
    gui::CGameOptionsHolder::setTableRebuyMsgBoxOption(on);
    passOnOption([on](gui::CGameOptionsHolder& holder) { holder.setTableRebuyMsgBoxOption(on); });
}

void CAppManager::setLockTableOrientationOption(bool on)
{
    gui::CGameOptionsHolder::setLockTableOrientationOption(on);
    passOnOption([on](gui::CGameOptionsHolder& holder) { holder.setLockTableOrientationOption(on); });
}

// ---- Options the core stores; passed on only when the value changed.
// The core's setters of the player's server-side options do nothing while
// the player is logged out, so the dialogs keep their value then too.

void CAppManager::setRunItTwiceOption(bool on)
{
    const bool before = getRunItTwiceOption();
    CCoreAppManager::setRunItTwiceOption(on);
    if (before != on && isLoggedIn())
        passOnOption([on](gui::CGameOptionsHolder& holder) { holder.setRunItTwiceOption(on); });
}

void CAppManager::setActivateWheelEventForRatesSliderOption(bool on)
{
    const bool before = getActivateWheelEventForRatesSliderOption();
    CCoreAppManager::setActivateWheelEventForRatesSliderOption(on);
    if (before != on && isLoggedIn())
        passOnOption([on](gui::CGameOptionsHolder& holder) { holder.setActivateWheelEventForRatesSliderOption(on); });
}

void CAppManager::setRatesSliderWheelStepEqualBBOption(bool on)
{
    const bool before = getRatesSliderWheelStepEqualBBOption();
    CCoreAppManager::setRatesSliderWheelStepEqualBBOption(on);
    if (before != on && isLoggedIn())
        passOnOption([on](gui::CGameOptionsHolder& holder) { holder.setRatesSliderWheelStepEqualBBOption(on); });
}

void CAppManager::setShowRatesSliderButtonsOption(bool on)
{
    const bool before = getShowRatesSliderButtonsOption();
    CCoreAppManager::setShowRatesSliderButtonsOption(on);
    if (before != on && isLoggedIn())
        passOnOption([on](gui::CGameOptionsHolder& holder) { holder.setShowRatesSliderButtonsOption(on); });
}

void CAppManager::setConvertTableFundsToBBOption(bool on)
{
    const bool before = getConvertTableFundsToBBOption();
    CCoreAppManager::setConvertTableFundsToBBOption(on);
    if (before != on && isLoggedIn())
        passOnOption([on](gui::CGameOptionsHolder& holder) { holder.setConvertTableFundsToBBOption(on); });
}

void CAppManager::setConvertTournamentTableFundsToBBOption(bool on)
{
    const bool before = getConvertTournamentTableFundsToBBOption();
    CCoreAppManager::setConvertTournamentTableFundsToBBOption(on);
    if (before != on && isLoggedIn())
        passOnOption([on](gui::CGameOptionsHolder& holder) { holder.setConvertTournamentTableFundsToBBOption(on); });
}

void CAppManager::setAutoStraddleOption(bool on)
{
    const bool before = getAutoStraddleOption();
    CCoreAppManager::setAutoStraddleOption(on);
    if (before != on && isLoggedIn())
        passOnOption([on](gui::CGameOptionsHolder& holder) { holder.setAutoStraddleOption(on); });
}

void CAppManager::setNoStraddleOption(bool on)
{
    const bool before = getNoStraddleOption();
    CCoreAppManager::setNoStraddleOption(on);
    if (before != on && isLoggedIn())
        passOnOption([on](gui::CGameOptionsHolder& holder) { holder.setNoStraddleOption(on); });
}

// Flags on avatars are a display choice of this device: they follow the
// player whether logged in or not.
void CAppManager::setDisplayFlagOnAvatarOption(bool on)
{
    const bool before = getDisplayFlagOnAvatarOption();
    CCoreAppManager::setDisplayFlagOnAvatarOption(on);
    if (before != on)
        passOnOption([on](gui::CGameOptionsHolder& holder) { holder.setDisplayFlagOnAvatarOption(on); });
}

void CAppManager::setChangeCashKeys(const gui::CChangeCashButtonsSettings& keys)
{
    CCoreAppManager::setChangeCashKeys(keys);
    if (isLoggedIn())
        passOnOption([&keys](gui::CGameOptionsHolder& holder) { holder.setChangeCashKeys(keys); });
}

void CAppManager::setTableHotKeysOption(const gui::CTableHotKeysSettings& keys)
{
    if (!isLoggedIn())
        return;
    CCoreAppManager::setTableHotKeysOption(keys);
    passOnOption([&keys](gui::CGameOptionsHolder& holder) { holder.setTableHotKeysOption(keys); });
}

// ---- Choices about other players: stored by the core, passed on always.

void CAppManager::setPlayerAvatarHidden(std::uint32_t playerId, bool hidden)
{
    CCoreAppManager::setPlayerAvatarHidden(playerId, hidden);
    passOnOption([=](gui::CGameOptionsHolder& holder) { holder.setPlayerAvatarHidden(playerId, hidden); });
}

void CAppManager::setPlayerPopupChatHidden(std::uint32_t playerId, bool hidden)
{
    CCoreAppManager::setPlayerPopupChatHidden(playerId, hidden);
    passOnOption([=](gui::CGameOptionsHolder& holder) { holder.setPlayerPopupChatHidden(playerId, hidden); });
}

void CAppManager::setPlayerChatBlocked(std::uint32_t playerId, bool blocked)
{
    CCoreAppManager::setPlayerChatBlocked(playerId, blocked);
    passOnOption([=](gui::CGameOptionsHolder& holder) { holder.setPlayerChatBlocked(playerId, blocked); });
}

void CAppManager::setPlayerAvatarBacklight(std::uint32_t playerId, std::uint32_t color)
{
    CCoreAppManager::setPlayerAvatarBacklight(playerId, color);
    passOnOption([=](gui::CGameOptionsHolder& holder) { holder.setPlayerAvatarBacklight(playerId, color); });
}

void CAppManager::removePlayerAvatarBacklight(std::uint32_t playerId)
{
    CCoreAppManager::removePlayerAvatarBacklight(playerId);
    passOnOption([=](gui::CGameOptionsHolder& holder) { holder.removePlayerAvatarBacklight(playerId); });
}

void CAppManager::setChineseLeavedCardsDisplayOption(int option)
{
    CCoreAppManager::setChineseLeavedCardsDisplayOption(option);
    passOnOption([option](gui::CGameOptionsHolder& holder) { holder.setChineseLeavedCardsDisplayOption(option); });
}

// The sort order of the pocket cards takes effect at the next deal; open
// tables keep the order they have.
void CAppManager::setChinesePocketCardsSortOrderOption(int order)
{
    CCoreAppManager::setChinesePocketCardsSortOrderOption(order);
}

// ---- The player's own options: only while logged in.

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
    passOnOption([=](gui::CGameOptionsHolder& holder) {
        holder.setAutoRebuyOption(enabled, minLimitInBb, amountInBb);
    });
}

// Registering fast means no tournament lobby opens on its own: the dialogs
// know the choice as their DontOpenTournLobbyOnStart option.
void CAppManager::setFastTournamentRegistration(bool on)
{
    if (!isLoggedIn())
        return;
    CCoreAppManager::setFastTournamentRegistration(on);
    passOnOption([on](gui::CGameOptionsHolder& holder) { holder.setDontOpenTournLobbyOnStartOption(on); });
}

// ---- Start values.

void CAppManager::loadSettings()
{
    CCoreAppManager::loadSettings();
    saveMasterVolume();
}

void CAppManager::loadTableOptions()
{
    CCoreAppManager::loadTableOptions();

    setSoundsDisabled(!getSoundOption());
    applyAutoOpenTable(getAutoOpenTableOption());

    CSettingsSession session = openSettings();
    const bool betAmountsStored = settingsHasValue(session, "DisplayBetAmounts");
    const bool displayBetAmounts =
        betAmountsStored ? settingsGetBool(session, "DisplayBetAmounts", true)
                         : (dataModel() ? dataModel()->miniConfig().options().m_DisplayBetAmounts
                                        : CMiniConfigOptions().m_DisplayBetAmounts);
    const bool flagStored = settingsHasValue(session, "DisplayFlagOnAvatar");
    const bool displayFlag = flagStored ? settingsGetBool(session, "DisplayFlagOnAvatar", false)
                                        : isAppMenuCommand(kDisplayFlagOnAvatarCommand);
    closeSettings(session);

    gui::CGameOptionsHolder::setDisplayBetAmountsOption(displayBetAmounts);
    // The core's setter, so that a change is announced; the dialogs read the
    // option from the manager when they open.
    CCoreAppManager::setDisplayFlagOnAvatarOption(displayFlag);
}

} // namespace Vivor::cc
