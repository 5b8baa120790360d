// Chat lines, fast messages and emoji at a table and in the lobby, the table
// owner's create, update and delete requests, the player-tables searches and
// their lookups, and the other requests of the same block.

#include "RequestCaptureFixture.h"

#include "cdm/stores/PlayerTablesLookups.h"
#include "protocol/records/ChatMessageInfo.h"
#include "protocol/records/TableInfo.h"
#include "support/ModelTestAccess.h"

namespace requesttest {
namespace {

using Vivor::CChatMessageInfo;
using Vivor::CTableInfo;

constexpr std::uint32_t kChatPermission = 91;

CTableInfo tableRecord(std::uint32_t tableId, std::uint32_t clubId)
{
    CTableInfo table;
    table.tableId = tableId;
    table.club = clubId;
    return table;
}

// The one chat record a request carries: built fresh, with only the message
// type, the text and the colour set.
TCheck chatRecordIs(int messageType, const char* message, const char* colour)
{
    return [=](const CMessage& sent) {
        const auto& records =
            sent.getHolder<Vivor::CVecHolder<CChatMessageInfo, Vivor::CSerializer<Vivor::ISerializable>>>("chatMessage")
                ->values();
        ASSERT_EQ(records.size(), 1u);
        CChatMessageInfo expected;
        expected.messageType = static_cast<std::int8_t>(messageType);
        expected.message = message;
        expected.mColor = colour;
        EXPECT_EQ(records[0], expected);
        EXPECT_EQ(records[0].level, 0);
        EXPECT_EQ(records[0].authorId, 0u);
        EXPECT_EQ(records[0].creationTime, "");
    };
}

TCheck tableRecordIs(const char* field, std::uint32_t tableId, std::uint32_t clubId)
{
    return [=](const CMessage& sent) {
        const CTableInfo& table = sent.getHolder<Vivor::CSelfHolder<CTableInfo>>(field)->value();
        EXPECT_EQ(table.tableId, tableId);
        EXPECT_EQ(table.club, clubId);
    };
}

std::vector<FieldValue> emptyMixedGameLists(bool withAntes)
{
    std::vector<FieldValue> lists = {u32s("mixedGameGameTypes", {}), u32s("mixedGamePotTypes", {}),
                                     i64s("mixedGameLowBets", {})};
    if (withAntes)
        lists.push_back(doubles("mixedGameAntesInBB", {}));
    return lists;
}

std::vector<FieldValue> joined(std::vector<FieldValue> first, const std::vector<FieldValue>& second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

class ChatAndLookupRequestsTest : public RequestCaptureFixture
{
};

TEST_F(ChatAndLookupRequestsTest, EachRequestSendsItsFields)
{
    const CTableInfo clubTable = tableRecord(70, 12);
    const CTableInfo ownTable = tableRecord(71, 0);
    const std::vector<FieldValue> mixedLists = {u32s("mixedGameGameTypes", {'H', 'O'}),
                                                u32s("mixedGamePotTypes", {2, 3}),
                                                i64s("mixedGameLowBets", {100, 5000000000LL})};
    runRows({
        {"PostTableChat", [](CClientDataModel& m, void* r) { m.requestPostTableChat(31, 2, "hello", "#ff0000", r); }, 0,
         {u32("tableId", 31), flag("history", false), record("chatMessage"), u32("playerEntryIdx", 2)}, EGate::None,
         EFailure::Logged, "CClientDataModel::requestPostTableChat( 31 ): ", chatRecordIs(1, "hello", "#ff0000")},
        {"PostFastMessage", [](CClientDataModel& m, void* r) { m.requestPostFastMessage(31, 2, 7, r); }, 0,
         {u32("tableId", 31), flag("history", false), record("chatMessage"), u32("playerEntryIdx", 2)}, EGate::None,
         EFailure::Logged, "CClientDataModel::requestPostFastMessage( 31 ): ", chatRecordIs(28, "7", "")},
        {"PostSeatEmoji", [](CClientDataModel& m, void* r) { m.requestPostSeatEmoji(4000000000u, 0, 12, r); }, 0,
         {u32("tableId", 4000000000u), flag("history", false), record("chatMessage"), u32("playerEntryIdx", 0)},
         EGate::None, EFailure::Logged, "CClientDataModel::requestPostSeatEmoji( 4000000000 ): ",
         chatRecordIs(29, "12", "")},
        {"PostLobbyChat",
         [](CClientDataModel& m, void* r) {
             testsupport::CModelTestAccess::stores(m).myPlayer().setPermissions({kChatPermission});
             m.requestPostLobbyChat("hi all", "blue", r);
         },
         0, {u32("tableId", 0), flag("history", false), record("chatMessage"), u32("playerEntryIdx", 0)}, EGate::None,
         EFailure::Throws, "", chatRecordIs(1, "hi all", "blue")},
        {"TableBroadcastChat", [](CClientDataModel& m, void* r) { m.requestTableBroadcastChat("to all", r); }, 194,
         {record("chatMessage")}, EGate::None, EFailure::Throws, "", chatRecordIs(1, "to all", "")},
        {"CreateClubTable", [&](CClientDataModel& m, void* r) { m.requestCreateTable(clubTable, "pw", r); }, 505,
         joined({record("info"), text("password", "pw"), u32("clubId", 12), u32("creatorPlayerId", kMyPlayerId)},
                emptyMixedGameLists(true)),
         EGate::None, EFailure::Throws, "", tableRecordIs("info", 70, 12)},
        {"CreateTable", [&](CClientDataModel& m, void* r) { m.requestCreateTable(ownTable, "", r); }, 18,
         joined({record("info"), text("password", "")}, emptyMixedGameLists(true)), EGate::None, EFailure::Throws, "",
         tableRecordIs("info", 71, 0)},
        {"CreateMixedGameClubTable",
         [&](CClientDataModel& m, void* r) {
             m.requestCreateTable(clubTable, "pw", {'H', 'O'}, {2, 3}, {100, 5000000000LL}, {0.5, 1.25}, r);
         },
         505,
         joined({record("info"), text("password", "pw"), u32("clubId", 12), u32("creatorPlayerId", kMyPlayerId),
                 doubles("mixedGameAntesInBB", {0.5, 1.25})},
                mixedLists),
         EGate::None, EFailure::Throws, "", tableRecordIs("info", 70, 12)},
        {"UpdateTable", [&](CClientDataModel& m, void* r) { m.requestUpdateTable(clubTable, r); }, 663,
         joined({record("table"), text("password", "")}, emptyMixedGameLists(false)), EGate::None, EFailure::Throws,
         "", tableRecordIs("table", 70, 12)},
        // The antes have no field in UpdateTable, and the password stays unset.
        {"UpdateMixedGameTable",
         [&](CClientDataModel& m, void* r) {
             m.requestUpdateTable(clubTable, {'H', 'O'}, {2, 3}, {100, 5000000000LL}, {0.5, 1.25}, r);
         },
         663, joined({record("table")}, mixedLists), EGate::None, EFailure::Throws, "",
         tableRecordIs("table", 70, 12)},
        {"DeleteTable", [](CClientDataModel& m, void* r) { m.requestDeleteTable(70, r); }, 464, {u32("tableId", 70)}},
        {"PlayerTablesByPlayerId", [](CClientDataModel& m, void* r) { m.requestPlayerTablesByPlayerId(900, r); }, 170,
         {u32("playerId", 900), flag("synchronous", true)}},
        {"PlayerTablesByNick", [](CClientDataModel& m, void* r) { m.requestPlayerTablesByNick("bob", r); }, 157,
         {text("nick", "bob"), flag("synchronous", false)}},
        {"GameReport", [](CClientDataModel& m, void* r) { m.requestGameReport(5555, r); }, 43, {u32("gameId", 5555)}},
        {"SetPersonalGroupActivity", [](CClientDataModel& m, void* r) { m.requestSetPersonalGroupActivity("grp", r); },
         452, {text("name", "grp")}},
        {"DeleteUser", [](CClientDataModel& m, void* r) { m.requestDeleteUser(r); }, 465,
         {u32("playerId", kMyPlayerId)}},
    });
}

// Four lobby posts within 8 seconds close the lobby chat for 15 minutes after
// the fourth; without permission 91 it is closed. A refused post leaves no
// trace, and a post that failed does not count.
TEST_F(ChatAndLookupRequestsTest, LobbyChatGate)
{
    struct Step
    {
        double atSecs;      // since the first post
        bool failToRegister;
        bool sent;
    };
    const auto run = [&](const std::vector<Step>& steps, const char* name) {
        SCOPED_TRACE(name);
        makeModel();
        testsupport::CModelTestAccess::stores(model()).myPlayer().setPermissions({kChatPermission});
        qal::test::CLogCapture::clear();
        const double start = m_rig.clock->elapsed();
        for (std::size_t i = 0; i < steps.size(); ++i) {
            SCOPED_TRACE(i);
            const Step& step = steps[i];
            m_rig.clock->advance(start + step.atSecs - m_rig.clock->elapsed());
            if (step.failToRegister) {
                takeNextMessageId();
                EXPECT_THROW(model().requestPostLobbyChat("x", "", &m_window), qal::base::ELogicError);
            } else {
                model().requestPostLobbyChat("x", "", &m_window);
            }
            const auto begins = takeBegins();
            EXPECT_EQ(takeSent().size(), step.sent ? 1u : 0u);
            EXPECT_EQ(begins.size(), step.sent ? 1u : 0u);
        }
        EXPECT_TRUE(requestLog().empty());
    };

    run({{0, false, true}, {2, false, true}, {4, false, true}, {8, false, true}, {8.5, false, false},
         {100, false, false}, {907, false, false}, {907.5, false, true}},
        "four posts within 8 seconds");
    run({{0, false, true}, {3, false, true}, {6, false, true}, {9, false, true}, {9.1, false, true}},
        "four posts over more than 8 seconds");
    run({{0, false, true}, {1, false, true}, {2, false, true}, {3, true, false}, {4, false, true}, {5, false, false}},
        "a failed post does not count");

    makeModel();
    testsupport::CModelTestAccess::stores(model()).myPlayer().setPermissions({kChatPermission - 1, kChatPermission + 1});
    model().requestPostLobbyChat("no permission", "", &m_window);
    EXPECT_TRUE(takeBegins().empty());
    EXPECT_TRUE(takeSent().empty());
}

// A clock whose next wall-clock read runs a probe first: the dispatcher reads
// it while it registers a request, which lets a test deliver an answer at
// that moment, as a fast server would while the request is being sent.
class CProbeClock : public testsupport::CFakeModelClock
{
public:
    std::int64_t wallMicros() const override
    {
        if (m_probe) {
            const std::function<void()> probe = std::move(m_probe);
            m_probe = nullptr;
            probe();
        }
        return CFakeModelClock::wallMicros();
    }

    mutable std::function<void()> m_probe;
};

std::shared_ptr<CMessage> playerTablesAnswer(std::uint32_t requestId, std::uint32_t playerId, std::uint32_t tableId)
{
    auto answer = Vivor::CMessageFactory::instance().createInstance(134);
    answer->getHolder<CVHolder<unsigned int>>("srcMsgId")->setValue(requestId);
    answer->getHolder<CVHolder<unsigned int>>("playerId")->setValue(playerId);
    answer->getHolder<Vivor::CVecHolder<CTableInfo, Vivor::CSerializer<Vivor::ISerializable>>>("tables")->addValue(
        tableRecord(tableId, 0));
    answer->getHolder<Vivor::CVecHolder<unsigned int, Vivor::CListSpecificSerializer<unsigned int>>>(
              "playerEntryIdxs")
        ->addValue(1);
    return answer;
}

TEST_F(ChatAndLookupRequestsTest, PlayerTablesSearchOpensItsLookupBeforeSending)
{
    const std::function<std::uint32_t(CClientDataModel&)> searches[] = {
        [this](CClientDataModel& m) { return m.requestPlayerTablesByPlayerId(900, &m_window); },
        [this](CClientDataModel& m) { return m.requestPlayerTablesByNick("bob", &m_window); },
    };
    for (std::size_t i = 0; i < std::size(searches); ++i) {
        SCOPED_TRACE(i);
        auto clock = std::make_shared<CProbeClock>();
        Vivor::cdm::CDataModelRuntime runtime = m_rig.runtime();
        runtime.clock = clock;
        m_model = std::make_unique<CClientDataModel>("", "", "", runtime);

        // The answer arrives while the request is being registered.
        const std::uint32_t expectedId = Vivor::CMessageFactory::instance().createInstance(37)->messageId() + 1;
        clock->m_probe = [&] {
            m_model->dispatcher()->dispatch(m_model->lobbyServer(), playerTablesAnswer(expectedId, 900, 31));
        };
        const std::uint32_t id = searches[i](*m_model);
        EXPECT_EQ(id, expectedId);
        EXPECT_FALSE(clock->m_probe) << "the answer was delivered";

        const auto lookup = m_model->playerTables().lookup(static_cast<std::int32_t>(id));
        EXPECT_EQ(lookup.m_requestId, static_cast<std::int32_t>(id));
        EXPECT_EQ(lookup.m_playerId, 900) << "the early answer filled the lookup";
        ASSERT_EQ(lookup.m_tables.size(), 1u);
        EXPECT_EQ(lookup.m_tables[0].m_tableId, 31);

        const auto sent = takeSent();
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0]->messageId(), id);
    }
}

TEST_F(ChatAndLookupRequestsTest, PlayerTablesSearchThatFailsLeavesNoLookup)
{
    const std::uint32_t id = takeNextMessageId();
    EXPECT_THROW(model().requestPlayerTablesByPlayerId(900, &m_window), qal::base::ELogicError);
    EXPECT_EQ(testsupport::CModelTestAccess::stores(model()).playerTables().remove(static_cast<std::int32_t>(id)), 0u);

    // A search that went out keeps its lookup, still waiting for the answer.
    const std::uint32_t sentId = model().requestPlayerTablesByNick("bob", &m_window);
    EXPECT_NE(sentId, id);
    EXPECT_EQ(model().playerTables().lookup(static_cast<std::int32_t>(sentId)).m_playerId, 0);
    EXPECT_EQ(testsupport::CModelTestAccess::stores(model()).playerTables().remove(static_cast<std::int32_t>(sentId)), 1u);
}

} // namespace
} // namespace requesttest
