// The options that follow the player: the login-time load from the user
// settings (moving older local values to the server), the server's option
// replies, the manager's own option setters, the favourites and the games
// the player has opened.

#include "core/app/CoreAppManager.h"

#include "base/errors/Exception.h"
#include "base/format/FormatText.h"
#include "base/logging/Logger.h"
#include "catalog/TypedFields.h"
#include "cdm/core/ClientDataModel.h"
#include "cdm/core/Notification.h"
#include "cdm/core/NotificationTypes.h"
#include "cdm/stores/MyPlayerStore.h"
#include "config/common/VivorConfiguration.h"
#include "core/app/PlayerOptionNames.h"
#include "core/app/PlayerOptionValues.h"
#include "core/settings/SettingsSession.h"
#include "game/text/ValueTextConverters.h"
#include "protocol/records/PlayerOptionInfo.h"

#include <QDateTime>

#include <algorithm>
#include <array>
#include <utility>

namespace Vivor::cc {

using qal::base::CStringUtf8;
using namespace optionnames;

namespace {

qal::base::logging::CLogger s_logger("CC.CoreAppManager");

constexpr std::uint32_t kStoreOptions = 73;
constexpr std::uint32_t kRemoveOptions = 82;

const char* const kBacklightPrefix = "player_avatar_backlight_";
const char* const kNotePrefix = "player_note_";

bool isOneOf(const CStringUtf8& name, const char* const* names, std::size_t count)
{
    for (std::size_t i = 0; i < count; ++i) {
        if (name == names[i])
            return true;
    }
    return false;
}

} // namespace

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

void CCoreAppManager::onNTPlayerOptionsResponse(const cdm::CNotification* notification)
{
    // Only the replies to the manager's own requests.
    if (!notification || !notification->reply() || notification->requester() != sinkFace())
        return;
    const CMessage& reply = *notification->reply();
    if (reply.typeId() == msg::CustomOptionsList::kType) {
        applyPlayerOptionsList(reply);
        return;
    }
    const std::shared_ptr<CMessage>& request = notification->request();
    if (reply.typeId() == msg::Result::kType && request && request->typeId() == msg::CustomOptionsQuery::kType) {
        const std::uint32_t operation = msg::get(*request, msg::CustomOptionsQuery::operation);
        if (operation == kStoreOptions || operation == kRemoveOptions)
            applyPlayerOptionsResult(*request, reply);
    }
}

void CCoreAppManager::applyPlayerOptionsList(const CMessage& reply)
{
    const common::CVivorConfiguration& configuration = common::CVivorConfiguration::instance();
    gui::CChangeCashButtonsSettings changeCash = gui::CChangeCashButtonsSettings::fromConfiguration();
    gui::CTableHotKeysSettings hotKeys;
    bool changeCashReceived = false;
    bool hotKeysReceived = false;

    for (const CPlayerOptionInfo& option : msg::get(reply, msg::CustomOptionsList::optionsList)) {
        const CStringUtf8& name = option.key;
        const CStringUtf8& value = option.value;
        try {
            if (name.startsWith(kNotePrefix)) {
                auto note = std::make_unique<CPlayerNote>();
                try {
                    note->fromXml(value);
                } catch (const qal::base::EException& error) {
                    QAL_LOG_WARN(s_logger,
                                 qal::base::concatenate("Unable to load received player note from XML: ",
                                                        error.message()));
                    continue;
                }
                const std::uint32_t playerId = note->playerId();
                m_playerNotes.insertOrReplace(std::move(note));
                m_noteQueryTimes[playerId] = currentMicroseconds();
                if (dataModel())
                    dataModel()->postNotification(
                        std::make_unique<cdm::CNotification>(cdm::ntPlayerNoteLoaded, playerId));
            } else if (name.startsWith(kBacklightPrefix)) {
                try {
                    const CStringUtf8 tail(name.begin() + CStringUtf8(kBacklightPrefix).size(), name.end());
                    const std::uint32_t playerId = tail.toUInt32();
                    const std::uint32_t color = readOptionColor(value);
                    m_backlightQueryTimes[playerId] = currentMicroseconds();
                    gui::CGameOptionsHolder::setPlayerAvatarBacklight(playerId, color);
                } catch (const qal::base::EException& error) {
                    QAL_LOG_WARN(s_logger,
                                 qal::base::concatenate("Unable to load received player avatar backlight color: ",
                                                        error.message()));
                }
            } else if (name == "ConsiderReRegisterInSpin") {
                m_considerReRegisterInSpin = readOptionFlag(value);
            } else if (name == "DailyResetStatistics") {
                m_dailyResetStatistics = readOptionFlag(value);
            } else if (name == "PlayerCustomSubRate") {
                m_playerCustomSubRate = value.toInt32();
            } else if (name == "HideLoginMessage") {
                m_showLoginMessage = !readOptionFlag(value);
            } else if (name == "AutoRebuyEnabled") {
                setAutoRebuyEnabledOption(readOptionFlag(value));
            } else if (name == "AutoRebuyMinLimitInBb") {
                setAutoRebuyMinLimitInBbOption(value.toInt64());
            } else if (name == "AutoRebuyAmountInBb") {
                setAutoRebuyAmountInBbOption(value.toInt64());
            } else if (name == "ActivateWheelEventForRatesSlider") {
                if (getActivateWheelEventForRatesSliderOption() != readOptionFlag(value))
                    gui::CGameOptionsHolder::setActivateWheelEventForRatesSliderOption(readOptionFlag(value));
            } else if (name == "RatesSliderWheelStepEqualBB") {
                if (getRatesSliderWheelStepEqualBBOption() != readOptionFlag(value))
                    gui::CGameOptionsHolder::setRatesSliderWheelStepEqualBBOption(readOptionFlag(value));
            } else if (name == "ShowRatesSliderButtons") {
                if (getShowRatesSliderButtonsOption() != readOptionFlag(value))
                    gui::CGameOptionsHolder::setShowRatesSliderButtonsOption(readOptionFlag(value));
            } else if (name == "ConvertTableFundsToBB") {
                if (getConvertTableFundsToBBOption() != readOptionFlag(value))
                    gui::CGameOptionsHolder::setConvertTableFundsToBBOption(readOptionFlag(value));
            } else if (name == "ConvertTournamentTableFundsToBB") {
                if (getConvertTournamentTableFundsToBBOption() != readOptionFlag(value))
                    gui::CGameOptionsHolder::setConvertTournamentTableFundsToBBOption(readOptionFlag(value));
            } else if (name == "RunItTwice") {
                if (getRunItTwiceOption() != readOptionFlag(value))
                    gui::CGameOptionsHolder::setRunItTwiceOption(readOptionFlag(value));
            } else if (name == "AutoStraddle") {
                if (getAutoStraddleOption() != readOptionFlag(value))
                    gui::CGameOptionsHolder::setAutoStraddleOption(readOptionFlag(value));
            } else if (name == "NoStraddle") {
                if (getNoStraddleOption() != readOptionFlag(value))
                    gui::CGameOptionsHolder::setNoStraddleOption(readOptionFlag(value));
            } else if (name == "PlayerChatColor") {
                const std::uint32_t color = readOptionColor(value);
                if (getPlayerChatColorOption() != color)
                    gui::CGameOptionsHolder::setPlayerChatColorOption(color);
            } else if (const int pre = buttonOf(name, kPreKeys); pre >= 0) {
                changeCash.preFlopKeys[pre] = value;
                changeCashReceived = true;
            } else if (const int post = buttonOf(name, kPostKeys); post >= 0) {
                changeCash.postFlopKeys[post] = value;
                changeCashReceived = true;
            } else if (const int percent = buttonOf(name, kPercents); percent >= 0) {
                changeCashReceived = true;
                changeCash.percents[percent] = static_cast<int>(value.toUInt32());
            } else if (const int bb = buttonOf(name, kBbValues); bb >= 0) {
                changeCashReceived = true;
                changeCash.bbValues[bb] = value.toFloat();
            } else if (const CHotKeyField* field = findHotKeyField(name)) {
                hotKeysReceived = true;
                switch (field->kind) {
                case EHotKeyKind::Flag:
                    hotKeys.*field->flag = readOptionFlag(value);
                    break;
                case EHotKeyKind::Sequence:
                    hotKeys.*field->sequence = value;
                    break;
                case EHotKeyKind::Color:
                    hotKeys.*field->color = readOptionColor(value);
                    break;
                }
            } else if (name == "FavoriteSeat") {
                m_favoriteSeats.load(value);
            } else if (name == "FavoriteTable") {
                m_favoriteTables.load(value);
            } else if (name == "PlayerSometimeOpenedGames") {
                const CValueTextConverter& games = valueTextConverter(converter_names::kGameType);
                for (const CStringUtf8& part : value.trim().split(",")) {
                    const std::int32_t gameType = games.getItemByKey(part.trim()).value;
                    if (gameType != 0)
                        m_sometimeOpenedGames.insert(gameType);
                }
            } else {
                QAL_LOG_WARN(s_logger, qal::base::concatenate("Unknown user options key received: ", name));
            }
        } catch (const qal::base::EConversionException&) {
            // A number that does not read leaves its option as it was.
        }
    }

    if (configuration.m_useChangeCashButtons && changeCashReceived)
        gui::CGameOptionsHolder::setChangeCashKeys(changeCash);
    if (hotKeysReceived)
        gui::CGameOptionsHolder::setTableHotKeysOption(hotKeys);
    if (dataModel())
        dataModel()->postNotification(std::make_unique<cdm::CNotification>(cdm::ntPlayerOptionsUpdated));
}

void CCoreAppManager::applyPlayerOptionsResult(const CMessage& request, const CMessage& result)
{
    const common::CVivorConfiguration& configuration = common::CVivorConfiguration::instance();
    const bool succeeded = msg::get(result, msg::Result::resultCode) == 0;
    const std::uint32_t playerId = dataModel() ? dataModel()->myPlayer().getPlayerId() : 0;
    bool noteMet = false;
    bool backlightSent = false;

    CSettingsSession session = openSettings();
    for (const CPlayerOptionInfo& option : msg::get(request, msg::CustomOptionsQuery::optionsList)) {
        const CStringUtf8& name = option.key;
        if (name.startsWith(kNotePrefix)) {
            noteMet = true;
            try {
                const std::uint32_t notedId = CPlayerNote::playerIdFromNoteKey(name);
                if (notedId == 0)
                    continue;
                if (dataModel())
                    dataModel()->postNotification(
                        std::make_unique<cdm::CNotification>(cdm::ntPlayerNoteLoaded, notedId));
                if (CPlayerNote* note = m_playerNotes.find(notedId)) {
                    if (note->removePendingSave() == 0 && succeeded)
                        note->clearChanged();
                }
            } catch (const qal::base::EException& error) {
                QAL_LOG_WARN(s_logger,
                             qal::base::concatenate("Unable to load saved player note from XML: ", error.message()));
            }
            continue;
        }
        if (name.startsWith(kBacklightPrefix)) {
            backlightSent = true;
            continue;
        }
        if (!succeeded)
            continue;

        CStringUtf8 localKey;
        if (name == "PlayerCustomSubRate") {
            localKey = qal::base::formatText("%1_%2", "PlayerSubRate", playerId);
        } else if (name == "AutoRebuyEnabled" || name == "AutoRebuyMinLimitInBb" || name == "AutoRebuyAmountInBb") {
            localKey = perPlayerSettingsKey(playerId, name);
        } else if (isOneOf(name, kRatesSliderOptions, 3) || buttonOf(name, kPreKeys) >= 0
                   || buttonOf(name, kPostKeys) >= 0 || buttonOf(name, kPercents) >= 0
                   || buttonOf(name, kBbValues) >= 0) {
            if (configuration.m_useChangeCashButtons)
                localKey = name;
        } else if (findHotKeyField(name) || name == "ConvertTableFundsToBB"
                   || name == "ConvertTournamentTableFundsToBB" || name == "RunItTwice" || name == "AutoStraddle") {
            localKey = name;
        }
        if (!localKey.empty() && settingsHasValue(session, localKey)) {
            QAL_LOG_DEBUG(s_logger, qal::base::concatenate("remove local settings ", name));
            settingsRemove(session, localKey);
        }
    }
    if (succeeded && backlightSent)
        settingsRemove(session, perPlayerSettingsKey(playerId, "AvatarsBacklight"));
    closeSettings(session);

    if (noteMet && succeeded && m_playerNotes.hasFile() && !m_playerNotes.hasChangedNotes())
        m_playerNotes.deleteFile();
    if (succeeded && dataModel())
        dataModel()->postNotification(std::make_unique<cdm::CNotification>(cdm::ntPlayerOptionsUpdated));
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
