// The player's notes on other players: changed, deleted and asked for on the
// server, where each note is one player option.

#include "core/app/CoreAppManager.h"

#include "base/datetime/DateTimeText.h"
#include "base/errors/Exception.h"
#include "base/format/FormatText.h"
#include "catalog/TypedFields.h"
#include "cdm/core/ClientDataModel.h"
#include "cdm/dispatch/Dispatcher.h"
#include "cdm/stores/MyPlayerStore.h"
#include "protocol/records/PlayerOptionInfo.h"

#include <set>

namespace Vivor::cc {

using qal::base::CStringUtf8;

namespace {

// A player's note or backlight is asked of the server at most this often.
constexpr std::int64_t kQueryIntervalUs = 300LL * 1000 * 1000;

} // namespace

bool CCoreAppManager::setPlayerNote(std::uint32_t playerId, const CStringUtf8& nick, const CStringUtf8& text)
{
    CPlayerNote* note = m_playerNotes.find(playerId);
    if (note) {
        if (note->note() == text)
            return false;
        note->setNote(text);
        note->setModified(qal::base::currentTimeString());
    } else {
        auto created = std::make_unique<CPlayerNote>(playerId, nick, text);
        try {
            created->setModified(qal::base::currentTimeString());
        } catch (const qal::base::ELogicError& error) {
            throw qal::base::ELogicError(error.message());
        }
        note = created.get();
        m_playerNotes.insertOrReplace(std::move(created));
    }
    if (dataModel())
        dataModel()->requestSetPlayerOption(note->noteKey(), note->toXml(), sinkFace());
    note->addPendingSave();
    return true;
}

void CCoreAppManager::deletePlayerNote(std::uint32_t playerId)
{
    if (m_playerNotes.remove(playerId) && dataModel())
        dataModel()->requestRemovePlayerOption(CPlayerNote::noteKey(playerId), sinkFace());
}

void CCoreAppManager::requestPlayersOptions(const std::vector<std::uint32_t>& playerIds)
{
    cdm::CClientDataModel* model = dataModel();
    if (!model || !model->isConfigured() || !isLoggedIn())
        return;

    // The keys that queries still under way ask for already.
    std::set<CStringUtf8> pendingKeys;
    std::vector<std::shared_ptr<CMessage>> pending;
    model->dispatcher()->getPendingRequests(msg::CustomOptionsQuery::kType, pending);
    for (const std::shared_ptr<CMessage>& query : pending) {
        for (const CPlayerOptionInfo& option : msg::get(*query, msg::CustomOptionsQuery::optionsList))
            pendingKeys.insert(option.key);
    }

    const std::uint32_t ownId = model->myPlayer().getPlayerId();
    const std::int64_t now = currentMicroseconds();
    std::vector<CStringUtf8> keys;
    const auto addWhenDue = [&](const CStringUtf8& key, std::uint32_t playerId,
                                std::unordered_map<std::uint32_t, std::int64_t>& queryTimes) {
        if (pendingKeys.count(key) != 0)
            return;
        const auto asked = queryTimes.find(playerId);
        if (asked != queryTimes.end() && now - asked->second < kQueryIntervalUs)
            return;
        keys.push_back(key);
        queryTimes[playerId] = now;
    };
    for (const std::uint32_t playerId : playerIds) {
        if (playerId == ownId)
            continue;
        addWhenDue(CPlayerNote::noteKey(playerId), playerId, m_noteQueryTimes);
        addWhenDue(qal::base::formatText("player_avatar_backlight_%1", playerId), playerId, m_backlightQueryTimes);
    }
    if (!keys.empty())
        model->requestPlayerOptions(keys, sinkFace());
}

} // namespace Vivor::cc
