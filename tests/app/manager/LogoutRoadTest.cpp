// The whole road of a logout against the test lobby server: the player logs
// in, a table window is open, the lobby runs its event loop; the logout
// closes the table window, sends Logout with the lobby as requester, and the
// answer reaches the lobby, which ends its loop with -777 as the clubs main
// lobby does, so that the start-up routine goes back to its initial screen.

#include "app/manager/TableWindowNames.h"
#include "app/support/AppFixture.h"
#include "app/support/FakeForms.h"
#include "cdm/core/Notification.h"
#include "cdm/stores/LobbyStore.h"
#include "cdm/support/TestLobbyServer.h"
#include "config/common/VivorConfiguration.h"
#include "protocol/messages/Message.h"

#include <QEventLoop>
#include <QTimer>

#include <gtest/gtest.h>

#include <chrono>

namespace logoutroadtest {
namespace {

using namespace std::chrono_literals;
using appfixture::CStringUtf8;
using fakeforms::Journal;
using Vivor::cdm::test::CTestLobbyServer;
using Vivor::cdm::test::CTestLobbyServerOptions;
using Vivor::cdm::test::CTestSession;

constexpr int kLoginType = 4;
constexpr int kLogoutType = 5;
constexpr int kLogoutResult = -777;

// A lobby that ends its loop with -777 once the answer to its Logout came.
class CLoopLobby : public fakeforms::CFakeDialog
{
public:
    CLoopLobby(Vivor::main::FormModel model, Vivor::main::FormPump pump, QEventLoop* loop, Journal* journal)
        : CFakeDialog(model, pump, nullptr, "/fake_lobby", "lobby", journal), m_loop(loop)
    {
    }

    void handleNotification(const Vivor::cdm::CNotification* notification) override
    {
        const auto& request = notification->request();
        if (notification->type() == Vivor::cdm::ntResponse && request && request->typeId() == kLogoutType &&
            notification->requester() == static_cast<Vivor::cc::IQueuedNotificationSink*>(this))
            m_loop->exit(kLogoutResult);
        CFakeDialog::handleNotification(notification);
    }

private:
    QEventLoop* m_loop;
};

class LogoutRoadTest : public appfixture::CAppFixture
{
protected:
    bool startsManager() const override { return false; }

    void SetUp() override
    {
        m_switches.set(&Vivor::common::CVivorConfiguration::m_enableSimpleSocket, true);
        CTestLobbyServerOptions options;
        options.lifetime = 60s;
        m_server = std::make_unique<CTestLobbyServer>(options);
        ASSERT_TRUE(m_server->isReady());
        m_server->onMessage(kLoginType, [](CTestSession& session, const Vivor::CMessage& login) {
            auto result = Vivor::cdm::test::makeResult(login.messageId(), 2);
            Vivor::cdm::test::setField<CStringUtf8>(*result, "text", "5150");
            session.send(result);
        });
        m_server->onMessage(kLogoutType, [](CTestSession& session, const Vivor::CMessage& logout) {
            session.send(Vivor::cdm::test::makeResult(logout.messageId(), 0));
        });

        appfixture::CAppFixture::SetUp();
        appfixture::writeFile(bundleContent() + "Client.ini",
                              QStringLiteral("[Connection]\nLobbyAddress=127.0.0.1\nLobbyClientPort=%1\n"
                                             "EnableWebSockets=false\n")
                                  .arg(m_server->port())
                                  .toUtf8());
        ASSERT_TRUE(m_manager->startApp(true, true));
        m_started = true;
        fakeforms::registerFakeForms(m_journal);
        fakeforms::registerTableOpeningForms(m_journal);
    }

    void TearDown() override
    {
        appfixture::CAppFixture::TearDown();
        m_server.reset();
    }

    appfixture::CConfigurationSwitches m_switches;
    std::unique_ptr<CTestLobbyServer> m_server;
    Journal m_journal;
};

TEST_F(LogoutRoadTest, LogoutEndsTheLobbyLoopWithTheRestartResult)
{
    m_manager->login("demo", "secret", "", '_', nullptr);
    ASSERT_TRUE(CTestLobbyServer::waitUntil([&] { return model()->lobbyStore().isLoggedIn(); }, 10s));

    QEventLoop loop;
    auto* lobby = new CLoopLobby(model(), pump(), &loop, &m_journal);
    ASSERT_TRUE(lobby->open());
    m_manager->setMainDialog(lobby);
    Vivor::CTableInfoPermanent table;
    table.tableId = 77;
    auto* window = dynamic_cast<fakeforms::CFakeTableWindow*>(
        m_manager->createTableWindow(table, 0, false, 255, nullptr, nullptr, 0));
    ASSERT_NE(window, nullptr);
    window->tableData().seatIndex = 3;

    pump()->resume();
    // Asked without a question, as the session limit does.
    QTimer::singleShot(0, [this] { m_manager->performLogout(nullptr, false); });
    QTimer::singleShot(10000, &loop, [&loop] { loop.exit(1); });
    const int result = loop.exec();
    pump()->pause();

    EXPECT_EQ(result, kLogoutResult);
    EXPECT_EQ(m_server->receivedOfType(kLogoutType).size(), 1U);
    EXPECT_EQ(m_manager->findVivorDialog(Vivor::cc::makeTableWindowName(false, 77, false, 0), false), nullptr);
    EXPECT_TRUE(model()->lobbyStore().loginName().empty());

    m_manager->setMainDialog(nullptr);
    lobby->dialogForm()->closeForm(0);
    appfixture::drainEvents();
}

} // namespace
} // namespace logoutroadtest
