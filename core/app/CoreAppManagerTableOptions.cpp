// The table and display options: the load from the user settings with the
// server's defaults, the manager's overrides of the options holder's setters
// (each change stored where it belongs) and the hand-history settings.

#include "core/app/CoreAppManager.h"

#include "base/format/FormatText.h"
#include "cdm/core/ClientDataModel.h"
#include "cdm/core/Notification.h"
#include "cdm/core/NotificationTypes.h"
#include "cdm/stores/Currencies.h"
#include "cdm/stores/MyPlayerStore.h"
#include "cdm/stores/PlayerLevelsStore.h"
#include "config/common/BuildSettings.h"
#include "config/common/QtText.h"
#include "config/common/VivorConfiguration.h"
#include "config/mini/MiniConfig.h"
#include "core/app/IDefaultStrings.h"
#include "core/app/PlayerOptionNames.h"
#include "core/app/PlayerOptionValues.h"
#include "core/settings/SettingsSession.h"
#include "protocol/records/PlayerLevelInfo.h"

#include <QStandardPaths>

#include <algorithm>
#include <cmath>

namespace Vivor::cc {

using qal::base::CStringUtf8;
using namespace optionnames;

namespace {

// A server-stored option is written when it changes, and also when an older
// top-level settings key of its name is still there (to move it).
bool needsWrite(CSettingsSession& session, bool changed, const CStringUtf8& name)
{
    return changed || settingsHasValue(session, name);
}


} // namespace

// ---- Loading.

void CCoreAppManager::loadTableOptions()
{
    const CMiniConfigOptions server =
        dataModel() ? dataModel()->miniConfig().options() : CMiniConfigOptions();
    CSettingsSession session = openSettings();
    const auto flag = [&session](const char* key, bool fallback) { return settingsGetBool(session, key, fallback); };

    gui::CGameOptionsHolder::setAnimationOption(flag("Animation", server.m_Animation));
    gui::CGameOptionsHolder::setSoundOption(flag("Sound", server.m_Sounds));
    gui::CGameOptionsHolder::setDisplayBetAmountsOption(flag("DisplayBetAmounts", server.m_DisplayBetAmounts));
    gui::CGameOptionsHolder::setMuckLosingHandOption(flag("MuckLosingHand", server.m_AutoMuckCards));
    gui::CGameOptionsHolder::setAutoPostBlindsOption(flag("AutoPostBlinds", server.m_AutoPostBlinds));
    gui::CGameOptionsHolder::setAutoPostAnteOption(flag("AutoPostAnte", server.m_AutoPostAnte));
    gui::CGameOptionsHolder::setRunItTwiceOption(flag("RunItTwice", server.m_RunItTwice));
    gui::CGameOptionsHolder::setAutoStraddleOption(flag("AutoStraddle", server.m_AutoStraddle));
    gui::CGameOptionsHolder::setUseFoldAsFastFoldOption(flag("UseFoldAsFastFold", false));
    gui::CGameOptionsHolder::setBankUpOption(flag("BankUp", server.m_BankUp));
    gui::CGameOptionsHolder::setHideOtherPlayersBankUpOption(
        flag("HideOtherPlayersBankUp", server.m_HideOtherPlayersBankUp));
    gui::CGameOptionsHolder::setDisablePopUpChatMessagesOption(
        flag("DisablePopUpChatMessages", server.m_DisablePopUpChatMessages));
    gui::CGameOptionsHolder::setDisableDealerChatMessagesOption(
        flag("DisableDealerChatMessages", server.m_DisableDealerChatMessages));
    gui::CGameOptionsHolder::setAutoOpenTableOption(flag("AutoOpenTable", server.m_ShowTableOnYourTurn));
    gui::CGameOptionsHolder::setBetOnEnterPressedOption(flag("BetOnEnterPressed", server.m_BetRaiseUsingEnterKey));
    gui::CGameOptionsHolder::setDisableStatisticsOption(flag("DisableStatistics", server.m_DisableStatistics));
    gui::CGameOptionsHolder::setDontOpenTournLobbyOnStartOption(
        flag("DontOpenTournLobbyOnStart", server.m_DontOpenTournLobbyOnStart));
    gui::CGameOptionsHolder::setChineseLeavedCardsDisplayOption(
        settingsGetInt(session, "ChineseLeavedCardsDisplayOption", getChineseLeavedCardsDisplayOption()));
    gui::CGameOptionsHolder::setChinesePocketCardsSortOrderOption(
        settingsGetInt(session, "ChinesePocketCardsSortOrder", getChinesePocketCardsSortOrderOption()));
    gui::CGameOptionsHolder::setDontConfirmFoldOption(flag("DontConfirmFold", getDontConfirmFoldOption()));
    gui::CGameOptionsHolder::setTableRebuyMsgBoxOption(flag("TableRebuyMsgBox", getTableRebuyMsgBoxOption()));
    gui::CGameOptionsHolder::setLockTableOrientationOption(
        flag("LockTableOrientation", getLockTableOrientationOption()));
    gui::CGameOptionsHolder::setDisplayFlagOnAvatarOption(flag("DisplayFlagOnAvatar", true));

    if (dataModel() && settingsHasValue(session, "Lobby/DisplayMoneyType")) {
        const std::int32_t moneyType = settingsGetInt(session, "Lobby/DisplayMoneyType");
        const std::vector<std::int32_t> offered = dataModel()->currencies().getDisplayMoneyTypes();
        if (std::find(offered.begin(), offered.end(), moneyType) != offered.end())
            dataModel()->setDisplayMoneyType(moneyType);
    }
    closeSettings(session);
}

CStringUtf8 CCoreAppManager::documentsFolder() const
{
    const QStringList folders = QStandardPaths::standardLocations(QStandardPaths::DocumentsLocation);
    return folders.isEmpty() ? CStringUtf8() : fromQString(folders.first());
}

void CCoreAppManager::applyHandsHistorySettings()
{
    const common::CVivorConfiguration& configuration = common::CVivorConfiguration::instance();
    if (!dataModel())
        return;
    if (configuration.m_disableLocalHandsHistory) {
        dataModel()->setHandHistoryOptions(false, CStringUtf8(), -1);
        return;
    }
    CStringUtf8 defaultFolder;
    if (configuration.m_saveHandsHistoryByDefault) {
        CStringUtf8 documents = documentsFolder();
        if (!documents.empty()) {
            if (!documents.endsWith("/"))
                documents.append("/");
            defaultFolder = qal::base::formatText("%1%2/%3/", documents, kApplicationTitle,
                                                  strings().getText("dlg.hands-history-options.default-folder-name"));
        }
    }
    CSettingsSession session = openSettings();
    const CStringUtf8 folder = settingsGetString(session, "HandsHistoryDir", defaultFolder);
    const std::int32_t days = settingsGetInt(session, "HandsHistoryDays", 30);
    const bool saving =
        !folder.empty() && settingsGetBool(session, "SaveHandsHistory", configuration.m_saveHandsHistoryByDefault);
    closeSettings(session);
    dataModel()->setHandHistoryOptions(saving, folder, days);
}

// ---- Options stored on the server.

void CCoreAppManager::setRunItTwiceOption(bool on)
{
    if (!isLoggedIn())
        return;
    const bool changed = on != getRunItTwiceOption();
    if (!common::CVivorConfiguration::instance().m_dontStoreOptions) {
        CSettingsSession session = openSettings();
        if (needsWrite(session, changed, "RunItTwice"))
            dataModel()->requestSetPlayerOption("RunItTwice", on, sinkFace());
        closeSettings(session);
    }
    if (changed)
        gui::CGameOptionsHolder::setRunItTwiceOption(on);
}

void CCoreAppManager::storeServerFlag(const char* name, bool on, bool current,
                                      void (*store)(gui::CGameOptionsHolder&, bool))
{
    const bool changed = on != current;
    CSettingsSession session = openSettings();
    if (needsWrite(session, changed, name))
        dataModel()->requestSetPlayerOption(name, on, sinkFace());
    closeSettings(session);
    // The holder's own setter, not this class's override.
    if (changed)
        store(*this, on);
}

void CCoreAppManager::setActivateWheelEventForRatesSliderOption(bool on)
{
    if (!isLoggedIn())
        return;
    storeServerFlag("ActivateWheelEventForRatesSlider", on, getActivateWheelEventForRatesSliderOption(),
                    [](gui::CGameOptionsHolder& holder, bool value) {
                        holder.gui::CGameOptionsHolder::setActivateWheelEventForRatesSliderOption(value);
                    });
}

void CCoreAppManager::setRatesSliderWheelStepEqualBBOption(bool on)
{
    if (!isLoggedIn())
        return;
    storeServerFlag("RatesSliderWheelStepEqualBB", on, getRatesSliderWheelStepEqualBBOption(),
                    [](gui::CGameOptionsHolder& holder, bool value) {
                        holder.gui::CGameOptionsHolder::setRatesSliderWheelStepEqualBBOption(value);
                    });
}

void CCoreAppManager::setShowRatesSliderButtonsOption(bool on)
{
    if (!isLoggedIn())
        return;
    storeServerFlag("ShowRatesSliderButtons", on, getShowRatesSliderButtonsOption(),
                    [](gui::CGameOptionsHolder& holder, bool value) {
                        holder.gui::CGameOptionsHolder::setShowRatesSliderButtonsOption(value);
                    });
}

void CCoreAppManager::setConvertTableFundsToBBOption(bool on)
{
    if (!isLoggedIn())
        return;
    storeServerFlag("ConvertTableFundsToBB", on, getConvertTableFundsToBBOption(),
                    [](gui::CGameOptionsHolder& holder, bool value) {
                        holder.gui::CGameOptionsHolder::setConvertTableFundsToBBOption(value);
                    });
}

void CCoreAppManager::setConvertTournamentTableFundsToBBOption(bool on)
{
    if (!isLoggedIn())
        return;
    storeServerFlag("ConvertTournamentTableFundsToBB", on, getConvertTournamentTableFundsToBBOption(),
                    [](gui::CGameOptionsHolder& holder, bool value) {
                        holder.gui::CGameOptionsHolder::setConvertTournamentTableFundsToBBOption(value);
                    });
}

void CCoreAppManager::setChangeCashKeys(const gui::CChangeCashButtonsSettings& keys)
{
    if (!isLoggedIn())
        return;
    const gui::CChangeCashButtonsSettings previous = getChangeCashKeysConst();
    gui::CGameOptionsHolder::setChangeCashKeys(keys);

    CSettingsSession session = openSettings();
    cdm::CClientDataModel& model = *dataModel();
    for (int i = 0; i < 4; ++i) {
        if (needsWrite(session, keys.preFlopKeys[i] != previous.preFlopKeys[i], kPreKeys[i]))
            model.requestSetPlayerOption(kPreKeys[i], keys.preFlopKeys[i], sinkFace());
    }
    for (int i = 0; i < 4; ++i) {
        if (needsWrite(session, keys.postFlopKeys[i] != previous.postFlopKeys[i], kPostKeys[i]))
            model.requestSetPlayerOption(kPostKeys[i], keys.postFlopKeys[i], sinkFace());
    }
    for (int i = 0; i < 4; ++i) {
        if (needsWrite(session, keys.percents[i] != previous.percents[i], kPercents[i]))
            model.requestSetPlayerOption(kPercents[i], static_cast<std::uint32_t>(keys.percents[i]), sinkFace());
    }
    for (int i = 0; i < 4; ++i) {
        // A value that is not a number never equals anything, itself included.
        const bool changed = std::isnan(keys.bbValues[i]) || keys.bbValues[i] != previous.bbValues[i];
        if (needsWrite(session, changed, kBbValues[i]))
            model.requestSetPlayerOption(kBbValues[i], keys.bbValues[i], sinkFace());
    }
    closeSettings(session);
}

void CCoreAppManager::setTableHotKeysOption(const gui::CTableHotKeysSettings& keys)
{
    if (!isLoggedIn())
        return;
    const gui::CTableHotKeysSettings previous = getTableHotKeysOption();
    gui::CGameOptionsHolder::setTableHotKeysOption(keys);
    updateTableFrames();

    CSettingsSession session = openSettings();
    cdm::CClientDataModel& model = *dataModel();
    for (const CHotKeyField& field : hotKeyFields()) {
        switch (field.kind) {
        case EHotKeyKind::Flag:
            if (needsWrite(session, keys.*field.flag != previous.*field.flag, field.name))
                model.requestSetPlayerOption(field.name, keys.*field.flag, sinkFace());
            break;
        case EHotKeyKind::Sequence:
            if (needsWrite(session, keys.*field.sequence != previous.*field.sequence, field.name))
                model.requestSetPlayerOption(field.name, keys.*field.sequence, sinkFace());
            break;
        case EHotKeyKind::Color:
            if (needsWrite(session, keys.*field.color != previous.*field.color, field.name))
                model.requestSetPlayerOption(field.name, optionColorText(keys.*field.color, false), sinkFace());
            break;
        }
    }
    closeSettings(session);
}

void CCoreAppManager::setAutoStraddleOption(bool on)
{
    if (!isLoggedIn() || on == getAutoStraddleOption())
        return;
    if (!common::CVivorConfiguration::instance().m_dontStoreOptions)
        dataModel()->requestSetPlayerOption("AutoStraddle", on, sinkFace());
    gui::CGameOptionsHolder::setAutoStraddleOption(on);
}

void CCoreAppManager::setNoStraddleOption(bool on)
{
    if (!isLoggedIn() || on == getNoStraddleOption())
        return;
    if (!common::CVivorConfiguration::instance().m_dontStoreOptions)
        dataModel()->requestSetPlayerOption("NoStraddle", on, sinkFace());
    gui::CGameOptionsHolder::setNoStraddleOption(on);
}

void CCoreAppManager::setPlayerChatColorOption(std::uint32_t color)
{
    if (!isLoggedIn() || color == getPlayerChatColorOption())
        return;
    const CPlayerLevelInfo level = dataModel()->playerLevels().getPlayerLevelInfo(dataModel()->myPlayer());
    if ((level.permissions & CPlayerLevelInfo::kAllowChangeChatColor) == 0)
        return;
    gui::CGameOptionsHolder::setPlayerChatColorOption(color);
    dataModel()->requestSetPlayerOption("PlayerChatColor", optionColorText(color, false), sinkFace());
}

void CCoreAppManager::setPlayerAvatarBacklight(std::uint32_t playerId, std::uint32_t color)
{
    gui::CGameOptionsHolder::setPlayerAvatarBacklight(playerId, color);
    if (dataModel())
        dataModel()->requestSetPlayerOption(qal::base::formatText("player_avatar_backlight_%1", playerId),
                                            optionColorText(color, true), sinkFace());
}

void CCoreAppManager::removePlayerAvatarBacklight(std::uint32_t playerId)
{
    gui::CGameOptionsHolder::removePlayerAvatarBacklight(playerId);
    if (dataModel())
        dataModel()->requestRemovePlayerOption(qal::base::formatText("player_avatar_backlight_%1", playerId),
                                               sinkFace());
}

// ---- Options kept in the settings.

namespace {

void writePlayerList(std::uint32_t ownerId, const char* key, const std::vector<std::uint32_t>& playerIds)
{
    CSettingsSession session = openSettings();
    settingsSetString(session, perPlayerSettingsKey(ownerId, key), playerIdListText(playerIds));
    closeSettings(session);
}

} // namespace

void CCoreAppManager::setPlayerAvatarHidden(std::uint32_t playerId, bool hidden)
{
    gui::CGameOptionsHolder::setPlayerAvatarHidden(playerId, hidden);
    if (dataModel())
        writePlayerList(dataModel()->myPlayer().getPlayerId(), "HidePlayerAvatar", hiddenAvatarPlayers());
}

void CCoreAppManager::setPlayerPopupChatHidden(std::uint32_t playerId, bool hidden)
{
    gui::CGameOptionsHolder::setPlayerPopupChatHidden(playerId, hidden);
    if (dataModel())
        writePlayerList(dataModel()->myPlayer().getPlayerId(), "HidePlayerPopupChatMessages",
                        hiddenPopupChatPlayers());
}

void CCoreAppManager::setPlayerChatBlocked(std::uint32_t playerId, bool blocked)
{
    gui::CGameOptionsHolder::setPlayerChatBlocked(playerId, blocked);
    if (dataModel())
        writePlayerList(dataModel()->myPlayer().getPlayerId(), "BlockPlayerChatMessages", blockedChatPlayers());
}

void CCoreAppManager::setChineseLeavedCardsDisplayOption(int option)
{
    gui::CGameOptionsHolder::setChineseLeavedCardsDisplayOption(option);
    CSettingsSession session = openSettings();
    settingsSetUInt(session, "ChineseLeavedCardsDisplayOption", static_cast<std::uint32_t>(option));
    closeSettings(session);
}

void CCoreAppManager::setChinesePocketCardsSortOrderOption(int order)
{
    gui::CGameOptionsHolder::setChinesePocketCardsSortOrderOption(order);
    CSettingsSession session = openSettings();
    settingsSetUInt(session, "ChinesePocketCardsSortOrder", static_cast<std::uint32_t>(order));
    closeSettings(session);
}

void CCoreAppManager::setDisplayFlagOnAvatarOption(bool on)
{
    if (on == getDisplayFlagOnAvatarOption())
        return;
    gui::CGameOptionsHolder::setDisplayFlagOnAvatarOption(on);
    if (dataModel())
        dataModel()->postNotification(std::make_unique<cdm::CNotification>(cdm::ntPlayerOptionsUpdated));
}

} // namespace Vivor::cc
