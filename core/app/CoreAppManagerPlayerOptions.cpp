// The options that follow the player: the login-time load from the user
// settings (moving older local values to the server), the manager's own
// option setters, the favourites and the games the player has opened.

#include "core/app/CoreAppManager.h"

#include "cdm/core/ClientDataModel.h"
#include "cdm/core/Notification.h"
#include "cdm/core/NotificationTypes.h"
#include "cdm/stores/MyPlayerStore.h"
#include "config/common/VivorConfiguration.h"
#include "core/app/PlayerOptionNames.h"
#include "core/app/PlayerOptionValues.h"
#include "core/settings/SettingsSession.h"
#include "game/text/ValueTextConverters.h"

#include <QDateTime>

#include <algorithm>

namespace Vivor::cc {

using qal::base::CStringUtf8;
using namespace optionnames;

std::int64_t CCoreAppManager::currentMicroseconds() const
{
    return QDateTime::currentMSecsSinceEpoch() * 1000;
}

std::vector<CStringUtf8> CCoreAppManager::getPlayerSpecificOptionNames()
{
    return {"ConsiderReRegisterInSpin",
            "DailyResetStatistics",
            "PlayerCustomSubRate",
            "HideLoginMessage",
            "AutoRebuyEnabled",
            "AutoRebuyMinLimitInBb",
            "AutoRebuyAmountInBb",
            "ActivateWheelEventForRatesSlider",
            "RatesSliderWheelStepEqualBB",
            "ShowRatesSliderButtons",
            "ChangeCashBtn1PreKey",
            "ChangeCashBtn2PreKey",
            "ChangeCashBtn3PreKey",
            "ChangeCashBtn4PreKey",
            "ChangeCashBtn1PostKey",
            "ChangeCashBtn2PostKey",
            "ChangeCashBtn3PostKey",
            "ChangeCashBtn4PostKey",
            "ChangeCashPercent1",
            "ChangeCashPercent2",
            "ChangeCashPercent3",
            "ChangeCashPercent4",
            "ChangeCashBBValue1",
            "ChangeCashBBValue2",
            "ChangeCashBBValue3",
            "ChangeCashBBValue4",
            "TableHotKeys_UseHotKeys",
            "TableHotKeys_UseAutoBet",
            "TableHotKeys_UseMoveCursorOnActiveTable",
            "TableHotKeys_UseColoredFrames",
            "TableHotKeys_ActivateTableOnMouseMove",
            "TableHotKeys_CheckHotKeySequence",
            "TableHotKeys_FoldHotKeySequence",
            "TableHotKeys_BetHotKeySequence",
            "TableHotKeys_CallHotKeySequence",
            "TableHotKeys_AllInHotKeySequence",
            "TableHotKeys_IncrementBetAmountHotKeySequence",
            "TableHotKeys_DecrementBetAmountHotKeySequence",
            "TableHotKeys_TableTileHotKeySequence",
            "TableHotKeys_TableCascadeHotKeySequence",
            "TableHotKeys_ExtraEntryHotKeySequence",
            "TableHotKeys_ActiveFrameColor",
            "TableHotKeys_NextFrameColor",
            "TableHotKeys_InsistentFrameColor",
            "FavoriteSeat",
            "ConvertTableFundsToBB",
            "ConvertTournamentTableFundsToBB",
            "RunItTwice",
            "AutoStraddle",
            "NoStraddle",
            "FavoriteTable",
            "PlayerChatColor",
            "PlayerSometimeOpenedGames"};
}

void CCoreAppManager::loadPlayerSpecificOptions()
{
    const common::CVivorConfiguration& configuration = common::CVivorConfiguration::instance();
    if (!dataModel())
        return;
    const std::uint32_t playerId = dataModel()->myPlayer().getPlayerId();
    const auto key = [playerId](const char* name) { return perPlayerSettingsKey(playerId, name); };

    CSettingsSession session = openSettings();
    const auto has = [&session](const CStringUtf8& name) { return settingsHasValue(session, name); };

    if (has(key("QuickSeatingEnabled")))
        gui::CGameOptionsHolder::setQuickSeatingEnabledOption(settingsGetBool(session, key("QuickSeatingEnabled")));
    if (has(key("QuickSeatingAmountInBb")))
        gui::CGameOptionsHolder::setQuickSeatingAmountInBbOption(
            settingsGetInt(session, key("QuickSeatingAmountInBb")));
    // An older local auto-rebuy value goes to the server.
    if (has(key("AutoRebuyEnabled"))) {
        setAutoRebuyEnabledOption(settingsGetBool(session, key("AutoRebuyEnabled")));
        dataModel()->requestSetPlayerOption("AutoRebuyEnabled", getAutoRebuyEnabledOption(), sinkFace());
    }
    if (has(key("AutoRebuyMinLimitInBb"))) {
        setAutoRebuyMinLimitInBbOption(settingsGetInt(session, key("AutoRebuyMinLimitInBb")));
        dataModel()->requestSetPlayerOption("AutoRebuyMinLimitInBb", getAutoRebuyMinLimitInBbOption(), sinkFace());
    }
    if (has(key("AutoRebuyAmountInBb"))) {
        setAutoRebuyAmountInBbOption(settingsGetInt(session, key("AutoRebuyAmountInBb")));
        dataModel()->requestSetPlayerOption("AutoRebuyAmountInBb", getAutoRebuyAmountInBbOption(), sinkFace());
    }
    if (has(key("FastTournamentRegistration")))
        m_fastTournamentRegistration = settingsGetBool(session, key("FastTournamentRegistration"));

    if (has(key("HidePlayerAvatar"))) {
        for (const std::uint32_t id : readPlayerIdList(settingsGetString(session, key("HidePlayerAvatar"))))
            gui::CGameOptionsHolder::setPlayerAvatarHidden(id, true);
    }
    if (configuration.m_useChatMessagePopups) {
        if (has(key("HidePlayerPopupChatMessages"))) {
            for (const std::uint32_t id :
                 readPlayerIdList(settingsGetString(session, key("HidePlayerPopupChatMessages"))))
                gui::CGameOptionsHolder::setPlayerPopupChatHidden(id, true);
        }
        if (has(key("BlockPlayerChatMessages"))) {
            for (const std::uint32_t id : readPlayerIdList(settingsGetString(session, key("BlockPlayerChatMessages"))))
                gui::CGameOptionsHolder::setPlayerChatBlocked(id, true);
        }
    }

    bool changeCashMoved = false;
    if (configuration.m_useChangeCashButtons) {
        if (has("ActivateWheelEventForRatesSlider"))
            setActivateWheelEventForRatesSliderOption(settingsGetBool(session, "ActivateWheelEventForRatesSlider"));
        if (has("RatesSliderWheelStepEqualBB"))
            setRatesSliderWheelStepEqualBBOption(settingsGetBool(session, "RatesSliderWheelStepEqualBB"));
        if (has("ShowRatesSliderButtons"))
            setShowRatesSliderButtonsOption(settingsGetBool(session, "ShowRatesSliderButtons"));

        gui::CChangeCashButtonsSettings keys = getChangeCashKeysConst();
        bool anyKey = false;
        for (int i = 0; i < 4; ++i) {
            if (!has(kPreKeys[i]))
                continue;
            anyKey = true;
            keys.preFlopKeys[i] = settingsGetString(session, kPreKeys[i]);
            if (keys.preFlopKeys[i] == "cbt.bb" && has(kBbValues[i]))
                keys.bbValues[i] = settingsGetDouble(session, kBbValues[i]);
        }
        for (int i = 0; i < 4; ++i) {
            if (!has(kPostKeys[i]))
                continue;
            anyKey = true;
            keys.postFlopKeys[i] = settingsGetString(session, kPostKeys[i]);
            if (keys.postFlopKeys[i] == "cbt.percent" && has(kPercents[i]))
                keys.percents[i] = static_cast<int>(settingsGetUInt(session, kPercents[i]));
        }
        if (anyKey) {
            setChangeCashKeys(keys);
            changeCashMoved = true;
        }
    }

    gui::CTableHotKeysSettings hotKeys = getTableHotKeysOption();
    bool anyHotKey = false;
    for (const CHotKeyField& field : hotKeyFields()) {
        if (!has(field.name))
            continue;
        anyHotKey = true;
        switch (field.kind) {
        case EHotKeyKind::Flag:
            hotKeys.*field.flag = settingsGetBool(session, field.name);
            break;
        case EHotKeyKind::Sequence:
            hotKeys.*field.sequence = settingsGetString(session, field.name);
            break;
        case EHotKeyKind::Color:
            hotKeys.*field.color = settingsGetUInt(session, field.name);
            break;
        }
    }
    if (configuration.m_savePlayerChatColorOnServer)
        gui::CGameOptionsHolder::setPlayerChatColorOption(0);
    if (anyHotKey || changeCashMoved)
        setTableHotKeysOption(hotKeys);

    if (configuration.m_useTableFundsToBbConversion) {
        if (has("ConvertTableFundsToBB"))
            setConvertTableFundsToBBOption(settingsGetBool(session, "ConvertTableFundsToBB"));
        if (has("ConvertTournamentTableFundsToBB"))
            setConvertTournamentTableFundsToBBOption(settingsGetBool(session, "ConvertTournamentTableFundsToBB"));
    }
    closeSettings(session);
}

// ---- The manager's own option setters.

void CCoreAppManager::setQuickSeatingEnabledOption(bool on)
{
    if (!isLoggedIn())
        return;
    CSettingsSession session = openSettings();
    settingsSetBool(session, perPlayerSettingsKey(dataModel()->myPlayer().getPlayerId(), "QuickSeatingEnabled"), on);
    closeSettings(session);
    gui::CGameOptionsHolder::setQuickSeatingEnabledOption(on);
}

void CCoreAppManager::setQuickSeatingAmountInBbOption(std::int64_t amount)
{
    if (!isLoggedIn())
        return;
    CSettingsSession session = openSettings();
    settingsSetUInt(session, perPlayerSettingsKey(dataModel()->myPlayer().getPlayerId(), "QuickSeatingAmountInBb"),
                    static_cast<std::uint32_t>(static_cast<std::uint64_t>(amount) & 0xFFFFFFFFu));
    closeSettings(session);
    gui::CGameOptionsHolder::setQuickSeatingAmountInBbOption(amount);
}

void CCoreAppManager::setAutoRebuyOption(bool enabled, std::int64_t minLimitInBb, std::int64_t amountInBb)
{
    if (!isLoggedIn())
        return;
    if (enabled != getAutoRebuyEnabledOption())
        dataModel()->requestSetPlayerOption("AutoRebuyEnabled", enabled, sinkFace());
    if (minLimitInBb != getAutoRebuyMinLimitInBbOption())
        dataModel()->requestSetPlayerOption("AutoRebuyMinLimitInBb", minLimitInBb, sinkFace());
    if (amountInBb != getAutoRebuyAmountInBbOption())
        dataModel()->requestSetPlayerOption("AutoRebuyAmountInBb", amountInBb, sinkFace());
    gui::CGameOptionsHolder::setAutoRebuyOption(enabled, minLimitInBb, amountInBb);
    dataModel()->postNotification(std::make_unique<cdm::CNotification>(cdm::ntAutoRebuyOptionsChanged));
}

void CCoreAppManager::setFastTournamentRegistration(bool on)
{
    if (!isLoggedIn())
        return;
    CSettingsSession session = openSettings();
    settingsSetBool(session, perPlayerSettingsKey(dataModel()->myPlayer().getPlayerId(), "FastTournamentRegistration"),
                    on);
    closeSettings(session);
    m_fastTournamentRegistration = on;
}

void CCoreAppManager::setConsiderReRegisterInSpin(bool on)
{
    if (on == m_considerReRegisterInSpin)
        return;
    m_considerReRegisterInSpin = on;
    if (!common::CVivorConfiguration::instance().m_dontStoreOptions && dataModel())
        dataModel()->requestSetPlayerOption("ConsiderReRegisterInSpin", on, sinkFace());
}

void CCoreAppManager::setDailyResetStatistics(bool on)
{
    if (on == m_dailyResetStatistics)
        return;
    m_dailyResetStatistics = on;
    if (!common::CVivorConfiguration::instance().m_dontStoreOptions && dataModel())
        dataModel()->requestSetPlayerOption("DailyResetStatistics", on, sinkFace());
}

std::int32_t CCoreAppManager::getVipStatusLevel() const
{
    if (!common::CVivorConfiguration::instance().m_useCustomPlayerSubrate)
        return -1;
    return std::max(m_playerCustomSubRate, 0);
}

void CCoreAppManager::setVipStatusLevel(std::int32_t level)
{
    const common::CVivorConfiguration& configuration = common::CVivorConfiguration::instance();
    if (!configuration.m_useCustomPlayerSubrate || level == m_playerCustomSubRate)
        return;
    m_playerCustomSubRate = level;
    if (!configuration.m_dontStoreOptions && dataModel())
        dataModel()->requestSetPlayerOption("PlayerCustomSubRate", level, sinkFace());
}

void CCoreAppManager::setLoginMessageShown(bool shown)
{
    if (shown == m_showLoginMessage)
        return;
    m_showLoginMessage = shown;
    if (dataModel())
        dataModel()->requestSetPlayerOption("HideLoginMessage", !shown, sinkFace());
}

// ---- Favourites.

void CCoreAppManager::setFavoriteSeat(std::int32_t tableSize, std::uint64_t seat)
{
    m_favoriteSeats.setSeat(tableSize, seat);
    if (dataModel())
        dataModel()->requestSetPlayerOption("FavoriteSeat", m_favoriteSeats.toText(), sinkFace());
}

void CCoreAppManager::addFavoriteTable(std::int32_t tableId)
{
    const auto id = static_cast<std::uint32_t>(tableId);
    if (id == 0 || m_favoriteTables.contains(id))
        return;
    m_favoriteTables.add(id);
    if (dataModel()) {
        dataModel()->requestSetPlayerOption("FavoriteTable", m_favoriteTables.toText(), sinkFace());
        dataModel()->postNotification(std::make_unique<cdm::CNotification>(cdm::ntFavoriteTablesChanged, id));
    }
}

void CCoreAppManager::removeFavoriteTable(std::int32_t tableId)
{
    const auto id = static_cast<std::uint32_t>(tableId);
    if (!m_favoriteTables.contains(id))
        return;
    m_favoriteTables.remove(id);
    if (dataModel()) {
        dataModel()->requestSetPlayerOption("FavoriteTable", m_favoriteTables.toText(), sinkFace());
        dataModel()->postNotification(std::make_unique<cdm::CNotification>(cdm::ntFavoriteTablesChanged, id));
    }
}

// ---- Games opened at least once.

bool CCoreAppManager::isPlayerGameSometimeOpened(std::int32_t gameType) const
{
    return m_sometimeOpenedGames.count(gameType) != 0;
}

void CCoreAppManager::setPlayerGameSometimeOpened(std::int32_t gameType, bool opened)
{
    if (gameType == 0 || isPlayerGameSometimeOpened(gameType) == opened)
        return;
    if (opened)
        m_sometimeOpenedGames.insert(gameType);
    else
        m_sometimeOpenedGames.erase(gameType);
    if (!isLoggedIn())
        return;
    if (m_sometimeOpenedGames.empty()) {
        dataModel()->requestRemovePlayerOption("PlayerSometimeOpenedGames", sinkFace());
        return;
    }
    const CValueTextConverter& games = valueTextConverter(converter_names::kGameType);
    CStringUtf8 text;
    for (const std::int32_t game : m_sometimeOpenedGames) {
        if (!text.empty())
            text.append(",");
        text.append(games.getItemByValue(game).key);
    }
    dataModel()->requestSetPlayerOption("PlayerSometimeOpenedGames", text, sinkFace());
}

} // namespace Vivor::cc
