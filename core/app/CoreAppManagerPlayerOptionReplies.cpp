// The server's replies to the manager's player-option requests: the option
// lists it returns and the results of stores and removals, with the clean-up
// of the older local copies of stored options.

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

#include <memory>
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

} // namespace Vivor::cc
