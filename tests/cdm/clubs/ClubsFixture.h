#pragma once

// A data model without a lobby connection, driven by the test: requests are
// registered with its dispatcher and wait in the lobby server's queue (read
// back as the dispatcher's copies, which are the messages that will go out),
// messages and replies are handed straight to its dispatcher as if they had
// come in, and the notifications are collected in the order they were posted.

#include "cdm/core/ClientDataModel.h"
#include "cdm/core/NotificationTypes.h"
#include "cdm/dispatch/Dispatcher.h"
#include "cdm/stores/ClubsStore.h"
#include "cdm/stores/MyPlayerStore.h"
#include "cdm/stores/ReferralsStore.h"
#include "cdm/stores/UnionsStore.h"
#include "cdm/support/TestLobbyMessages.h"
#include "protocol/fields/FieldDescriptor.h"
#include "protocol/fields/SelfHolder.h"
#include "protocol/fields/ValueHolder.h"
#include "protocol/fields/VecHolder.h"
#include "protocol/messages/Message.h"
#include "protocol/messages/MessageDefinition.h"
#include "protocol/serialization/Serializer.h"
#include "support/LogCapture.h"
#include "support/ModelTestRuntime.h"
#include "support/RequestFields.h"
#include "support/ModelTestAccess.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace clubstest {

using qal::base::CStringUtf8;
using Vivor::CMessage;
using Vivor::CVHolder;
using Vivor::cdm::CClientDataModel;
using Vivor::cdm::CClubsStore;
using Vivor::cdm::CNotification;
using Vivor::cdm::CReferralsStore;
using Vivor::cdm::CUnionsStore;
using Vivor::cdm::test::makeMessage;

constexpr std::uint32_t kMyPlayerId = 700;

template <typename T>
void setField(CMessage& message, const char* name, T value)
{
    message.getHolder<CVHolder<T>>(name)->setValue(std::move(value));
}

template <typename T>
T field(const CMessage& message, const char* name)
{
    return message.getHolder<CVHolder<T>>(name)->value();
}

template <typename R>
void addRecords(CMessage& message, const char* name, const std::vector<R>& values)
{
    auto* holder = message.getHolder<Vivor::CVecHolder<R, Vivor::CSerializer<Vivor::ISerializable>>>(name);
    for (const R& value : values)
        holder->addValue(value);
}

template <typename R>
const R& record(const CMessage& message, const char* name)
{
    return message.getHolder<Vivor::CSelfHolder<R>>(name)->value();
}

// What a test expects of one posted notification: its type, and its
// "objectId" when it names one (0 when it names none).
struct CExpectedNotification
{
    int type;
    std::uint32_t objectId = 0;
};

// One field a request writes, with its value.
enum class EKind { U32, I32, I64, Bool, Text, U32List };

struct CFieldValue
{
    const char* name;
    EKind kind;
    long long number = 0;
    const char* text = "";
    std::vector<unsigned int> list = {};
};

inline CFieldValue u32(const char* name, long long value) { return {name, EKind::U32, value}; }
inline CFieldValue i32(const char* name, long long value) { return {name, EKind::I32, value}; }
inline CFieldValue i64(const char* name, long long value) { return {name, EKind::I64, value}; }
inline CFieldValue flag(const char* name, bool value) { return {name, EKind::Bool, value ? 1 : 0}; }
inline CFieldValue text(const char* name, const char* value) { return {name, EKind::Text, 0, value}; }
inline CFieldValue u32s(const char* name, std::vector<unsigned int> values)
{
    return {name, EKind::U32List, 0, "", std::move(values)};
}

// What holds a request back.
enum class EGate {
    // Nothing: a second call sends a second message.
    None,
    // Any request of the type pending: a second call sends nothing.
    AnyPending,
    // A request of the type for the same club pending and young: a second
    // call sends nothing.
    SameClubPending,
    // Nothing at all is registered or queued in the row's situation (no
    // connection, a union the store does not hold).
    SendsNothing
};

// One request method: how it is called, the message it builds with its
// field values, and its gate. Every field of the message must be written.
struct CRequestRow
{
    const char* name;
    std::function<void(CClientDataModel&, void*)> call;
    int type;
    std::vector<CFieldValue> fields;
    EGate gate = EGate::None;
    // Checks of record fields, which the field list does not cover.
    std::function<void(const CMessage&)> recordCheck = nullptr;
};

inline void expectFieldValue(const CMessage& message, const CFieldValue& value, const std::string& context)
{
    const std::string where = context + "." + value.name;
    ASSERT_TRUE(message.hasField(value.name)) << where;
    switch (value.kind) {
    case EKind::U32:
        EXPECT_EQ(message.getHolder<CVHolder<unsigned int>>(value.name)->value(), value.number) << where;
        break;
    case EKind::I32:
        EXPECT_EQ(message.getHolder<CVHolder<int>>(value.name)->value(), value.number) << where;
        break;
    case EKind::I64:
        EXPECT_EQ(message.getHolder<CVHolder<long long>>(value.name)->value(), value.number) << where;
        break;
    case EKind::Bool:
        EXPECT_EQ(message.getHolder<CVHolder<bool>>(value.name)->value(), value.number != 0) << where;
        break;
    case EKind::Text:
        EXPECT_EQ(message.getHolder<CVHolder<CStringUtf8>>(value.name)->value(), value.text) << where;
        break;
    case EKind::U32List:
        EXPECT_EQ(message.getHolder<Vivor::cdm::CU32ListHolder>(value.name)->values(), value.list) << where;
        break;
    }
}

class ClubsFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        qal::test::CLogCapture::configureAll();
        m_model = std::make_unique<CClientDataModel>("", "", "", m_rig.runtime());
        testsupport::CModelTestAccess::stores(*m_model).myPlayer().setPlayerId(kMyPlayerId);
        take();
    }

    void TearDown() override { m_model.reset(); }

    CClientDataModel& model() { return *m_model; }
    CClubsStore& clubs() { return testsupport::CModelTestAccess::stores(*m_model).clubs(); }
    CUnionsStore& unions() { return testsupport::CModelTestAccess::stores(*m_model).unions(); }
    CReferralsStore& referrals() { return testsupport::CModelTestAccess::stores(*m_model).referrals(); }

    // As if the message had come in from the lobby server.
    void receive(const std::shared_ptr<CMessage>& message)
    {
        m_model->dispatcher()->dispatch(m_model->lobbyServer(), message);
    }

    // The reply to the request, with its "srcMsgId" pointing at it.
    void reply(const CMessage& request, const std::shared_ptr<CMessage>& answer)
    {
        setField<unsigned int>(*answer, "srcMsgId", request.messageId());
        receive(answer);
    }

    // The registered requests of the type, oldest first.
    std::vector<std::shared_ptr<CMessage>> pending(int type)
    {
        std::vector<std::shared_ptr<CMessage>> list;
        m_model->getPendingRequests(type, list);
        std::sort(list.begin(), list.end(),
                  [](const auto& a, const auto& b) { return a->messageId() < b->messageId(); });
        return list;
    }

    // The newest registered request of the type; null when none.
    std::shared_ptr<CMessage> lastPending(int type)
    {
        const auto list = pending(type);
        return list.empty() ? nullptr : list.back();
    }

    // Everything posted since the last call, oldest first.
    std::vector<std::unique_ptr<CNotification>> take() { return testsupport::takeNotifications(*m_model); }

    // The same without the dispatcher's request bookkeeping and message notices.
    std::vector<std::unique_ptr<CNotification>> takeModelNotifications()
    {
        std::vector<std::unique_ptr<CNotification>> result;
        for (auto& notification : take()) {
            const int type = notification->type();
            if (type == Vivor::cdm::ntMessage || type == Vivor::cdm::ntResponse ||
                type == Vivor::cdm::ntBeginRequest || type == Vivor::cdm::ntEndRequest)
                continue;
            result.push_back(std::move(notification));
        }
        return result;
    }

    // The notifications posted since the last take, in order, against the expected ones.
    void expectPosted(const std::vector<CExpectedNotification>& expected, const std::string& context)
    {
        const auto seen = takeModelNotifications();
        ASSERT_EQ(seen.size(), expected.size()) << context << ": " << describe(seen);
        for (std::size_t i = 0; i < expected.size(); ++i) {
            EXPECT_EQ(seen[i]->type(), expected[i].type) << context << " #" << i;
            EXPECT_EQ(seen[i]->getObjectId(), expected[i].objectId) << context << " #" << i;
        }
    }

    static std::string describe(const std::vector<std::unique_ptr<CNotification>>& notifications)
    {
        std::string text;
        for (const auto& notification : notifications)
            text += std::to_string(notification->type()) + "(" + std::to_string(notification->getObjectId()) + ") ";
        return text;
    }

    // Runs each row: the message is registered for the requester (one
    // ntBeginRequest) and waits in the lobby server's queue, every field of
    // it is written with the row's values, a second call meets the row's
    // gate, and nothing is logged to "ClientDM.Requests" (none catches).
    void runRequestRows(const std::vector<CRequestRow>& rows, void* requester)
    {
        for (const CRequestRow& row : rows) {
            const std::size_t before = pending(row.type).size();
            row.call(*m_model, requester);
            const auto notifications = take();
            if (row.gate == EGate::SendsNothing) {
                EXPECT_EQ(pending(row.type).size(), before) << row.name;
                EXPECT_TRUE(notifications.empty()) << row.name << ": " << describe(notifications);
                continue;
            }
            ASSERT_EQ(notifications.size(), 1u) << row.name << ": " << describe(notifications);
            EXPECT_EQ(notifications[0]->type(), Vivor::cdm::ntBeginRequest) << row.name;
            EXPECT_EQ(notifications[0]->requester(), requester) << row.name;
            ASSERT_EQ(pending(row.type).size(), before + 1) << row.name;

            const auto message = lastPending(row.type);
            EXPECT_TRUE(m_model->lobbyServer()->isWaitingToSend(message->messageId())) << row.name;
            for (const CFieldValue& value : row.fields)
                expectFieldValue(*message, value, row.name);
            if (row.recordCheck)
                row.recordCheck(*message);
            const auto& definition = message->definition();
            for (std::size_t i = 0; i < definition.fieldCount(); ++i) {
                EXPECT_TRUE(message->holderAt(i).isSet())
                    << row.name << "." << definition.field(i).name() << " is not written";
            }

            row.call(*m_model, requester);
            const std::size_t expected = row.gate == EGate::None ? before + 2 : before + 1;
            EXPECT_EQ(pending(row.type).size(), expected) << row.name << ": the second call";
            take();
        }
        EXPECT_TRUE(qal::test::CLogCapture::records("ClientDM.Requests").empty());
    }

    testsupport::CModelRig m_rig;
    std::unique_ptr<CClientDataModel> m_model;
};

} // namespace clubstest
