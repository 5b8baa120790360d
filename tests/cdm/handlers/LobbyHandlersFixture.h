#pragma once

// A data model driven by the test (no worker thread, no connection) for the
// lobby message handlers: server messages go straight to the dispatcher as the
// worker hands them over, and the notifications they post are collected in
// order, without the request bookkeeping.

#include "cdm/core/ClientDataModel.h"
#include "cdm/core/Notification.h"
#include "cdm/core/NotificationTypes.h"
#include "cdm/dispatch/Dispatcher.h"
#include "cdm/stores/MyPlayerStore.h"
#include "protocol/fields/SelfHolder.h"
#include "protocol/fields/ValueHolder.h"
#include "protocol/fields/VecHolder.h"
#include "protocol/messages/Message.h"
#include "protocol/messages/MessageFactory.h"
#include "protocol/serialization/ListElementSerializer.h"
#include "protocol/serialization/Serializer.h"
#include "support/LogCapture.h"
#include "support/ModelTestRuntime.h"
#include "support/ModelTestAccess.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace lobbyhandlerstest {

using qal::base::CStringUtf8;
using Vivor::CMessage;
using Vivor::cdm::CClientDataModel;
using Vivor::cdm::CNotification;
using TNotifications = std::vector<std::unique_ptr<CNotification>>;

constexpr std::uint32_t kMyPlayerId = 1001;

inline std::shared_ptr<CMessage> makeMessage(int type)
{
    return Vivor::CMessageFactory::instance().createInstance(type);
}

template <typename T>
void setField(CMessage& message, const char* name, T value)
{
    message.getHolder<Vivor::CVHolder<T>>(name)->setValue(std::move(value));
}

// Appends records to a list field of records.
template <typename R>
void addRecords(CMessage& message, const char* name, const std::vector<R>& records)
{
    auto* holder = message.getHolder<Vivor::CVecHolder<R, Vivor::CSerializer<Vivor::ISerializable>>>(name);
    for (const R& record : records)
        holder->addValue(record);
}

template <typename T, typename S>
void addValues(CMessage& message, const char* name, const std::vector<T>& values)
{
    auto* holder = message.getHolder<Vivor::CVecHolder<T, S>>(name);
    for (const T& value : values)
        holder->addValue(value);
}

class LobbyHandlersFixture : public ::testing::Test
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

    // A message from the lobby server, handled as the worker handles it.
    void deliver(const std::shared_ptr<CMessage>& message)
    {
        m_model->dispatcher()->dispatch(m_model->lobbyServer(), message);
    }

    // Notifications since the last call, oldest first, leaving out ntMessage
    // and the request bookkeeping unless asked for.
    TNotifications take(bool withRequests = false)
    {
        TNotifications result;
        for (auto& item : testsupport::takeNotifications(*m_model)) {
            const int type = item->type();
            if (type == Vivor::cdm::ntMessage)
                continue;
            if (!withRequests && (type == Vivor::cdm::ntBeginRequest || type == Vivor::cdm::ntResponse ||
                                  type == Vivor::cdm::ntEndRequest))
                continue;
            result.push_back(std::move(item));
        }
        return result;
    }

    static std::vector<int> types(const TNotifications& list) { return testsupport::typesOf(list); }

    // The error records of the handlers' logger.
    static std::vector<std::string> handlerErrors()
    {
        std::vector<std::string> result;
        for (const auto& record : qal::test::CLogCapture::records("CDM.Handlers")) {
            if (record.level == "ERROR")
                result.push_back(record.message);
        }
        return result;
    }

    testsupport::CModelRig m_rig;
    std::unique_ptr<CClientDataModel> m_model;
};

} // namespace lobbyhandlerstest
