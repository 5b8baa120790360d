#pragma once

// A data model for the table tests, driven by the test without a worker
// thread. Handler tests deliver server messages straight to the dispatcher,
// as the worker does; requests made without a connection wait in the lobby
// server's queue and stay pending, so replies can complete them.

#include "cdm/core/ClientDataModel.h"
#include "cdm/core/Notification.h"
#include "cdm/core/NotificationTypes.h"
#include "cdm/core/NotificationTypes.h"
#include "cdm/dispatch/ClientMadeReply.h"
#include "cdm/dispatch/Dispatcher.h"
#include "cdm/games/Games.h"
#include "cdm/stores/LobbyStore.h"
#include "cdm/stores/MyPlayerStore.h"
#include "cdm/stores/PlayerTablesLookups.h"
#include "cdm/stores/TablesStore.h"
#include "cdm/stores/TournamentsStore.h"
#include "cdm/support/ScriptedHand.h"
#include "cdm/support/TestLobbyMessages.h"
#include "config/common/VivorConfiguration.h"
#include "game/state/ClientGameState.h"
#include "game/text/StringBundle.h"
#include "protocol/fields/SelfHolder.h"
#include "protocol/fields/ValueHolder.h"
#include "protocol/fields/VecHolder.h"
#include "protocol/messages/Message.h"
#include "protocol/messages/MessageFactory.h"
#include "protocol/records/AnimationEvent.h"
#include "protocol/records/ChatMessageInfo.h"
#include "protocol/records/ClientSeat.h"
#include "protocol/records/TableEvent.h"
#include "protocol/records/TableInfo.h"
#include "protocol/records/TablePlayerInfo.h"
#include "protocol/serialization/ListElementSerializer.h"
#include "protocol/serialization/Serializer.h"
#include "support/LogCapture.h"
#include "support/ModelTestRuntime.h"
#include "support/ModelTestAccess.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace tablestest {

using qal::base::CStringUtf8;
using Vivor::CClientGameState;
using Vivor::CClientSeat;
using Vivor::CMessage;
using Vivor::CTableInfo;
using Vivor::CTablePlayerInfo;
using Vivor::CVHolder;
using Vivor::cdm::CClientDataModel;
using Vivor::cdm::CNotification;

using Vivor::cdm::test::gameState;
using Vivor::cdm::test::gameStateMessage;
using Vivor::cdm::test::makeMessage;
using Vivor::cdm::test::seat;
using Vivor::cdm::test::setField;
using Vivor::cdm::test::setList;
using Vivor::cdm::test::tablePlayer;
using Vivor::cdm::test::tableStateMessage;
using Vivor::cdm::test::TPlayersHolder;
using TTablesHolder = Vivor::CVecHolder<CTableInfo, Vivor::CSerializer<Vivor::ISerializable>>;
using TIdsHolder = Vivor::CVecHolder<unsigned int, Vivor::CListSpecificSerializer<unsigned int>>;
using TIntsHolder = Vivor::CVecHolder<int, Vivor::CListSpecificSerializer<int>>;
using TEventsHolder = Vivor::CVecHolder<Vivor::CAnimationEvent, Vivor::CSerializer<Vivor::ISerializable>>;

constexpr const char* kTimeoutText = "The request has expired";
constexpr const char* kLostText = "The connection was lost";
constexpr std::uint32_t kMyPlayerId = Vivor::cdm::test::kScriptedHandPlayerId;

template <typename T>
T field(const CMessage& message, const char* name)
{
    return message.getHolder<CVHolder<T>>(name)->value();
}

// A lobby record of a table carrying data.
inline CTableInfo tableInfo(std::uint32_t tableId, std::int32_t gameType = 'H', std::uint32_t flags = 0,
                            std::uint32_t tournamentId = 0, char gpsMode = '_')
{
    CTableInfo info;
    info.tableId = tableId;
    info.GT = gameType;
    info.m_tableFlags = flags;
    info.tour = tournamentId;
    info.gpsRestrictionMode = gpsMode;
    info.name = ("Table " + std::to_string(tableId)).c_str();
    return info;
}

inline std::shared_ptr<CMessage> resultMessage(std::uint32_t srcMsgId, int code, const char* text = "")
{
    auto message = makeMessage(1);
    setField<unsigned int>(*message, "srcMsgId", srcMsgId);
    setField<int>(*message, "resultCode", code);
    setField<CStringUtf8>(*message, "text", text);
    return message;
}

class TablesFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        qal::test::CLogCapture::configureAll();
        Vivor::defaultStringBundle().setText(Vivor::cdm::kRequestTimeoutTextKey, kTimeoutText);
        Vivor::defaultStringBundle().setText(Vivor::cdm::kConnectionLostTextKey, kLostText);
        m_savedMaskChars = configuration().m_anonymizePlayerNameWithNumOfStartingChars;
        configuration().m_anonymizePlayerNameWithNumOfStartingChars = 0;
        m_model = std::make_unique<CClientDataModel>("", "", "", m_rig.runtime());
        testsupport::CModelTestAccess::stores(*m_model).myPlayer().setPlayerId(kMyPlayerId);
    }

    void TearDown() override
    {
        m_model.reset();
        configuration().m_anonymizePlayerNameWithNumOfStartingChars = m_savedMaskChars;
    }

    static Vivor::common::CVivorConfiguration& configuration()
    {
        return Vivor::common::CVivorConfiguration::instance();
    }

    // A message from the lobby server, handled as the worker handles it.
    void deliver(const std::shared_ptr<CMessage>& message)
    {
        m_model->dispatcher()->dispatch(m_model->lobbyServer(), message);
    }

    // A registered request of the type as the data model keeps it (the last one made).
    std::shared_ptr<CMessage> pending(int type)
    {
        std::vector<std::shared_ptr<CMessage>> list;
        m_model->getPendingRequests(type, list);
        if (list.empty())
            return nullptr;
        return *std::max_element(list.begin(), list.end(), [](const auto& a, const auto& b) {
            return a->messageId() < b->messageId();
        });
    }

    // Notifications since the last call, leaving out the request bookkeeping
    // (begin, response, end) unless asked for.
    std::vector<std::unique_ptr<CNotification>> take(bool withRequests = false)
    {
        std::vector<std::unique_ptr<CNotification>> result;
        for (auto& item : testsupport::takeNotifications(*m_model)) {
            const int type = item->type();
            if (!withRequests && (type == Vivor::cdm::ntBeginRequest || type == Vivor::cdm::ntResponse ||
                                  type == Vivor::cdm::ntEndRequest || type == Vivor::cdm::ntMessage))
                continue;
            result.push_back(std::move(item));
        }
        return result;
    }

    static std::vector<int> types(const std::vector<std::unique_ptr<CNotification>>& list)
    {
        return testsupport::typesOf(list);
    }

    Vivor::cdm::CTablesStore& tables() { return testsupport::CModelTestAccess::stores(*m_model).tables(); }

    testsupport::CModelRig m_rig;
    std::unique_ptr<CClientDataModel> m_model;

private:
    unsigned int m_savedMaskChars = 0;
};

} // namespace tablestest
