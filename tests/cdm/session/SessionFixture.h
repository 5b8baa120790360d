#pragma once

// A data model in session with the test lobby server: the connection
// fixture's driven model and fake clock, plus what the session tests look at
// (the types the server received, in order, and the notifications by type),
// and the messages a lobby server answers with.

#include "cdm/connection/ConnectionFixture.h"

#include "cdm/core/NotificationTypes.h"
#include "cdm/stores/LobbyStore.h"
#include "cdm/stores/MyPlayerStore.h"
#include "config/mini/MiniConfig.h"
#include "support/ModelTestAccess.h"

#include <algorithm>

namespace cdmtest {

using Vivor::cdm::test::makeMessage;
using Vivor::cdm::test::setField;

constexpr int kLoginType = 4;
constexpr int kServerErrorText = 46;
constexpr int kAuthorizationStateUpdated = 15;
constexpr const char* kProtocolRefusedText = "Protocol %1 of %2 is outside %3..%4";
constexpr const char* kOperationFailedText = "The operation failed";

// The requests a session starts with, from protocol 370 on, in order.
const std::vector<int> kSessionRequests370 = {42, 729, 300, 443, 446, 358, 680, 474, 814, 815, 99, 742, 290};

class SessionFixture : public ConnectionFixture
{
protected:
    void SetUp() override
    {
        ConnectionFixture::SetUp();
        Vivor::defaultStringBundle().setText("error.server-protocol-inconsistence", kProtocolRefusedText);
        Vivor::defaultStringBundle().setText("error-message.operation-failed", kOperationFailedText);
    }

    // A server announcing the protocol version, living long enough for one test.
    static std::unique_ptr<CTestLobbyServer> makeServer(std::uint32_t protocolVersion = 412)
    {
        CTestLobbyServerOptions options;
        options.protocolVersion = protocolVersion;
        options.lifetime = std::chrono::seconds(30);
        return std::make_unique<CTestLobbyServer>(options);
    }

    // Connects and waits until the server has seen the session's requests
    // (the last one of them, for the protocol the server announces).
    void openSession(CTestLobbyServer& server, int lastRequest = 290)
    {
        makeModel(endpointOf(server));
        ASSERT_TRUE(cycleUntil([&] { return !server.receivedOfType(lastRequest).empty(); }));
    }

    static std::vector<int> receivedTypes(const CTestLobbyServer& server)
    {
        std::vector<int> types;
        for (const auto& item : server.received())
            types.push_back(item.message->typeId());
        return types;
    }

    // The types received after the first count messages.
    static std::vector<int> receivedTypesFrom(const CTestLobbyServer& server, std::size_t count)
    {
        const std::vector<int> all = receivedTypes(server);
        return std::vector<int>(all.begin() + static_cast<std::ptrdiff_t>(std::min(count, all.size())), all.end());
    }

    // Lets the cycles run in real time, without moving the clock, so that
    // whatever is due is delivered both ways.
    void settle() { cycleUntil([] { return false; }, std::chrono::milliseconds(80)); }

    // The server answers every Login with a result of the code naming it, and
    // the text as the player id.
    static void answerLogins(CTestLobbyServer& server, int resultCode, const char* text)
    {
        const std::string playerText = text;
        server.onMessage(kLoginType, [resultCode, playerText](CTestSession& session, const CMessage& login) {
            auto result = Vivor::cdm::test::makeResult(login.messageId(), resultCode);
            setField<qal::base::CStringUtf8>(*result, "text", playerText.c_str());
            session.send(result);
        });
    }

    // "ConfigureClient" without documents, with the server's clock.
    std::shared_ptr<CMessage> makeConfigureClient(const char* serverTime = nullptr)
    {
        auto message = makeMessage(7);
        setField<qal::base::CStringUtf8>(*message, "serverUTCTime",
                                         serverTime != nullptr ? qal::base::CStringUtf8(serverTime)
                                                               : m_rig.clock->utcNow());
        return message;
    }

    std::shared_ptr<CMessage> makeResultFor(std::uint32_t srcMsgId, int resultCode, const char* text = "")
    {
        auto result = Vivor::cdm::test::makeResult(srcMsgId, resultCode);
        setField<qal::base::CStringUtf8>(*result, "text", text);
        return result;
    }

    // Runs a message through the dispatcher as if the lobby server had sent it.
    void deliver(const std::shared_ptr<CMessage>& message)
    {
        m_model->dispatcher()->dispatch(m_model->lobbyServer(), message);
        for (auto& notification : testsupport::takeNotifications(*m_model))
            m_seen.push_back(std::move(notification));
    }

    Vivor::cdm::CLobbyStore& lobbyStore() { return testsupport::CModelTestAccess::stores(*m_model).lobby(); }

    std::vector<std::string> handlerLog() const
    {
        std::vector<std::string> lines;
        for (const auto& record : qal::test::CLogCapture::records("CDM.Handlers"))
            lines.push_back(record.level + " " + record.message);
        return lines;
    }
};

} // namespace cdmtest
