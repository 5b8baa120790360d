#pragma once

// The player's table and lobby options in memory: switches such as
// animation, sound, auto-post blinds and straddle, the bet-size buttons, the
// table hot keys, the per-player choices (hidden avatar, hidden pop-up chat,
// blocked chat, avatar backlight colour) and a few numbers. The application
// manager, every table window and the lobby chat answer the same getters;
// the manager overrides the setters to store each change. The setters here
// only keep the value. GUI thread only.

#include "gui/options/ChangeCashButtonsSettings.h"
#include "gui/options/TableHotKeysSettings.h"

#include <cstdint>
#include <map>
#include <vector>

namespace Vivor::gui {

class CGameOptionsHolder
{
public:
    // Reads the configuration's defaults.
    CGameOptionsHolder();
    virtual ~CGameOptionsHolder() = default;

    CGameOptionsHolder(const CGameOptionsHolder&) = default;
    CGameOptionsHolder& operator=(const CGameOptionsHolder&) = default;

    // ---- Getters.
    virtual bool getAnimationOption() const { return m_animation; }
    virtual bool getSoundOption() const { return m_sound; }
    virtual bool getDisplayBetAmountsOption() const { return m_displayBetAmounts; }
    virtual bool getAutoOpenTableOption() const { return m_autoOpenTable; }
    virtual bool getBetOnEnterPressedOption() const { return m_betOnEnterPressed; }
    virtual bool getDisableStatisticsOption() const { return m_disableStatistics; }
    virtual bool getDontOpenTournLobbyOnStartOption() const { return m_dontOpenTournLobbyOnStart; }
    virtual bool getMuckLosingHandOption() const { return m_muckLosingHand; }
    virtual bool getAutoPostBlindsOption() const { return m_autoPostBlinds; }
    virtual bool getAutoPostAnteOption() const { return m_autoPostAnte; }
    virtual bool getRunItTwiceOption() const { return m_runItTwice; }
    virtual bool getBankUpOption() const { return m_bankUp; }
    virtual bool getHideOtherPlayersBankUpOption() const { return m_hideOtherPlayersBankUp; }
    virtual bool getActivateWheelEventForRatesSliderOption() const { return m_activateWheelEventForRatesSlider; }
    virtual bool getRatesSliderWheelStepEqualBBOption() const { return m_ratesSliderWheelStepEqualBB; }
    virtual bool getShowRatesSliderButtonsOption() const { return m_showRatesSliderButtons; }
    virtual CChangeCashButtonsSettings& getChangeCashKeys() { return m_changeCashKeys; }
    virtual const CChangeCashButtonsSettings& getChangeCashKeysConst() const { return m_changeCashKeys; }
    virtual bool isPlayerAvatarHidden(std::uint32_t playerId) const;
    virtual bool getDisablePopUpChatMessagesOption() const { return m_disablePopUpChatMessages; }
    virtual bool getDisableDealerChatMessagesOption() const { return m_disableDealerChatMessages; }
    virtual bool isPlayerPopupChatHidden(std::uint32_t playerId) const;
    virtual bool isPlayerChatBlocked(std::uint32_t playerId) const;
    // True and the colour when the player has one; the output is left as it
    // was otherwise.
    virtual bool getPlayerAvatarBacklight(std::uint32_t playerId, std::uint32_t& color) const;
    virtual bool getConvertTableFundsToBBOption() const { return m_convertTableFundsToBB; }
    virtual bool getConvertTournamentTableFundsToBBOption() const { return m_convertTournamentTableFundsToBB; }
    virtual bool getUseFoldAsFastFoldOption() const { return m_useFoldAsFastFold; }
    virtual bool getDontConfirmFoldOption() const { return m_dontConfirmFold; }
    virtual bool getTableRebuyMsgBoxOption() const { return m_tableRebuyMsgBox; }
    virtual bool getAutoStraddleOption() const { return m_autoStraddle; }
    virtual bool getNoStraddleOption() const { return m_noStraddle; }
    virtual bool getLockTableOrientationOption() const { return m_lockTableOrientation; }
    virtual const std::uint32_t& getPlayerChatColorOption() const { return m_playerChatColor; }
    virtual bool getDisplayFlagOnAvatarOption() const { return m_displayFlagOnAvatar; }
    virtual bool getOption41() const { return m_option41; }
    virtual bool getQuickSeatingEnabledOption() const { return m_quickSeatingEnabled; }
    virtual std::int64_t getQuickSeatingAmountInBbOption() const { return m_quickSeatingAmountInBb; }
    virtual bool getAutoRebuyEnabledOption() const { return m_autoRebuyEnabled; }
    virtual std::int64_t getAutoRebuyMinLimitInBbOption() const { return m_autoRebuyMinLimitInBb; }
    virtual std::int64_t getAutoRebuyAmountInBbOption() const { return m_autoRebuyAmountInBb; }
    virtual bool getOption80() const { return m_option80; }
    const CTableHotKeysSettings& getTableHotKeysOption() const { return m_tableHotKeys; }
    int getChineseLeavedCardsDisplayOption() const { return m_chineseLeavedCardsDisplay; }
    int getChinesePocketCardsSortOrderOption() const { return m_chinesePocketCardsSortOrder; }
    // The players with a true flag, in ascending order of id.
    std::vector<std::uint32_t> hiddenAvatarPlayers() const;
    std::vector<std::uint32_t> hiddenPopupChatPlayers() const;
    std::vector<std::uint32_t> blockedChatPlayers() const;
    const std::map<std::uint32_t, std::uint32_t>& avatarBacklights() const noexcept { return m_avatarBacklights; }

    // ---- Setters: they keep the value.
    virtual void setAnimationOption(bool on) { m_animation = on; }
    virtual void setSoundOption(bool on) { m_sound = on; }
    virtual void setDisplayBetAmountsOption(bool on) { m_displayBetAmounts = on; }
    virtual void setAutoOpenTableOption(bool on) { m_autoOpenTable = on; }
    virtual void setBetOnEnterPressedOption(bool on) { m_betOnEnterPressed = on; }
    virtual void setDisableStatisticsOption(bool on) { m_disableStatistics = on; }
    virtual void setDontOpenTournLobbyOnStartOption(bool on) { m_dontOpenTournLobbyOnStart = on; }
    virtual void setMuckLosingHandOption(bool on) { m_muckLosingHand = on; }
    virtual void setAutoPostBlindsOption(bool on) { m_autoPostBlinds = on; }
    virtual void setAutoPostAnteOption(bool on) { m_autoPostAnte = on; }
    virtual void setRunItTwiceOption(bool on) { m_runItTwice = on; }
    virtual void setBankUpOption(bool on) { m_bankUp = on; }
    virtual void setHideOtherPlayersBankUpOption(bool on) { m_hideOtherPlayersBankUp = on; }
    virtual void setActivateWheelEventForRatesSliderOption(bool on) { m_activateWheelEventForRatesSlider = on; }
    virtual void setRatesSliderWheelStepEqualBBOption(bool on) { m_ratesSliderWheelStepEqualBB = on; }
    virtual void setShowRatesSliderButtonsOption(bool on) { m_showRatesSliderButtons = on; }
    virtual void setChangeCashKeys(const CChangeCashButtonsSettings& keys) { m_changeCashKeys = keys; }
    virtual void setPlayerAvatarHidden(std::uint32_t playerId, bool hidden) { m_hiddenAvatars[playerId] = hidden; }
    virtual void setDisablePopUpChatMessagesOption(bool on) { m_disablePopUpChatMessages = on; }
    virtual void setDisableDealerChatMessagesOption(bool on) { m_disableDealerChatMessages = on; }
    virtual void setPlayerPopupChatHidden(std::uint32_t playerId, bool hidden) { m_hiddenPopupChat[playerId] = hidden; }
    virtual void setPlayerChatBlocked(std::uint32_t playerId, bool blocked) { m_blockedChat[playerId] = blocked; }
    virtual void setPlayerAvatarBacklight(std::uint32_t playerId, std::uint32_t color)
    {
        m_avatarBacklights[playerId] = color;
    }
    virtual void removePlayerAvatarBacklight(std::uint32_t playerId) { m_avatarBacklights.erase(playerId); }
    virtual void setConvertTableFundsToBBOption(bool on) { m_convertTableFundsToBB = on; }
    virtual void setConvertTournamentTableFundsToBBOption(bool on) { m_convertTournamentTableFundsToBB = on; }
    virtual void setUseFoldAsFastFoldOption(bool on) { m_useFoldAsFastFold = on; }
    virtual void setDontConfirmFoldOption(bool on) { m_dontConfirmFold = on; }
    virtual void setTableRebuyMsgBoxOption(bool on) { m_tableRebuyMsgBox = on; }
    // Straddling automatically and never straddling exclude each other.
    virtual void setAutoStraddleOption(bool on);
    virtual void setNoStraddleOption(bool on);
    virtual void setLockTableOrientationOption(bool on) { m_lockTableOrientation = on; }
    virtual void setPlayerChatColorOption(std::uint32_t color) { m_playerChatColor = color; }
    virtual void setDisplayFlagOnAvatarOption(bool on) { m_displayFlagOnAvatar = on; }
    virtual void setOption41(bool on) { m_option41 = on; }
    virtual void setQuickSeatingEnabledOption(bool on) { m_quickSeatingEnabled = on; }
    virtual void setQuickSeatingAmountInBbOption(std::int64_t amount) { m_quickSeatingAmountInBb = amount; }
    virtual void setAutoRebuyEnabledOption(bool on) { m_autoRebuyEnabled = on; }
    virtual void setAutoRebuyMinLimitInBbOption(std::int64_t amount) { m_autoRebuyMinLimitInBb = amount; }
    virtual void setAutoRebuyAmountInBbOption(std::int64_t amount) { m_autoRebuyAmountInBb = amount; }
    virtual void setOption80(bool on) { m_option80 = on; }
    virtual void setTableHotKeysOption(const CTableHotKeysSettings& keys) { m_tableHotKeys = keys; }
    virtual void setChineseLeavedCardsDisplayOption(int option) { m_chineseLeavedCardsDisplay = option; }
    virtual void setChinesePocketCardsSortOrderOption(int order) { m_chinesePocketCardsSortOrder = order; }
    // The three auto-rebuy values together, through the three setters above
    // in that order.
    virtual void setAutoRebuyOption(bool enabled, std::int64_t minLimitInBb, std::int64_t amountInBb);

private:
    bool m_animation = true;
    bool m_sound = true;
    bool m_displayBetAmounts = true;
    bool m_autoOpenTable = false;
    bool m_betOnEnterPressed = true;
    bool m_disableStatistics = false;
    bool m_dontOpenTournLobbyOnStart = false;
    bool m_muckLosingHand = false;
    bool m_autoPostBlinds = false;
    bool m_autoPostAnte = false;
    bool m_runItTwice = false;
    bool m_bankUp = false;
    bool m_hideOtherPlayersBankUp = false;
    bool m_activateWheelEventForRatesSlider = true;
    bool m_ratesSliderWheelStepEqualBB;
    bool m_showRatesSliderButtons = true;
    bool m_disablePopUpChatMessages = false;
    bool m_disableDealerChatMessages = false;
    bool m_convertTableFundsToBB;
    bool m_convertTournamentTableFundsToBB;
    bool m_useFoldAsFastFold = true;
    bool m_dontConfirmFold = false;
    // Asked for before each rebuy unless the player turned the question off.
    bool m_tableRebuyMsgBox = false;
    bool m_autoStraddle = false;
    bool m_noStraddle = false;
    bool m_lockTableOrientation = true;
    std::uint32_t m_playerChatColor = 0;
    bool m_displayFlagOnAvatar = true;
    bool m_option41 = false;
    bool m_quickSeatingEnabled = false;
    std::int64_t m_quickSeatingAmountInBb = 0;
    bool m_autoRebuyEnabled = false;
    std::int64_t m_autoRebuyMinLimitInBb = 0;
    std::int64_t m_autoRebuyAmountInBb = 40;
    bool m_option80 = false;
    CChangeCashButtonsSettings m_changeCashKeys;
    std::map<std::uint32_t, bool> m_hiddenAvatars;
    std::map<std::uint32_t, bool> m_hiddenPopupChat;
    std::map<std::uint32_t, bool> m_blockedChat;
    std::map<std::uint32_t, std::uint32_t> m_avatarBacklights;
    CTableHotKeysSettings m_tableHotKeys;
    int m_chineseLeavedCardsDisplay = 1;
    int m_chinesePocketCardsSortOrder = 0;
};

} // namespace Vivor::gui
