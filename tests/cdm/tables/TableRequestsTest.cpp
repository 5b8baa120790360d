// The table requests as the lobby server reads them: type, every field and
// its value; the gates that hold a request back; the failure records.

#include "TablesServerFixture.h"

#include "catalog/TypedFields.h"
#include "config/mini/MiniConfig.h"
#include "protocol/records/TournamentInfoEx.h"
#include "support/ModelTestAccess.h"

#include <map>

namespace tablestest {
namespace {

enum class EKind { U32, I32, I64, Byte, Bool, Text, U32List, I32List };

struct CField
{
    const char* name;
    EKind kind;
    long long number;
    const char* text;
    std::vector<long long> list;
};

CField u32(const char* name, long long value) { return {name, EKind::U32, value, "", {}}; }
CField i32(const char* name, long long value) { return {name, EKind::I32, value, "", {}}; }
CField i64(const char* name, long long value) { return {name, EKind::I64, value, "", {}}; }
CField byte(const char* name, long long value) { return {name, EKind::Byte, value, "", {}}; }
CField flag(const char* name, bool value) { return {name, EKind::Bool, value ? 1 : 0, "", {}}; }
CField text(const char* name, const char* value) { return {name, EKind::Text, 0, value, {}}; }
CField u32s(const char* name, std::vector<long long> values) { return {name, EKind::U32List, 0, "", std::move(values)}; }
CField i32s(const char* name, std::vector<long long> values) { return {name, EKind::I32List, 0, "", std::move(values)}; }

// Every field of the message is listed, so none goes unchecked.
void expectFields(const CMessage& message, const std::vector<CField>& fields)
{
    EXPECT_EQ(message.holderCount(), fields.size()) << message.name().c_str();
    for (const CField& f : fields) {
        SCOPED_TRACE(f.name);
        switch (f.kind) {
        case EKind::U32:
            EXPECT_EQ(field<unsigned int>(message, f.name), static_cast<unsigned int>(f.number));
            break;
        case EKind::I32:
        case EKind::Byte:
            EXPECT_EQ(field<int>(message, f.name), static_cast<int>(f.number));
            break;
        case EKind::I64:
            EXPECT_EQ(field<long long>(message, f.name), f.number);
            break;
        case EKind::Bool:
            EXPECT_EQ(field<bool>(message, f.name), f.number != 0);
            break;
        case EKind::Text:
            EXPECT_EQ(field<CStringUtf8>(message, f.name), f.text);
            break;
        case EKind::U32List: {
            const auto& values = message.getHolder<TIdsHolder>(f.name)->values();
            EXPECT_EQ(std::vector<long long>(values.begin(), values.end()), f.list);
            break;
        }
        case EKind::I32List: {
            const auto& values = message.getHolder<TIntsHolder>(f.name)->values();
            EXPECT_EQ(std::vector<long long>(values.begin(), values.end()), f.list);
            break;
        }
        }
    }
}

struct RequestCase
{
    const char* name;
    std::function<void(CClientDataModel&, void*)> make;
    int type;
    std::vector<CField> fields;
    // A request that follows by itself (GetTableState after opening a table).
    int followedBy = 0;
};

// The no-conversion choice and the default seat fields.
std::vector<CField> sitDownFields(long long tableId, long long seatIdx, long long cash, const char* password,
                                  long long entryCnt, long long playerEntryIdx, bool convert, long long source,
                                  long long rate, long long precision, long long club, bool returnAfter,
                                  std::vector<long long> commands)
{
    return {u32("tableId", tableId), i32("seatIdx", seatIdx), i64("cash", cash), text("password", password),
            u32("entryCnt", entryCnt), u32("playerEntryIdx", playerEntryIdx), flag("useCurrencyConversion", convert),
            u32("srcCurrencyId", source), i64("acceptedExchangeRate", rate), u32("acceptedPrecision", precision),
            u32("paymentClubId", club), flag("returnAfterLeaveWithoutCalculation", returnAfter),
            u32s("playerCommands", std::move(commands)), text("externalParams", "")};
}

class TableRequestsTest : public TablesServerFixture
{
protected:
    int m_requester = 0;
};

TEST_F(TableRequestsTest, EachRequestCarriesItsFields)
{
    const std::vector<RequestCase> cases = {
        {"requestSelectTable", [](CClientDataModel& m, void* r) { m.requestSelectTable(11, 2, "pw", r); }, 9,
         {u32("tableId", 11), text("password", "pw"), u32("playerEntryIdx", 2)}, 14},
        {"requestTableState", [](CClientDataModel& m, void* r) { m.requestTableState(12, r); }, 14,
         {u32("tableId", 12), u32("playerEntryIdx", 0), flag("isRealTable", true)}},
        {"requestSubscribeTable", [](CClientDataModel& m, void* r) { m.requestSubscribeTable(13, 1, "s", r); }, 668,
         {u32("tableId", 13), text("password", "s"), u32("playerEntryIdx", 1)}, 14},
        {"requestUnsubscribeTable", [](CClientDataModel& m, void* r) { m.requestUnsubscribeTable(14, 3, 0x105, r); },
         10, {u32("tableId", 14), u32("playerEntryIdx", 3), byte("tbtLeaveMethod", 5)}},
        {"requestTablesList", [](CClientDataModel& m, void* r) { m.requestTablesList('O', false, r); }, 15,
         {byte("gameType", 'O'), flag("showPlayNowChildTables", false)}},
        {"requestSitDown without conversion",
         [](CClientDataModel& m, void* r) {
             m.requestSitDown(15, 1, 4, 2000, "pw", false, 0, 100000, 5, true, 9, {3, 1}, r);
         },
         11, sitDownFields(15, 4, 2000, "pw", 1, 0, false, 0, 100000, 5, 9, true, {3, 1})},
        {"requestSitDown with conversion",
         [](CClientDataModel& m, void* r) { m.requestSitDown(16, 1, 2, 300, "", true, 7, 123456, 6, false, 0, {}, r); },
         11, sitDownFields(16, 2, 300, "", 1, 0, true, 7, 123456, 6, 0, false, {})},
        {"requestSeatReconnect without a kept choice",
         [](CClientDataModel& m, void* r) { m.requestSeatReconnect(17, 2, 3, "pw", r); }, 11,
         sitDownFields(17, 3, 0, "pw", 1, 2, false, 0, 100000, 5, 0, false, {})},
        {"requestSeatReconnect with commands",
         [](CClientDataModel& m, void* r) { m.requestSeatReconnect(18, 1, 0, "x", {8, 9}, r); }, 11,
         sitDownFields(18, 0, 0, "x", 1, 1, false, 0, 100000, 5, 0, false, {8, 9})},
        {"requestAddSeatCash", [](CClientDataModel& m, void* r) { m.requestAddSeatCash(19, 1, 5, 750, r, true, 3, 99, 2); },
         11, sitDownFields(19, 5, 750, "", 1, 1, true, 3, 99, 2, 0, false, {})},
        {"requestJoinWaitList", [](CClientDataModel& m, void* r) { m.requestJoinWaitList(20, "w", r); }, 12,
         {u32("tableId", 20), flag("join", true), text("password", "w")}},
        {"requestLeaveWaitList", [](CClientDataModel& m, void* r) { m.requestLeaveWaitList(21, r); }, 12,
         {u32("tableId", 21), flag("join", false), text("password", "")}},
        {"requestPlayAction",
         [](CClientDataModel& m, void* r) { m.requestPlayAction(22, 1, 'c', 450, {2, 0x100000004LL, -1}, r); }, 307,
         {u32("tableId", 22), byte("action", 'c'), i64("funds", 450), i32s("cardIndexes", {2, 4, -1}),
          u32("playerEntryIdx", 1)}},
        {"requestGotoAway", [](CClientDataModel& m, void* r) { m.requestGotoAway(23, 2, r); }, 16,
         {u32("tableId", 23), u32("playerEntryIdx", 2)}},
        {"requestReturnFromAway", [](CClientDataModel& m, void* r) { m.requestReturnFromAway(24, 2, r); }, 17,
         {u32("tableId", 24), u32("playerEntryIdx", 2)}},
    };
    connect();
    std::map<int, std::size_t> counts;
    for (const RequestCase& c : cases) {
        SCOPED_TRACE(c.name);
        m_seen.clear();
        c.make(*m_model, &m_requester);
        const auto message = waitSent(c.type, ++counts[c.type]);
        ASSERT_NE(message, nullptr);
        expectFields(*message, c.fields);
        // Registered for the asking window before it went out.
        const auto begun = seenOfTypes({Vivor::cdm::ntBeginRequest});
        ASSERT_FALSE(begun.empty());
        EXPECT_EQ(begun[0]->requester(), &m_requester);
        EXPECT_EQ(begun[0]->getIntParamValue(), c.type);
        if (c.followedBy != 0) {
            ASSERT_NE(waitSent(c.followedBy, ++counts[c.followedBy]), nullptr);
        }
    }
    EXPECT_TRUE(qal::test::CLogCapture::records("ClientDM.Requests").empty());
}

TEST_F(TableRequestsTest, OpeningATableAsksForItsStateUnlessThatIsPending)
{
    connect();
    testsupport::CModelTestAccess::stores(*m_model).tables().applyTableInfo(tableInfo(31, 'H', 0x100));
    m_model->requestSelectTable(31, 0, "", &m_requester);
    ASSERT_NE(waitSent(14), nullptr);
    // A known fast-fold table is asked for as such.
    expectFields(*m_server->receivedOfType(14)[0], {u32("tableId", 31), u32("playerEntryIdx", 0),
                                                      flag("isRealTable", false)});
    const auto order = receivedOf({9, 14});
    ASSERT_EQ(order.size(), 2u);
    EXPECT_EQ(order[0]->typeId(), 9);

    // The state request is still unanswered: only SubscribeTable goes out.
    m_model->requestSubscribeTable(31, 0, "", &m_requester);
    ASSERT_NE(waitSent(668), nullptr);
    settle();
    EXPECT_EQ(m_server->receivedOfType(14).size(), 1u);
    EXPECT_EQ(m_model->isTableRequestPending<Vivor::msg::GetTableState>(31), true);
}

TEST_F(TableRequestsTest, TablesListIsThrottledPerGameTypeUnlessForced)
{
    connect();
    m_model->requestTablesList('H', false, nullptr);
    ASSERT_NE(waitSent(15, 1), nullptr);
    const struct
    {
        const char* name;
        double wait;
        std::int32_t gameType;
        bool force;
        bool sent;
    } steps[] = {
        {"same type, 10 s later", 10, 'H', false, false},
        {"another game type", 0, 'O', false, true},
        {"forced", 0, 'H', true, true},
        {"same type, the newest 40 s old", 40, 'H', false, true},
    };
    std::size_t sent = 2 - 1;
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        m_rig.clock->advance(step.wait);
        m_model->requestTablesList(step.gameType, step.force, nullptr);
        if (step.sent) {
            ASSERT_NE(waitSent(15, ++sent), nullptr);
            EXPECT_EQ(field<int>(*m_server->receivedOfType(15)[sent - 1], "gameType"), step.gameType);
        } else {
            settle();
            EXPECT_EQ(m_server->receivedOfType(15).size(), sent);
        }
    }
}

TEST_F(TableRequestsTest, LeavingWhileDisconnectedLeavesNothingBehind)
{
    // No endpoint: never connected.
    m_model = std::make_unique<CClientDataModel>("", "", "", m_rig.runtime());
    m_model->requestUnsubscribeTable(5, 0, 1, &m_requester);
    EXPECT_FALSE(m_model->hasPendingRequests());
    EXPECT_TRUE(m_model->lobbyServer()->dropQueue().empty());
    EXPECT_TRUE(testsupport::takeNotifications(*m_model).empty());

    // The tables list has no connection test: it waits for the connection.
    m_model->requestTablesList('H', false, nullptr);
    EXPECT_TRUE(m_model->isRequestPending(15));
}

struct GpsCase
{
    const char* name;
    bool positionKnown;
    char tableMode;
    std::uint32_t tournamentId;
    char tournamentMode;
    bool sendsPosition;
};

TEST_F(TableRequestsTest, RestrictedTablesGetTheDevicePositionFirst)
{
    const GpsCase cases[] = {
        {"position unknown", false, 'E', 0, '_', false},
        {"table restricted", true, 'E', 0, '_', true},
        {"table not restricted", true, '_', 0, '_', false},
        {"tournament restricted, table not", true, '_', 61, 'E', true},
        {"table restricted, tournament not", true, 'E', 62, '_', false},
        {"table unknown", true, 'E', 0, '_', false},
    };
    connect();
    std::uint32_t tableId = 40;
    std::size_t positions = 0;
    std::size_t sitDowns = 0;
    for (const GpsCase& c : cases) {
        SCOPED_TRACE(c.name);
        ++tableId;
        if (c.positionKnown)
            m_model->setGeoPosition(52.5, 13.25);
        if (std::string(c.name) != "table unknown")
            testsupport::CModelTestAccess::stores(*m_model).tables().applyTableInfo(tableInfo(tableId, 'H', 0, c.tournamentId, c.tableMode));
        if (c.tournamentId != 0) {
            Vivor::CTournamentInfoEx tournament;
            tournament.id = c.tournamentId;
            tournament.gpsRestrictionMode = c.tournamentMode;
            testsupport::CModelTestAccess::stores(*m_model).tournaments().updateTournamentEx(tournament);
        }
        m_model->requestSitDown(tableId, 1, 0, 100, "", false, 0, 100000, 5, false, 0, {}, nullptr);
        ASSERT_NE(waitSent(11, ++sitDowns), nullptr);
        settle(std::chrono::milliseconds(50));
        if (c.sendsPosition)
            ++positions;
        const auto position = m_server->receivedOfType(555);
        ASSERT_EQ(position.size(), positions);
        if (c.sendsPosition) {
            EXPECT_EQ(field<double>(*position.back(), "latitude"), 52.5);
            EXPECT_EQ(field<double>(*position.back(), "longitude"), 13.25);
            // Ahead of the sit-down.
            const auto order = receivedOf({555, 11});
            EXPECT_EQ(order[order.size() - 2]->typeId(), 555);
            EXPECT_EQ(order.back()->typeId(), 11);
        }
    }
}

TEST_F(TableRequestsTest, ReconnectRepeatsTheChoiceOfASitDownWithSeveralEntries)
{
    connect();
    const struct
    {
        const char* name;
        std::uint32_t entryCnt;
        bool convert;
        long long rate;
    } sitDowns[] = {
        {"two entries with conversion", 2, true, 7654321},
        {"one entry later: the kept choice stays", 1, false, 100000},
    };
    std::size_t count = 0;
    for (const auto& s : sitDowns) {
        SCOPED_TRACE(s.name);
        m_model->requestSitDown(51, s.entryCnt, 1, 500, "", s.convert, s.convert ? 12 : 0, s.rate,
                                s.convert ? 3 : 5, false, 0, {}, nullptr);
        ASSERT_NE(waitSent(11, ++count), nullptr);
        m_model->requestSeatReconnect(51, 1, 1, "", nullptr);
        const auto reconnect = waitSent(11, ++count);
        ASSERT_NE(reconnect, nullptr);
        expectFields(*reconnect, sitDownFields(51, 1, 0, "", 1, 1, true, 12, 7654321, 3, 0, false, {}));
        // The form with commands never converts.
        m_model->requestSeatReconnect(51, 1, 1, "", {4}, nullptr);
        const auto withCommands = waitSent(11, ++count);
        ASSERT_NE(withCommands, nullptr);
        expectFields(*withCommands, sitDownFields(51, 1, 0, "", 1, 1, false, 0, 100000, 5, 0, false, {4}));
    }
    // Another table keeps no choice.
    m_model->requestSeatReconnect(52, 0, 2, "", nullptr);
    const auto other = waitSent(11, ++count);
    ASSERT_NE(other, nullptr);
    expectFields(*other, sitDownFields(52, 2, 0, "", 1, 0, false, 0, 100000, 5, 0, false, {}));
}

struct OverflowCase
{
    const char* name;
    std::function<void(CClientDataModel&, const std::vector<std::uint32_t>&)> make;
    const char* head;
};

TEST_F(TableRequestsTest, ListOverItsLimitIsLoggedAndNothingGoesOut)
{
    const OverflowCase cases[] = {
        {"sit-down",
         [](CClientDataModel& m, const std::vector<std::uint32_t>& list) {
             m.requestSitDown(71, 2, 0, 10, "", true, 1, 2, 3, false, 0, list, nullptr);
         },
         "CClientDataModel::requestSitDown( 71 ): "},
        {"reconnect with commands",
         [](CClientDataModel& m, const std::vector<std::uint32_t>& list) {
             m.requestSeatReconnect(71, 0, 0, "", list, nullptr);
         },
         "CClientDataModel::requestSeatReconnect( 71 ): "},
        {"play action",
         [](CClientDataModel& m, const std::vector<std::uint32_t>& list) {
             m.requestPlayAction(71, 0, 'f', 0, std::vector<std::int64_t>(list.begin(), list.end()), nullptr);
         },
         "CClientDataModel::requestPlayAction( 71 ): "},
    };
    m_model = std::make_unique<CClientDataModel>("", "", "", m_rig.runtime());
    for (const OverflowCase& c : cases) {
        SCOPED_TRACE(c.name);
        qal::test::CLogCapture::clear();
        c.make(*m_model, std::vector<std::uint32_t>(10001, 1));
        EXPECT_FALSE(m_model->hasPendingRequests());
        const auto records = qal::test::CLogCapture::records("ClientDM.Requests");
        ASSERT_EQ(records.size(), 1u);
        EXPECT_EQ(records[0].level, "WARN ");
        EXPECT_EQ(records[0].message, std::string(c.head) + "Vector size too long: write 10000 of 10000");
        // A sit-down that failed before its send keeps no conversion choice.
        bool convert = false;
        std::uint32_t source = 0;
        std::uint64_t rate = 0;
        std::uint32_t precision = 0;
        m_model->tables().getSitDownConversion(71, convert, source, rate, precision);
        if (std::string(c.name) == "sit-down") {
            EXPECT_EQ(rate, 0u);
        }

        qal::test::CLogCapture::clear();
        c.make(*m_model, std::vector<std::uint32_t>(10000, 1));
        EXPECT_TRUE(m_model->hasPendingRequests());
        EXPECT_TRUE(qal::test::CLogCapture::records("ClientDM.Requests").empty());
        m_model->dispatcher()->clear();
    }
}

} // namespace
} // namespace tablestest
