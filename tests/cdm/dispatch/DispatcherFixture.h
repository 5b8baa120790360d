#pragma once

// A data model driven by the test (no worker thread, no endpoint) with a
// fake clock and scripted draws, for exercising its dispatcher directly.

#include "cdm/core/ClientDataModel.h"
#include "cdm/core/NotificationTypes.h"
#include "cdm/dispatch/ClientMadeReply.h"
#include "cdm/dispatch/Dispatcher.h"
#include "game/text/StringBundle.h"
#include "protocol/fields/ValueHolder.h"
#include "protocol/messages/Message.h"
#include "protocol/messages/MessageFactory.h"
#include "support/LogCapture.h"
#include "support/ModelTestRuntime.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace cdmtest {

using Vivor::CMessage;
using Vivor::CMessageFactory;
using Vivor::CVHolder;
using Vivor::cdm::CClientDataModel;
using Vivor::cdm::CDispatcher;
using Vivor::cdm::CNotification;
using Vivor::cdm::CServerRef;
using testsupport::drawFor;
using testsupport::takeNotifications;
using testsupport::typesOf;

using TNotifications = std::vector<std::unique_ptr<CNotification>>;

constexpr const char* kTimeoutText = "The request has expired";
constexpr const char* kLostText = "The connection was lost";

inline std::shared_ptr<CMessage> makeMessage(int type)
{
    return CMessageFactory::instance().createInstance(type);
}

inline void setUInt(CMessage& message, const char* name, unsigned int value)
{
    message.getHolder<CVHolder<unsigned int>>(name)->setValue(value);
}

inline std::shared_ptr<CMessage> makeResult(std::uint32_t srcMsgId, int code)
{
    auto result = makeMessage(1);
    setUInt(*result, "srcMsgId", srcMsgId);
    result->getHolder<CVHolder<int>>("resultCode")->setValue(code);
    return result;
}

inline int intField(const CMessage& message, const char* name)
{
    return message.getHolder<CVHolder<int>>(name)->value();
}

inline std::string textField(const CMessage& message, const char* name)
{
    return message.getHolder<CVHolder<qal::base::CStringUtf8>>(name)->value().c_str();
}

class DispatcherFixture : public ::testing::Test
{
protected:
    // The request time-out the fixture draws.
    static constexpr int kTimeoutSecs = 70;
    static constexpr int kPingSecs = 30;

    void SetUp() override
    {
        qal::test::CLogCapture::configureAll();
        Vivor::defaultStringBundle().setText(Vivor::cdm::kRequestTimeoutTextKey, kTimeoutText);
        Vivor::defaultStringBundle().setText(Vivor::cdm::kConnectionLostTextKey, kLostText);
        m_rig.random->push(drawFor(65, 75, kTimeoutSecs));
        m_rig.random->push(drawFor(kPingSecs, 1.25 * kPingSecs, kPingSecs));
        m_model = std::make_unique<CClientDataModel>("", "", "", m_rig.runtime());
        m_rig.random->push(drawFor(65, 75, kTimeoutSecs));
        m_dispatcher = std::make_unique<CDispatcher>(*m_model);
        takeNotifications(*m_model);
    }

    void TearDown() override { m_dispatcher->clear(); }

    // A dispatcher of its own on the model, without the model's handler table,
    // for the dispatcher's own behaviour; it posts to the model's queue and
    // calls the model like the model's own dispatcher.
    CDispatcher& dispatcher() { return *m_dispatcher; }
    // The model's dispatcher, which the model's pending-request queries ask.
    CDispatcher& modelDispatcher() { return *m_model->dispatcher(); }
    bool pending(int type)
    {
        double age = 0;
        return dispatcher().isRequestPending(type, age);
    }
    const CServerRef& lobby() { return m_model->lobbyServer(); }
    TNotifications notifications() { return takeNotifications(*m_model); }

    // A request of the type registered for the lobby server with the requester.
    std::shared_ptr<CMessage> registered(int type, void* requester = nullptr)
    {
        auto request = makeMessage(type);
        dispatcher().registerRequest(lobby(), request, requester);
        return request;
    }

    std::vector<std::string> dispatcherLog() { return qal::test::CLogCapture::messages("ClientDM.Dispatcher"); }

    testsupport::CModelRig m_rig;
    std::unique_ptr<CClientDataModel> m_model;
    std::unique_ptr<CDispatcher> m_dispatcher;
};

} // namespace cdmtest
