// The handlers of the logged-in player's own entries: registration replies,
// tables awaiting a rebuy decision, and the store effects, notifications and
// follow-up requests of invitations, seats, entry status, rebuys, player
// commands, the end of the player's tournament and rematch offers.

#include "TournamentsFixture.h"

#include "cdm/core/RematchOffer.h"
#include "support/ModelTestAccess.h"

#include <functional>

namespace tourntest {
namespace {

class TournamentEntryHandlersTest : public TournamentsFixture
{
protected:
    // Takes the notifications: the model's own ones into m_seen, the
    // requesters of the requests registered meanwhile into m_begun.
    void collect()
    {
        m_begun.clear();
        auto all = takeNotifications();
        for (const auto& notification : all) {
            if (notification->type() == Vivor::cdm::ntBeginRequest)
                m_begun.push_back(notification->requester());
        }
        m_seen = withoutBookkeeping(std::move(all));
    }

    const CNotification* seen(int type) const
    {
        for (const auto& notification : m_seen) {
            if (notification->type() == type)
                return notification.get();
        }
        return nullptr;
    }

    std::shared_ptr<CMessage> statusMessage(std::uint32_t tournamentId, std::uint32_t entry,
                                            std::int32_t lateRegistrationSeconds)
    {
        auto message = makeMessage(182);
        setField<unsigned int>(*message, "tournamentId", tournamentId);
        setField<unsigned int>(*message, "playerEntryIdx", entry);
        setField<int>(*message, "secondsToRebuyPeriodEnd", 120);
        setField<int>(*message, "secondsToLateRegistrationPeriodEnd", lateRegistrationSeconds);
        setField<bool>(*message, "rebuyAllowedPersonal", true);
        return message;
    }

    std::shared_ptr<CMessage> rebuyOutcome(std::uint32_t tournamentId, bool success, std::int32_t cause)
    {
        auto message = makeMessage(177);
        setField<unsigned int>(*message, "tournamentId", tournamentId);
        setField<unsigned int>(*message, "playerEntryIdx", 1);
        setField<bool>(*message, "success", success);
        setField<int>(*message, "cause", cause);
        setField<int>(*message, "type", 'R');
        setField<CStringUtf8>(*message, "text", "rebuy text");
        return message;
    }

    std::shared_ptr<CMessage> awaitingRebuy(std::uint32_t tableId, std::uint32_t seconds,
                                            const std::vector<unsigned int>& players,
                                            const std::vector<unsigned int>& entries)
    {
        auto message = makeMessage(349);
        setField<unsigned int>(*message, "tableId", tableId);
        setField<unsigned int>(*message, "secondsLeft", seconds);
        addValues<unsigned int>(*message, "playerIdxs", players);
        addValues<unsigned int>(*message, "playersEntryIdxs", entries);
        return message;
    }

    int m_window = 0;
    std::vector<std::unique_ptr<CNotification>> m_seen;
    std::vector<void*> m_begun;
};

TEST_F(TournamentEntryHandlersTest, RegistrationRepliesKeepThePlayersTournaments)
{
    struct Row
    {
        const char* name;
        std::function<void()> act;
        std::vector<std::uint32_t> tournaments;
        bool notified;
    };
    auto registerIn = [this](std::uint32_t tournamentId, const std::function<std::shared_ptr<CMessage>()>& answer) {
        model().requestRegisterInTournament(tournamentId, "", 1, 0, &m_window, false, 0, 100000, 5, 0);
        reply(*lastPending(45), answer());
    };
    auto unregisterFrom = [this](std::uint32_t tournamentId, int resultCode) {
        model().requestUnregisterInTournament(tournamentId, 0, &m_window);
        const auto request = lastPending(46);
        reply(*request, makeResultFor(*request, resultCode));
    };
    auto result = [](int code) { return [code] { return Vivor::cdm::test::makeResult(0, code); }; };
    auto several = [](bool success, std::vector<unsigned int> ids) {
        return [success, ids] {
            auto answer = makeMessage(365);
            addValues<unsigned int>(*answer, "tournamentIdxs", ids);
            setField<bool>(*answer, "success", success);
            setField<CStringUtf8>(*answer, "registeredStamp", "2024-02-02 09:30:00");
            return answer;
        };
    };

    const Row rows[] = {
        {"accepted", [&] { registerIn(40, result(0)); }, {40}, true},
        {"accepted again", [&] { registerIn(40, result(0)); }, {40}, true},
        {"refused", [&] { registerIn(41, result(6)); }, {40}, false},
        {"several at once", [&] { registerIn(42, several(true, {42, 43, 44})); }, {40, 42, 43, 44}, true},
        {"several refused", [&] { registerIn(45, several(false, {45})); }, {40, 42, 43, 44}, false},
        {"unregistered", [&] { unregisterFrom(42, 0); }, {40, 43, 44}, true},
        {"unregistration refused", [&] { unregisterFrom(43, 1); }, {40, 43, 44}, false},
    };
    for (const Row& row : rows) {
        takeNotifications();
        row.act();
        EXPECT_EQ(tournaments().getPlayerTournamentIds(kMyPlayerId), row.tournaments) << row.name;
        if (row.notified)
            expectNotifications(takeModelNotifications(), {{59, kMyPlayerId}}, row.name);
        else
            expectNotifications(takeModelNotifications(), {}, row.name);
    }
    EXPECT_EQ(tournaments().getRegisteredStamp(40, kMyPlayerId), "2024-03-01 12:00:00") << "the time of the reply";
    EXPECT_EQ(tournaments().getRegisteredStamp(43, kMyPlayerId), "2024-02-02 09:30:00");
    EXPECT_EQ(tournaments().getRegisteredStamp(44, kMyPlayerId), "2024-02-02 09:30:00");
}

TEST_F(TournamentEntryHandlersTest, PlayersAwaitingRebuyAreFiledUnderTheTablesTournament)
{
    testsupport::CModelTestAccess::stores(model()).tables().setTablePermanent(tableRecord(70, 9));

    receive(awaitingRebuy(70, 30, {7, 7, 9}, {0, 1, 0}));
    expectNotifications(takeModelNotifications(), {{70, 70}}, "players of table 70");
    auto table = tournaments().getAwaitingRebuyTable(9, 70);
    EXPECT_EQ(table.tableId, 70u);
    EXPECT_EQ(table.secondsLeft, 30);
    EXPECT_EQ(table.awaitingPlayers, (std::map<std::uint32_t, std::vector<std::uint32_t>>{{7, {0, 1}}, {9, {0}}}));
    EXPECT_EQ(table.getSecondsLeft(model().clock()), 30);

    // Lists that do not pair up change nothing.
    receive(awaitingRebuy(70, 60, {8}, {0, 1}));
    expectNotifications(takeModelNotifications(), {}, "unequal lists");
    EXPECT_EQ(tournaments().getAwaitingRebuyTable(9, 70).awaitingPlayers.size(), 2u);

    // A table the client does not hold names no tournament: nothing is filed
    // (tournament 0 would show up as a bare tournament in the lists).
    receive(awaitingRebuy(71, 30, {5}, {0}));
    expectNotifications(takeModelNotifications(), {}, "unknown table");
    EXPECT_EQ(tournaments().getTournamentIds(), (std::vector<std::uint32_t>{9}));
    EXPECT_EQ(tournaments().getAwaitingRebuyTable(0, 71).tableId, 0u);

    // The countdown under way goes on when the players change.
    m_rig.clock->advance(5);
    receive(awaitingRebuy(70, 60, {8}, {2}));
    table = tournaments().getAwaitingRebuyTable(9, 70);
    EXPECT_EQ(table.awaitingPlayers, (std::map<std::uint32_t, std::vector<std::uint32_t>>{{8, {2}}}));
    EXPECT_EQ(table.getSecondsLeft(model().clock()), 25);
}

TEST_F(TournamentEntryHandlersTest, HandlersUpdateTheStoresThenNotify)
{
    void* const window = &m_window;
    struct Row
    {
        const char* name;
        std::function<void()> act;
        std::vector<CExpectedNotification> notifications;
        std::function<void()> check;
    };
    const Row rows[] = {
        {"TournamentInvite",
         [this] {
             auto message = makeMessage(30);
             setRecord(*message, "info", tournamentRecord(50, 'S'));
             setField<unsigned int>(*message, "playerEntryIdx", 2);
             receive(message);
         },
         {{32, 50}, {33, 50, "2"}},
         [this] { EXPECT_TRUE(tournaments().hasTournamentInfoEx(50)); }},
        {"TournamentSeatedDown",
         [this] {
             tournaments().updateTournamentEx(tournamentRecord(51));
             auto message = makeMessage(31);
             setField<unsigned int>(*message, "tournamentId", 51);
             setField<unsigned int>(*message, "playerEntryIdx", 1);
             setRecord(*message, "info", tableRecord(75, 51));
             receive(message);
         },
         {{17, 75}, {36, 75, "1"}},
         [this] {
             EXPECT_EQ(tournaments().getTournamentTables(51), (std::vector<std::uint32_t>{75}));
             EXPECT_EQ(model().tables().getTableInfoPermanent(75).tour, 51u);
             EXPECT_EQ(testsupport::CModelTestAccess::stores(model()).tables().takePendingTableInfo(75).tableId, 75u) << "kept for the table window";
         }},
        {"status: late registration over",
         [this] {
             tournaments().updateTournamentEx(
                 tournamentRecord(52, 'R', CTournamentInfo::kFlagLateRegistration | 0x1));
             receive(statusMessage(52, 0, 0));
         },
         {{32, 52}, {38, 52, "0"}},
         [this] {
             EXPECT_EQ(tournaments().getTournamentInfoEx(52).flags, 0x1u);
             const auto status = tournaments().getMyTournamentEntry(52, 0);
             EXPECT_EQ(status.tournamentId, 52u);
             EXPECT_EQ(status.secondsToRebuyPeriodEnd, 120);
             EXPECT_TRUE(status.rebuyAllowedPersonal);
             EXPECT_EQ(status.receivedAt, testsupport::CFakeModelClock::kStartMicros / 1000000);
             EXPECT_EQ(status.getRebuyRemainingSeconds(model().clock()), 120);
         }},
        {"status: tournament not stored",
         [this] { receive(statusMessage(53, 0, 0)); },
         {{38, 53, "0"}},
         nullptr},
        {"status: late registration open",
         [this] {
             tournaments().updateTournamentEx(tournamentRecord(54, 'R', CTournamentInfo::kFlagLateRegistration));
             receive(statusMessage(54, 0, 90));
         },
         {{38, 54, "0"}},
         [this] {
             EXPECT_EQ(tournaments().getTournamentInfoEx(54).flags, CTournamentInfo::kFlagLateRegistration);
         }},
        {"status reply",
         [this] {
             model().requestPlayerInTournamentStatus(55, 3, &m_window);
             reply(*lastPending(181), statusMessage(55, 3, 10));
         },
         // The reply is also a status message of its own.
         {withRequester({38, 55, "3"}, nullptr), withRequester({38, 55, "3"}, window)},
         [this] { EXPECT_EQ(tournaments().getMyTournamentEntry(55, 3).secondsToRebuyPeriodEnd, 120); }},
        {"status reply refused",
         [this] {
             model().requestPlayerInTournamentStatus(56, 0, &m_window);
             const auto request = lastPending(181);
             reply(*request, makeResultFor(*request, 1));
         },
         {},
         [this] { EXPECT_EQ(tournaments().getMyTournamentEntry(56, 0).receivedAt, 0); }},
        {"rebuy done",
         [this] { receive(rebuyOutcome(57, true, 0)); },
         {withRequester({40, 57, "1", "82", "rebuy text"}, nullptr)},
         [this] {
             const auto request = lastPending(181);
             ASSERT_NE(request, nullptr);
             EXPECT_EQ(request->getHolder<CVHolder<unsigned int>>("tournamentId")->value(), 57u);
             EXPECT_EQ(request->getHolder<CVHolder<unsigned int>>("playerEntryIdx")->value(), 1u);
             EXPECT_EQ(m_begun, (std::vector<void*>{&model()})) << "asked for the model itself";
         }},
        {"rebuy failed with cause 78",
         [this] { receive(rebuyOutcome(58, false, 78)); },
         {{54, 58, "1", "82", "rebuy text"}},
         [this] { EXPECT_EQ(m_begun.size(), 1u) << "the status is asked again"; }},
        {"rebuy failed",
         [this] { receive(rebuyOutcome(59, false, 3)); },
         {{41, 59, "1", "82", "rebuy text"}},
         [this] { EXPECT_EQ(m_begun.size(), 1u) << "the status is asked again"; }},
        {"rebuy outcome answering a request",
         [this] {
             auto message = rebuyOutcome(60, true, 0);
             setField<unsigned int>(*message, "srcMsgId", 99999);
             receive(message);
         },
         {},
         [this] { EXPECT_TRUE(m_begun.empty()); }},
        {"rebuy reply",
         [this] {
             model().requestRebuy(61, 1, 'A', &m_window);
             reply(*lastPending(176), rebuyOutcome(61, false, 2));
         },
         {withRequester({41, 61, "1", "82", "rebuy text"}, window)},
         [this] {
             EXPECT_EQ(m_begun, (std::vector<void*>{&m_window, &m_window})) << "the rebuy, then the status";
         }},
        {"rebuy reply refused",
         [this] {
             model().requestRebuy(62, 1, 'R', &m_window);
             const auto request = lastPending(176);
             reply(*request, makeResultFor(*request, 1));
         },
         {},
         [this] { EXPECT_EQ(m_begun.size(), 1u) << "no status request"; }},
        {"player command done",
         [this] {
             model().requestTournamentPlayerCommand(63, 2, 4, &m_window);
             const auto request = lastPending(183);
             reply(*request, makeResultFor(*request, 0));
         },
         {withRequester({42, 63, "2", "4"}, window)},
         nullptr},
        {"player command failed",
         [this] {
             model().requestTournamentPlayerCommand(64, 0, 1, &m_window);
             const auto request = lastPending(183);
             reply(*request, makeResultFor(*request, 6));
         },
         {withRequester({43, 64, "0", "1"}, window)},
         nullptr},
        {"tournament ended, nothing changed",
         [this] {
             auto message = makeMessage(699);
             setField<unsigned int>(*message, "tableId", 80);
             setField<CStringUtf8>(*message, "text", "well played");
             setField<bool>(*message, "withPrize", true);
             setRecord(*message, "tournament", unchangedTournament(65));
             CPlayerInTournamentInfo row = playerRow(65, kMyPlayerId, 0);
             row.updateKind = CPlayerInTournamentInfo::kUnchanged;
             setRecord(*message, "playerInTournament", row);
             receive(message);
         },
         {{108, 65}},
         [this] {
             const CNotification* ended = seen(108);
             ASSERT_NE(ended, nullptr);
             EXPECT_EQ(ended->param("tableId"), "80");
             EXPECT_EQ(ended->param("playerEntryIdx"), "0");
             EXPECT_EQ(ended->param("withPrize"), "1");
             EXPECT_EQ(ended->param("proposeRematch"), "0");
             EXPECT_EQ(ended->param("waitingLateRegistrationEnd"), "0");
             EXPECT_EQ(ended->param("text"), "well played");
             EXPECT_EQ(tournaments().getTournamentInfoEx(65).id, 0u);
         }},
        {"tournament ended",
         [this] {
             auto message = makeMessage(699);
             setField<unsigned int>(*message, "tableId", 81);
             setRecord(*message, "tournament", tournamentRecord(66, 'R', CTournamentInfo::kFlagLateRegistration));
             CPlayerInTournamentInfo row = playerRow(66, kMyPlayerId, 1);
             row.place = 4;
             setRecord(*message, "playerInTournament", row);
             setField<bool>(*message, "proposeRematch", true);
             receive(message);
         },
         {{32, 66}, {51, 66}, {108, 66}},
         [this] {
             const CNotification* ended = seen(108);
             ASSERT_NE(ended, nullptr);
             EXPECT_EQ(ended->param("playerEntryIdx"), "1");
             EXPECT_EQ(ended->param("withPrize"), "0");
             EXPECT_EQ(ended->param("proposeRematch"), "1");
             EXPECT_EQ(ended->param("waitingLateRegistrationEnd"), "1");
             EXPECT_TRUE(tournaments().hasTournamentInfoEx(66));
         }},
        {"rematch offers",
         [this] {
             for (const bool started : {true, false}) {
                 auto message = makeMessage(707);
                 setField<unsigned int>(*message, "tournamentId", 67);
                 setField<bool>(*message, "isRematchStarted", started);
                 setField<unsigned int>(*message, "timeoutInSeconds", started ? 30 : 10);
                 receive(message);
             }
         },
         {},
         [this] {
             const Vivor::cdm::CSngRematchOffer offer = model().takeRematchOffer(67);
             EXPECT_EQ(offer.tournamentId, 67u);
             EXPECT_TRUE(offer.isRematchStarted) << "the first offer stands";
             EXPECT_EQ(offer.timeoutInSeconds, 30);
             EXPECT_EQ(offer.arrivedAt, "2024-03-01 11:59:58");
         }},
    };

    for (const Row& row : rows) {
        takeNotifications();
        row.act();
        collect();
        expectNotifications(m_seen, row.notifications, row.name);
        if (row.check)
            row.check();
    }
}

} // namespace
} // namespace tourntest
