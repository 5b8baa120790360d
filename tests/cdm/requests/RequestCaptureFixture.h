#pragma once

// Request methods against a data model without a lobby connection: what a
// method sends waits in the lobby server's list and is taken from there in
// order (taking it ends the pending requests as lost), together with the
// notifications and "ClientDM.Requests" records it caused. A table of rows,
// one per request method, is checked for the message type, every field set
// (and that no other is), the registration for the asking window, the gate
// that holds a second call back, and what a failure does.
//
// Failures are provoked by taking the message id the method will be given:
// a request registered under it first makes the method's registration throw
// qal::base::ELogicError "Request already registered with id=<id>".

#include "base/errors/Exception.h"
#include "cdm/core/ClientDataModel.h"
#include "cdm/core/NotificationTypes.h"
#include "cdm/dispatch/Dispatcher.h"
#include "cdm/stores/MyPlayerStore.h"
#include "cdm/support/ExpectedFields.h"
#include "protocol/fields/FieldDescriptor.h"
#include "protocol/fields/SelfHolder.h"
#include "protocol/fields/ValueHolder.h"
#include "protocol/fields/VecHolder.h"
#include "protocol/messages/Message.h"
#include "protocol/messages/MessageDefinition.h"
#include "protocol/messages/MessageFactory.h"
#include "protocol/serialization/ListElementSerializer.h"
#include "support/LogCapture.h"
#include "support/ModelTestRuntime.h"
#include "support/ModelTestAccess.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace requesttest {

using qal::base::CStringUtf8;
using Vivor::CMessage;
using Vivor::CVHolder;
using Vivor::cdm::CClientDataModel;
using Vivor::cdm::CNotification;

constexpr std::uint32_t kMyPlayerId = 500;

using namespace cdmtest::fields;

// What holds back a second call made while the first is still pending.
enum class EGate {
    None,    // a second call sends again
    Pending, // a second call sends nothing
};

// What a failure to register does.
enum class EFailure {
    Throws,   // the exception reaches the caller
    Logged,   // one warn record, prefix + the exception's message
    NotRegistered, // the method registers nothing: nothing to fail
};

using TCall = std::function<void(CClientDataModel&, void*)>;
using TCheck = std::function<void(const CMessage&)>;

struct RequestRow
{
    const char* name;
    TCall call;
    int type;
    std::vector<FieldValue> fields;
    EGate gate = EGate::None;
    EFailure failure = EFailure::Throws;
    // Logged failures: the record up to the exception's message.
    const char* logPrefix = "";
    TCheck check = nullptr;
};

class RequestCaptureFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        qal::test::CLogCapture::configureAll();
        makeModel();
    }

    void TearDown() override { m_model.reset(); }

    // A fresh model (its stores empty) with the logged-in player kMyPlayerId.
    void makeModel()
    {
        m_model.reset();
        m_model = std::make_unique<CClientDataModel>("", "", "", m_rig.runtime());
        testsupport::CModelTestAccess::stores(*m_model).myPlayer().setPlayerId(kMyPlayerId);
        testsupport::takeNotifications(*m_model);
    }

    CClientDataModel& model() { return *m_model; }

    // Everything the model has handed to the lobby server so far, oldest
    // first; the pending ones end as lost. The notifications this causes are
    // dropped.
    std::vector<std::shared_ptr<CMessage>> takeSent()
    {
        auto sent = m_model->lobbyServer()->dropQueue();
        testsupport::takeNotifications(*m_model);
        return sent;
    }

    // The ntBeginRequest notifications posted since the last call.
    std::vector<std::unique_ptr<CNotification>> takeBegins()
    {
        std::vector<std::unique_ptr<CNotification>> begins;
        for (auto& notification : testsupport::takeNotifications(*m_model)) {
            if (notification->type() == Vivor::cdm::ntBeginRequest)
                begins.push_back(std::move(notification));
        }
        return begins;
    }

    // Registers a request under the message id the next message will get, so
    // that the next registration throws. Returns that id.
    std::uint32_t takeNextMessageId()
    {
        auto blocker = Vivor::CMessageFactory::instance().createInstance(37);
        const std::uint32_t id = blocker->messageId() + 1;
        blocker->setMessageId(id);
        m_model->dispatcher()->registerRequest(m_model->lobbyServer(), blocker, nullptr);
        testsupport::takeNotifications(*m_model);
        return id;
    }

    // The "ClientDM.Requests" records, level first ("WARN " ...).
    std::vector<std::string> requestLog() const
    {
        std::vector<std::string> lines;
        for (const auto& record : qal::test::CLogCapture::records("ClientDM.Requests"))
            lines.push_back(record.level + record.message);
        return lines;
    }

    std::vector<std::string> requestWarnings() const
    {
        std::vector<std::string> lines;
        for (const std::string& line : requestLog()) {
            if (line.rfind("WARN ", 0) == 0)
                lines.push_back(line);
        }
        return lines;
    }

    // Runs every row on a fresh model: the message and its fields, the
    // registration for the window, the gate of a second call, the failure.
    void runRows(const std::vector<RequestRow>& rows)
    {
        for (const RequestRow& row : rows) {
            SCOPED_TRACE(row.name);
            checkSent(row);
            checkGate(row);
            checkFailure(row);
        }
    }

    int m_window = 0;
    testsupport::CModelRig m_rig;
    std::unique_ptr<CClientDataModel> m_model;

private:
    void checkSent(const RequestRow& row)
    {
        makeModel();
        row.call(model(), &m_window);
        const auto begins = takeBegins();
        const auto sent = takeSent();
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0]->typeId(), row.type);
        expectExactly(*sent[0], row.fields, row.name);
        if (row.check)
            row.check(*sent[0]);
        if (row.failure == EFailure::NotRegistered) {
            EXPECT_TRUE(begins.empty()) << "not registered";
        } else {
            ASSERT_EQ(begins.size(), 1u);
            EXPECT_EQ(begins[0]->requester(), &m_window);
            EXPECT_EQ(begins[0]->getIntParamValue(), row.type);
            EXPECT_EQ(begins[0]->getTag(), "lobby");
        }
    }

    void checkGate(const RequestRow& row)
    {
        makeModel();
        row.call(model(), &m_window);
        row.call(model(), &m_window);
        const auto sent = takeSent();
        EXPECT_EQ(sent.size(), row.gate == EGate::Pending ? 1u : 2u) << "second call while the first is pending";
    }

    void checkFailure(const RequestRow& row)
    {
        if (row.failure == EFailure::NotRegistered)
            return;
        makeModel();
        qal::test::CLogCapture::clear();
        const std::uint32_t id = takeNextMessageId();
        const std::string error = "Request already registered with id=" + std::to_string(id);
        if (row.failure == EFailure::Throws) {
            EXPECT_THROW(row.call(model(), &m_window), qal::base::ELogicError);
            EXPECT_TRUE(requestWarnings().empty());
        } else {
            EXPECT_NO_THROW(row.call(model(), &m_window));
            EXPECT_EQ(requestWarnings(), std::vector<std::string>{"WARN " + std::string(row.logPrefix) + error});
        }
        EXPECT_TRUE(takeSent().empty()) << "nothing sent after a failure";
    }
};

} // namespace requesttest
