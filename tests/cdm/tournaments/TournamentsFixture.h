#pragma once

// A data model without a lobby connection, driven by the test: requests are
// registered with its dispatcher and wait in the lobby server's list (read
// back as the dispatcher's copies), messages and replies are handed straight
// to its dispatcher as if they had come in, and the notifications are
// collected in the order the model posted them.

#include "cdm/core/ClientDataModel.h"
#include "cdm/core/NotificationTypes.h"
#include "cdm/dispatch/Dispatcher.h"
#include "cdm/stores/MyPlayerStore.h"
#include "cdm/stores/TablesStore.h"
#include "cdm/stores/TournamentsStore.h"
#include "cdm/support/TestLobbyMessages.h"
#include "protocol/fields/SelfHolder.h"
#include "protocol/fields/ValueHolder.h"
#include "protocol/fields/VecHolder.h"
#include "protocol/messages/Message.h"
#include "protocol/records/PlayerInTournamentInfo.h"
#include "protocol/records/TableInfo.h"
#include "protocol/records/TournamentInfoEx.h"
#include "protocol/serialization/ListElementSerializer.h"
#include "support/LogCapture.h"
#include "support/ModelTestRuntime.h"
#include "support/ModelTestAccess.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace tourntest {

using Vivor::CMessage;
using Vivor::CPlayerInTournamentInfo;
using Vivor::CTableInfo;
using Vivor::CTournamentInfo;
using Vivor::CTournamentInfoEx;
using Vivor::CVHolder;
using Vivor::cdm::CClientDataModel;
using Vivor::cdm::CNotification;
using Vivor::cdm::test::makeMessage;
using Vivor::cdm::test::setField;
using qal::base::CStringUtf8;

constexpr std::uint32_t kMyPlayerId = 500;

// What a test expects of one posted notification; an empty text parameter
// value is not checked.
struct CExpectedNotification
{
    int type;
    std::uint32_t objectId;
    const char* uintParam = "";
    const char* intParam = "";
    const char* tag = "";
    // Checked only when set by withRequester.
    bool checkRequester = false;
    void* requester = nullptr;
};

inline CExpectedNotification withRequester(CExpectedNotification expected, void* requester)
{
    expected.checkRequester = true;
    expected.requester = requester;
    return expected;
}

template <typename R>
void setRecord(CMessage& message, const char* field, const R& value)
{
    message.getHolder<Vivor::CSelfHolder<R>>(field)->setValue(value);
}

template <typename R>
void addRecords(CMessage& message, const char* field, const std::vector<R>& values)
{
    auto* holder = message.getHolder<Vivor::CVecHolder<R, Vivor::CSerializer<Vivor::ISerializable>>>(field);
    for (const R& value : values)
        holder->addValue(value);
}

template <typename T, typename Ser = Vivor::CListSpecificSerializer<T>>
void addValues(CMessage& message, const char* field, const std::vector<T>& values)
{
    auto* holder = message.getHolder<Vivor::CVecHolder<T, Ser>>(field);
    for (const T& value : values)
        holder->addValue(value);
}

inline CTournamentInfoEx tournamentRecord(std::uint32_t id, std::int32_t state = 'R', std::uint32_t flags = 0)
{
    CTournamentInfoEx record;
    record.id = id;
    record.state = state;
    record.flags = flags;
    record.name = CStringUtf8(("Tournament " + std::to_string(id)).c_str());
    return record;
}

inline CTournamentInfoEx unchangedTournament(std::uint32_t id)
{
    CTournamentInfoEx record;
    record.id = id;
    record.updateKind = CTournamentInfo::kUnchanged;
    return record;
}

inline CPlayerInTournamentInfo playerRow(std::uint32_t tournamentId, std::uint32_t playerId,
                                         std::uint64_t entryIndex = 0)
{
    CPlayerInTournamentInfo row;
    row.tournamentId = tournamentId;
    row.playerId = playerId;
    row.plEntryIdx = entryIndex;
    row.nick = CStringUtf8(("player" + std::to_string(playerId)).c_str());
    return row;
}

// count rows of players firstPlayer, firstPlayer + 1, ...
inline std::vector<CPlayerInTournamentInfo> playerRows(std::uint32_t tournamentId, std::uint32_t firstPlayer,
                                                       std::size_t count)
{
    std::vector<CPlayerInTournamentInfo> rows;
    for (std::size_t i = 0; i < count; ++i)
        rows.push_back(playerRow(tournamentId, firstPlayer + static_cast<std::uint32_t>(i)));
    return rows;
}

inline CTableInfo tableRecord(std::uint32_t tableId, std::uint32_t tournamentId)
{
    CTableInfo table;
    table.tableId = tableId;
    table.tour = tournamentId;
    return table;
}

inline std::shared_ptr<CMessage> makeResultFor(const CMessage& request, int resultCode)
{
    return Vivor::cdm::test::makeResult(request.messageId(), resultCode);
}

class TournamentsFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        qal::test::CLogCapture::configureAll();
        m_model = std::make_unique<CClientDataModel>("", "", "", m_rig.runtime());
        testsupport::CModelTestAccess::stores(*m_model).myPlayer().setPlayerId(kMyPlayerId);
        takeNotifications();
    }

    void TearDown() override { m_model.reset(); }

    CClientDataModel& model() { return *m_model; }
    Vivor::cdm::CTournamentsStore& tournaments() { return testsupport::CModelTestAccess::stores(*m_model).tournaments(); }

    // As if the message had come in from the lobby server.
    void receive(const std::shared_ptr<CMessage>& message)
    {
        m_model->dispatcher()->dispatch(m_model->lobbyServer(), message);
    }

    // The reply to the request, with its "srcMsgId" pointing at it.
    void reply(const CMessage& request, const std::shared_ptr<CMessage>& answer)
    {
        answer->getHolder<CVHolder<unsigned int>>("srcMsgId")->setValue(request.messageId());
        receive(answer);
    }

    // The dispatcher's copy of the newest pending request of the type; null when none.
    std::shared_ptr<CMessage> lastPending(int type)
    {
        std::vector<std::shared_ptr<CMessage>> pending;
        m_model->getPendingRequests(type, pending);
        if (pending.empty())
            return nullptr;
        return *std::max_element(pending.begin(), pending.end(),
                                 [](const auto& a, const auto& b) { return a->messageId() < b->messageId(); });
    }

    std::vector<std::shared_ptr<CMessage>> pendingInOrder(int type)
    {
        std::vector<std::shared_ptr<CMessage>> pending;
        m_model->getPendingRequests(type, pending);
        std::sort(pending.begin(), pending.end(),
                  [](const auto& a, const auto& b) { return a->messageId() < b->messageId(); });
        return pending;
    }

    // Everything posted since the last call, oldest first.
    std::vector<std::unique_ptr<CNotification>> takeNotifications() { return testsupport::takeNotifications(*m_model); }

    // The same without the dispatcher's own request bookkeeping and message notices.
    std::vector<std::unique_ptr<CNotification>> takeModelNotifications()
    {
        return withoutBookkeeping(takeNotifications());
    }

    static bool isBookkeeping(const CNotification& notification)
    {
        const int type = notification.type();
        return type == Vivor::cdm::ntMessage || type == Vivor::cdm::ntResponse ||
               type == Vivor::cdm::ntBeginRequest || type == Vivor::cdm::ntEndRequest;
    }

    static std::vector<std::unique_ptr<CNotification>>
    withoutBookkeeping(std::vector<std::unique_ptr<CNotification>> notifications)
    {
        std::vector<std::unique_ptr<CNotification>> result;
        for (auto& notification : notifications) {
            if (!isBookkeeping(*notification))
                result.push_back(std::move(notification));
        }
        return result;
    }

    static void expectNotifications(const std::vector<std::unique_ptr<CNotification>>& seen,
                                    const std::vector<CExpectedNotification>& expected, const std::string& context)
    {
        ASSERT_EQ(seen.size(), expected.size()) << context;
        for (std::size_t i = 0; i < expected.size(); ++i) {
            const CNotification& notification = *seen[i];
            const CExpectedNotification& want = expected[i];
            EXPECT_EQ(notification.type(), want.type) << context << " #" << i;
            EXPECT_EQ(notification.getObjectId(), want.objectId) << context << " #" << i;
            if (*want.uintParam != '\0') {
                EXPECT_EQ(notification.param("uintParam"), want.uintParam) << context << " #" << i;
            }
            if (*want.intParam != '\0') {
                EXPECT_EQ(notification.param("intParam"), want.intParam) << context << " #" << i;
            }
            if (*want.tag != '\0') {
                EXPECT_EQ(notification.param("tag"), want.tag) << context << " #" << i;
            }
            if (want.checkRequester) {
                EXPECT_EQ(notification.requester(), want.requester) << context << " #" << i;
            }
        }
    }

    testsupport::CModelRig m_rig;
    std::unique_ptr<CClientDataModel> m_model;
};

} // namespace tourntest
