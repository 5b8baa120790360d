// The handlers of tournaments as a whole: paged players loads (pages asked,
// short and empty pages, the list applied once), the player's own rows, the
// tournaments lists with their removal rules, and the store effects and
// notifications of the lobby, table, level, state, registration, prize,
// satellite and subscription messages.

#include "TournamentsFixture.h"

#include "cdm/stores/TournamentPlayersAccumulator.h"
#include "config/common/VivorConfiguration.h"
#include "cdm/stores/TournamentSubscriptions.h"
#include "protocol/records/TournamentPrizeDistribution.h"
#include "protocol/records/TournamentShootoutRoundInfo.h"
#include "support/ModelTestAccess.h"

#include <functional>
#include <utility>

namespace tourntest {
namespace {

constexpr int kTournamentPlayersChanged = 51;
constexpr int kTournamentUpdated = 32;

class TournamentListHandlersTest : public TournamentsFixture
{
protected:
    std::shared_ptr<CMessage> playersPage(std::uint32_t tournamentId, std::vector<CPlayerInTournamentInfo> rows,
                                          std::int32_t totalAmount, std::int32_t offset,
                                          std::vector<CPlayerInTournamentInfo> ownRows = {})
    {
        auto page = makeMessage(28);
        setField<unsigned int>(*page, "tournamentId", tournamentId);
        addRecords(*page, "players", rows);
        setField<int>(*page, "totalAmount", totalAmount);
        setField<int>(*page, "offset", offset);
        addRecords(*page, "ownPlayers", ownRows);
        return page;
    }

    int count(const std::vector<std::unique_ptr<CNotification>>& seen, int type)
    {
        return testsupport::countOfType(seen, type);
    }

    int m_window = 0;
};

TEST_F(TournamentListHandlersTest, PagedLoadAsksTheMissingPagesAndAppliesTheListOnce)
{
    struct Page
    {
        std::int32_t offset;
        std::size_t rows;
    };
    struct Row
    {
        const char* name;
        std::int32_t total;
        std::int32_t pageSize;
        std::vector<Page> pages;
        // The follow-up requests (offset, amount), in order.
        std::vector<std::pair<std::int32_t, std::int32_t>> requests;
        std::size_t appliedRows;
    };
    const Row rows[] = {
        {"full pages", 250, 100, {{0, 100}, {100, 100}, {200, 50}}, {{100, 100}, {200, 50}}, 250},
        {"exact multiple", 200, 100, {{0, 100}, {100, 100}}, {{100, 100}}, 200},
        // Players left while the pages came: the last page is short and the
        // next one would start past the total.
        {"short last page", 250, 100, {{0, 100}, {100, 100}, {200, 30}}, {{100, 100}, {200, 50}}, 230},
        {"short pages throughout", 250, 100, {{0, 80}, {100, 80}, {200, 40}}, {{100, 100}, {200, 50}}, 200},
        // Nothing more to come: an empty page ends the load with what it has.
        {"empty page", 250, 100, {{0, 100}, {100, 0}}, {{100, 100}}, 100},
        {"empty first page", 250, 100, {{0, 0}}, {}, 0},
    };

    std::uint32_t tournamentId = 100;
    for (const Row& row : rows) {
        ++tournamentId;
        model().requestTournamentPlayers(tournamentId, 0, row.pageSize, "rank", true, &m_window);
        takeNotifications();
        std::uint32_t nextPlayer = 1;
        for (std::size_t i = 0; i < row.pages.size(); ++i) {
            const Page& page = row.pages[i];
            receive(playersPage(tournamentId, playerRows(tournamentId, nextPlayer, page.rows), row.total,
                                page.offset));
            nextPlayer += static_cast<std::uint32_t>(page.rows);
            const auto seen = takeModelNotifications();
            const bool last = i + 1 == row.pages.size();
            EXPECT_EQ(count(seen, kTournamentPlayersChanged), last ? 1 : 0) << row.name << " page " << i;
            EXPECT_EQ(count(seen, kTournamentUpdated), last ? 1 : 0) << row.name << " page " << i;
        }

        std::vector<std::pair<std::int32_t, std::int32_t>> asked;
        for (const auto& request : pendingInOrder(20)) {
            if (request->getHolder<CVHolder<unsigned int>>("tournamentId")->value() != tournamentId)
                continue;
            EXPECT_EQ(request->getHolder<CVHolder<CStringUtf8>>("sortBy")->value(), "rank") << row.name;
            asked.emplace_back(request->getHolder<CVHolder<int>>("offset")->value(),
                               request->getHolder<CVHolder<int>>("amount")->value());
        }
        ASSERT_FALSE(asked.empty()) << row.name;
        EXPECT_EQ(asked.front(), std::make_pair(0, row.pageSize)) << row.name << ": the request that began the load";
        asked.erase(asked.begin());
        EXPECT_EQ(asked, row.requests) << row.name;
        EXPECT_EQ(tournaments().getTournamentPlayersList(tournamentId).size(), row.appliedRows) << row.name;
        EXPECT_FALSE(model().tournamentOwnPlayers().contains(tournamentId)) << row.name << ": the load ended";
    }
}

TEST_F(TournamentListHandlersTest, PlayersWithoutALoadOrInOnePageAreAppliedAtOnce)
{
    // No load: whatever the total, the page is the list.
    receive(playersPage(8, playerRows(8, 1, 3), 500, 0));
    EXPECT_EQ(tournaments().getTournamentPlayersList(8).size(), 3u);
    const auto seen = takeModelNotifications();
    expectNotifications(seen, {{kTournamentPlayersChanged, 8}, {kTournamentUpdated, 8}}, "no load");

    // A load whose first page holds every player.
    model().requestTournamentPlayers(9, 0, 100, "", true, &m_window);
    receive(playersPage(9, playerRows(9, 1, 40), 40, 0));
    EXPECT_EQ(tournaments().getTournamentPlayersList(9).size(), 40u);
    EXPECT_FALSE(model().tournamentOwnPlayers().contains(9));
    EXPECT_EQ(pendingInOrder(20).size(), 1u) << "no follow-up page";
}

TEST_F(TournamentListHandlersTest, OwnEntriesAreAddedOnceAndSeatedEntriesMarked)
{
    CPlayerInTournamentInfo inPage = playerRow(8, kMyPlayerId, 0);
    CPlayerInTournamentInfo ownFirst = playerRow(8, kMyPlayerId, 0);
    CPlayerInTournamentInfo ownSecond = playerRow(8, kMyPlayerId, 1);
    ownSecond.tableId = 80;
    std::vector<CPlayerInTournamentInfo> page = playerRows(8, 1, 2);
    page.push_back(inPage);
    tournaments().setMyTournamentEntry(8, 1, Vivor::cdm::CPlayerEntryStatus());

    receive(playersPage(8, page, 3, 0, {ownFirst, ownSecond}));

    const auto players = tournaments().getTournamentPlayersList(8);
    ASSERT_EQ(players.size(), 4u);
    int mine = 0;
    for (const auto& player : players)
        mine += player.playerId == kMyPlayerId ? 1 : 0;
    EXPECT_EQ(mine, 2) << "entry 0 once, entry 1 from the own rows";
    EXPECT_TRUE(tournaments().isEntryPlaying(8, 1)) << "the entry at a table is seated";
    EXPECT_FALSE(tournaments().isEntryPlaying(8, 0));
}

TEST_F(TournamentListHandlersTest, ListsRemoveOnlyWhatTheySpeakFor)
{
    tournaments().updateTournamentEx(tournamentRecord(1));
    CTournamentInfoEx clubTournament = tournamentRecord(2);
    clubTournament.club = 12;
    tournaments().updateTournamentEx(clubTournament);
    tournaments().updateTournament(tournamentRecord(3));

    auto list = makeMessage(54);
    addRecords<CTournamentInfo>(*list, "tournaments", {tournamentRecord(4)});
    receive(list);
    expectNotifications(takeModelNotifications(), {{34, 0}}, "list");
    EXPECT_FALSE(tournaments().hasTournamentInfoEx(1)) << "a full record is hidden";
    EXPECT_EQ(tournaments().getTournamentInfoEx(1).id, 1u) << "and still readable";
    EXPECT_TRUE(tournaments().hasTournamentInfoEx(2)) << "the general list leaves a club's tournament";
    EXPECT_EQ(tournaments().getTournamentInfoEx(3).id, 0u) << "a list-only tournament is erased";
    EXPECT_EQ(tournaments().getTournamentIds(), (std::vector<std::uint32_t>{2, 4}));

    // An unchanged row brings the hidden tournament back as it was.
    auto again = makeMessage(54);
    addRecords<CTournamentInfo>(*again, "tournaments", {unchangedTournament(1), tournamentRecord(4)});
    receive(again);
    EXPECT_TRUE(tournaments().hasTournamentInfoEx(1));
    EXPECT_EQ(tournaments().getTournamentInfoEx(1).name, "Tournament 1");
}

TEST_F(TournamentListHandlersTest, HandlersUpdateTheStoresThenNotify)
{
    using Check = std::function<void()>;
    struct Row
    {
        const char* name;
        std::function<void()> act;
        std::vector<CExpectedNotification> notifications;
        Check check;
    };

    const Row rows[] = {
        {"TournamentTables",
         [this] {
             CTableInfo full = tableRecord(71, 20);
             full.cash = {100, 500, 250};
             CTableInfo unchanged = tableRecord(72, 20);
             unchanged.updateKind = CTableInfo::kUpdateUnchanged;
             testsupport::CModelTestAccess::stores(model()).tables().setTablePermanent(tableRecord(72, 20));
             auto message = makeMessage(27);
             setField<unsigned int>(*message, "tournamentId", 20);
             addRecords<CTableInfo>(*message, "tables", {full, unchanged});
             receive(message);
         },
         {{20, 20}, {32, 20}},
         [this] {
             EXPECT_EQ(tournaments().getTournamentTables(20), (std::vector<std::uint32_t>{71, 72}));
             EXPECT_EQ(model().tables().getTableInfoPermanent(71).tour, 20u);
             const auto cash = model().tables().getTableInfoState(71).cash;
             EXPECT_EQ(cash[0], 100);
             EXPECT_EQ(cash[1], 500);
             EXPECT_EQ(cash[2], 250);
         }},
        {"LobbyTournamentInfo",
         [this] {
             Vivor::CTournamentShootoutRoundInfo round;
             round.roundId = 3;
             round.tournamentId = 21;
             auto message = makeMessage(57);
             setRecord(*message, "info", tournamentRecord(21, 'R', CTournamentInfo::kFlagLateRegistration));
             addRecords<Vivor::CTournamentShootoutRoundInfo>(*message, "rounds", {round});
             receive(message);
         },
         {{53, 21}, {32, 21}},
         [this] {
             EXPECT_TRUE(tournaments().hasTournamentInfoEx(21));
             EXPECT_NE(tournaments().getTournamentInfoEx(21).flags & CTournamentInfo::kFlagLateRegistration, 0u)
                 << "without an entry of the player the flag stays";
             ASSERT_EQ(tournaments().getShootoutRounds(21).size(), 1u);
             EXPECT_EQ(tournaments().getShootoutRounds(21)[0].roundId, 3u);
         }},
        {"LobbyTournamentInfo, late registration over for the player",
         [this] {
             CTournamentInfoEx known = tournamentRecord(22);
             known.playerEntryCnt = 2;
             tournaments().updateTournamentEx(known);
             Vivor::cdm::CPlayerEntryStatus status;
             status.tournamentId = 22;
             status.secondsToLateRegistrationPeriodEnd = 0;
             tournaments().setMyTournamentEntry(22, 1, status);
             auto message = makeMessage(57);
             CTournamentInfoEx info = tournamentRecord(22, 'R', CTournamentInfo::kFlagLateRegistration | 0x1);
             info.playerEntryCnt = 2;
             setRecord(*message, "info", info);
             receive(message);
         },
         {{53, 22}, {32, 22}},
         [this] { EXPECT_EQ(tournaments().getTournamentInfoEx(22).flags, 0x1u); }},
        {"TournamentState",
         [this] {
             tournaments().setMyTournamentEntry(23, 0, Vivor::cdm::CPlayerEntryStatus());
             auto message = makeMessage(132);
             setField<unsigned int>(*message, "tournamentId", 23);
             setField<int>(*message, "level", 4);
             setField<long long>(*message, "currentBlind", 50);
             setField<long long>(*message, "nextBlind", 75);
             setField<int>(*message, "pauseType", 'A');
             receive(message);
         },
         {{37, 23}},
         [this] {
             const auto state = tournaments().getTournamentLevelState(23);
             EXPECT_EQ(state.level, 4);
             EXPECT_EQ(state.currentBigBlind, 100);
             EXPECT_EQ(state.nextBigBlind, 150);
             EXPECT_EQ(state.receivedAt, testsupport::CFakeModelClock::kStartMicros / 1000000);
             EXPECT_FALSE(tournaments().getMyTournamentEntry(23, 0).rebuyCountdownRunning) << "a pause stops them";
         }},
        {"TournamentStateChanged",
         [this] {
             auto message = makeMessage(235);
             setField<unsigned int>(*message, "tournamentId", 24);
             setField<int>(*message, "state", 'D');
             receive(message);
         },
         {{32, 24}},
         [this] { EXPECT_EQ(tournaments().getTournamentInfoEx(24).state, 'D'); }},
        {"RealTimeRebuyAddonReentryCounters",
         [this] {
             auto message = makeMessage(780);
             setField<unsigned int>(*message, "tournamentId", 25);
             setField<unsigned int>(*message, "numberOfRebuyMade", 3);
             setField<unsigned int>(*message, "numberOfAddonMade", 2);
             setField<unsigned int>(*message, "numPlayersReEntry", 1);
             receive(message);
         },
         {{32, 25}},
         [this] {
             const auto record = tournaments().getTournamentInfoEx(25);
             EXPECT_EQ(record.numberOfRebuyMade, 3u);
             EXPECT_EQ(record.numberOfAddonMade, 2u);
         }},
        {"PlayerTournaments with a repeated id",
         [this] {
             auto message = makeMessage(247);
             setField<unsigned int>(*message, "playerId", 900);
             addValues<int>(*message, "tournaments", {5, 7, 5});
             addValues<CStringUtf8, Vivor::CSerializer<CStringUtf8>>(
                 *message, "registeredStamps", {"2024-01-01 10:00:00", "2024-01-02 10:00:00", "2024-01-03 10:00:00"});
             receive(message);
         },
         {{59, 900}},
         [this] {
             EXPECT_EQ(tournaments().getPlayerTournamentIds(900), (std::vector<std::uint32_t>{5, 7}));
             EXPECT_EQ(tournaments().getRegisteredStamp(5, 900), "2024-01-01 10:00:00");
             EXPECT_EQ(tournaments().getRegisteredStamp(7, 900), "2024-01-02 10:00:00");
         }},
        {"PlayerTournaments with lists of unequal length",
         [this] {
             auto message = makeMessage(247);
             setField<unsigned int>(*message, "playerId", 901);
             addValues<int>(*message, "tournaments", {5, 7, 9});
             addValues<CStringUtf8, Vivor::CSerializer<CStringUtf8>>(*message, "registeredStamps", {"a", "b"});
             receive(message);
         },
         {},
         [this] { EXPECT_TRUE(tournaments().getPlayerTournamentIds(901).empty()); }},
        {"TournamentPrizeDistributionResponse for a tournament not stored",
         [this] {
             auto request = makeMessage(195);
             setField<unsigned int>(*request, "tournamentId", 26);
             model().sendRequest(request, &m_window);
             Vivor::CTournamentPrizeDistribution prize;
             prize.placeFrom = 1;
             prize.placeTo = 3;
             auto answer = makeMessage(196);
             addRecords<Vivor::CTournamentPrizeDistribution>(*answer, "distributionTable", {prize});
             reply(*request, answer);
         },
         {{52, 26, "", "", "lobby"}},
         [this] { EXPECT_TRUE(tournaments().getPrizeDistribution(26).empty()); }},
        {"TournamentPrizeDistributionResponse",
         [this] {
             tournaments().updateTournamentEx(tournamentRecord(27));
             auto request = makeMessage(195);
             setField<unsigned int>(*request, "tournamentId", 27);
             model().sendRequest(request, &m_window);
             Vivor::CTournamentPrizeDistribution prize;
             prize.placeFrom = 1;
             prize.placeTo = 3;
             auto answer = makeMessage(196);
             addRecords<Vivor::CTournamentPrizeDistribution>(*answer, "distributionTable", {prize});
             reply(*request, answer);
         },
         {{52, 27, "", "", "lobby"}},
         [this] { EXPECT_EQ(tournaments().getPrizeDistribution(27).size(), 1u); }},
        {"TournamentPrizeDistribution refused",
         [this] {
             auto request = makeMessage(195);
             setField<unsigned int>(*request, "tournamentId", 27);
             model().sendRequest(request, &m_window);
             reply(*request, makeResultFor(*request, 1));
         },
         {},
         nullptr},
        {"GrantTicketTournamentSatteliteResponse",
         [this] {
             tournaments().updateTournamentEx(tournamentRecord(28));
             tournaments().updateTournamentEx(tournamentRecord(29));
             auto request = makeMessage(361);
             setField<unsigned int>(*request, "tournamentId", 28);
             model().sendRequest(request, &m_window);
             auto answer = makeMessage(362);
             addRecords<CTournamentInfo>(*answer, "tournaments",
                                         {tournamentRecord(30), unchangedTournament(29), unchangedTournament(31)});
             reply(*request, answer);
         },
         {{34, 0}, {35, 28}},
         [this] {
             EXPECT_EQ(tournaments().getTournamentInfoEx(29).name, "Tournament 29") << "kept as stored";
             EXPECT_EQ(tournaments().getTournamentInfoEx(31).id, 0u) << "an unchanged row creates nothing";
             // Every id is kept; the lists show the stored ones.
             const auto related = tournaments().getRelatedTournaments(28);
             ASSERT_EQ(related.size(), 2u);
             EXPECT_EQ(related[0].id, 30u);
             EXPECT_EQ(related[1].id, 29u);
         }},
        {"TournamentsListForGrantTicket",
         [this] {
             // The answer to "GetTournamentsListForGrantTicket".
             auto request = makeMessage(338);
             setField<unsigned int>(*request, "grantTicketId", 5);
             model().sendRequest(request, &m_window);
             auto answer = makeMessage(339);
             addRecords<CTournamentInfo>(*answer, "tournaments", {tournamentRecord(32)});
             reply(*request, answer);
         },
         {{34, 0}},
         [this] { EXPECT_EQ(tournaments().getTournamentInfoEx(32).id, 32u); }},
        {"SubscribeTournament accepted",
         [this] {
             auto request = makeMessage(184);
             setField<unsigned int>(*request, "tournamentId", 33);
             model().sendRequest(request, &m_window);
             reply(*request, makeResultFor(*request, 0));
         },
         {},
         [this] { EXPECT_TRUE(model().subscribedTournaments().isSubscriber(33, &m_window)); }},
        {"SubscribeTournament refused",
         [this] {
             auto request = makeMessage(184);
             setField<unsigned int>(*request, "tournamentId", 34);
             model().sendRequest(request, &m_window);
             reply(*request, makeResultFor(*request, 6));
         },
         {},
         [this] { EXPECT_FALSE(model().subscribedTournaments().hasSubscribers(34)); }},
        {"UnsubscribeTournament",
         [this] {
             auto request = makeMessage(185);
             setField<unsigned int>(*request, "tournamentId", 33);
             model().sendRequest(request, &m_window);
             reply(*request, makeResultFor(*request, 0));
         },
         {},
         [this] { EXPECT_EQ(lastPending(185), nullptr) << "the reply completed the request"; }},
    };

    for (const Row& row : rows) {
        takeNotifications();
        row.act();
        expectNotifications(takeModelNotifications(), row.notifications, row.name);
        if (row.check)
            row.check();
    }
}

TEST_F(TournamentListHandlersTest, PlayerNamesAreMaskedAsConfigured)
{
    auto& configuration = Vivor::common::CVivorConfiguration::instance();
    const unsigned saved = configuration.m_anonymizePlayerNameWithNumOfStartingChars;
    configuration.m_anonymizePlayerNameWithNumOfStartingChars = 2;
    CPlayerInTournamentInfo other = playerRow(8, 1);
    other.nick = "Alberto";
    CPlayerInTournamentInfo mine = playerRow(8, kMyPlayerId);
    mine.nick = "Myself";
    receive(playersPage(8, {other, mine}, 2, 0));
    configuration.m_anonymizePlayerNameWithNumOfStartingChars = saved;

    EXPECT_EQ(tournaments().findTournamentPlayer(8, 1, 0).nick, "Al*****");
    EXPECT_EQ(tournaments().findTournamentPlayer(8, kMyPlayerId, 0).nick, "Myself");
}

} // namespace
} // namespace tourntest
