// What the model does with its lobby connection: a received "TableEvent"
// tells the forms whether its table is a fast-fold table, and the application
// may drop the connection, which then comes back by itself.

#include "ConnectionFixture.h"
#include "cdm/stores/TablesStore.h"
#include "protocol/fields/SelfHolder.h"
#include "protocol/records/TableEvent.h"
#include "protocol/records/TableInfoPermanent.h"
#include "support/ModelTestAccess.h"

namespace cdmtest {
namespace {

using Vivor::cdm::ntMessage;

class ModelConnectionTest : public ConnectionFixture
{
protected:
    static std::shared_ptr<CMessage> tableEvent(std::uint32_t tableId)
    {
        auto message = Vivor::cdm::test::makeMessage(26);
        Vivor::CTableEvent event;
        event.tableId = tableId;
        message->getHolder<Vivor::CSelfHolder<Vivor::CTableEvent>>("event")->setValue(event);
        return message;
    }
};

TEST_F(ModelConnectionTest, TableEventCarriesTheFastFoldMarkOfItsTable)
{
    CTestLobbyServer server;
    ASSERT_TRUE(server.isReady());
    makeModel(endpointOf(server));
    Vivor::CTableInfoPermanent fastFold;
    fastFold.tableId = 9;
    fastFold.m_tableFlags |= Vivor::CTableFlagsMixin::kFlagF;
    testsupport::CModelTestAccess::stores(*m_model).tables().setTablePermanent(fastFold);
    Vivor::CTableInfoPermanent plain;
    plain.tableId = 10;
    plain.m_tableFlags &= ~Vivor::CTableFlagsMixin::kFlagF;
    testsupport::CModelTestAccess::stores(*m_model).tables().setTablePermanent(plain);
    ASSERT_TRUE(cycleUntil([&] { return sessionOpen(); }));

    for (const std::uint32_t tableId : {9u, 10u, 11u})
        server.send(tableEvent(tableId));
    ASSERT_TRUE(cycleUntil([&] { return countMessages(26) == 3; }));

    std::vector<std::pair<std::uint32_t, std::string>> marks;
    for (const CNotification* notification : seenOfType(ntMessage)) {
        if (notification->reply()->typeId() != 26)
            continue;
        const auto& event = notification->reply()->getHolder<Vivor::CSelfHolder<Vivor::CTableEvent>>("event")->value();
        marks.emplace_back(event.tableId, notification->param("isFastFoldTable").c_str());
    }
    EXPECT_EQ(marks, (std::vector<std::pair<std::uint32_t, std::string>>{{9, "1"}, {10, "0"}, {11, "0"}}))
        << "a table the store does not know counts as not fast-fold";
}

TEST_F(ModelConnectionTest, DroppedConnectionIsLostAndComesBack)
{
    CTestLobbyServer server;
    ASSERT_TRUE(server.isReady());
    makeModel(endpointOf(server));
    m_model->dropConnection();
    EXPECT_TRUE(seenOfType(Vivor::cdm::ntDisconnected).empty()) << "nothing to drop before a connection";

    ASSERT_TRUE(cycleUntil([&] { return sessionOpen(); }));
    m_model->dropConnection();
    cycle();
    EXPECT_EQ(seenOfType(Vivor::cdm::ntDisconnected).size(), 1u);
    EXPECT_FALSE(m_model->lobbyServer()->isConnected());

    // A loss the client made itself gives no quick-retry credit: the next
    // attempt follows the reconnect interval.
    runFor(kReconnectSecs - 1);
    EXPECT_EQ(server.sessionCount(), 1);
    runFor(1.5);
    ASSERT_TRUE(cycleUntil([&] { return server.sessionCount() == 2 && m_model->lobbyServer()->isConnected(); }));
}

} // namespace
} // namespace cdmtest
