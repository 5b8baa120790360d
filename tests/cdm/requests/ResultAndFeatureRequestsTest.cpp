// The game history queries and the hands offered for replay, referrals and
// player look-ups, the templates lists, the paid table features, thrown
// emoji, the preferred currency, the confirmation of a lobby text, and the
// generic senders of a message built by the caller.

#include "RequestCaptureFixture.h"

namespace requesttest {
namespace {

using TCodes = std::set<std::int32_t>;
using TIds = std::set<std::uint32_t>;

std::shared_ptr<CMessage> callersMessage()
{
    return Vivor::CMessageFactory::instance().createInstance(37);
}

std::vector<FieldValue> cashQueryFields()
{
    return {text("dateFrom", "2024-01-01"), text("dateTo", "2024-02-01"), u32("playerId", 900),
            i32s("gameTypes", {'H', 'O'}),  i32s("numSeats", {2, 6, 9}),   i32s("moneyTypes", {}),
            i32s("potTypes", {1}),          i32("resultType", 3),          i32s("stakesTypes", {4, 8}),
            i32("recordsLimit", 50),        i32("recordsOffset", 100)};
}

class ResultAndFeatureRequestsTest : public RequestCaptureFixture
{
};

TEST_F(ResultAndFeatureRequestsTest, EachRequestSendsItsFields)
{
    const EGate none = EGate::None;
    const EGate pending = EGate::Pending;
    const EFailure logged = EFailure::Logged;
    runRows({
        // Messages built by the caller.
        {"SendRequest", [](CClientDataModel& m, void* r) { m.sendRequest(callersMessage(), 7, r); }, 37, {}},
        {"SendRawGameMessage", [](CClientDataModel& m, void* r) { m.sendRawGameMessage(callersMessage(), 7, r); }, 37,
         {}, none, logged, "CClientDataModel::sendRawGameMessage(): "},
        // Referrals and look-ups.
        {"AddReferal", [](CClientDataModel& m, void* r) { m.requestAddReferal(900, 901, r); }, 626,
         {u32("refererPlayerId", 900), u32("referalPlayerId", 901), u32("initiatorPlayerId", kMyPlayerId),
          u32("action", 0)}},
        {"RemoveReferal", [](CClientDataModel& m, void* r) { m.requestRemoveReferal(900, 901, r); }, 626,
         {u32("refererPlayerId", 900), u32("referalPlayerId", 901), u32("initiatorPlayerId", kMyPlayerId),
          u32("action", 1)}},
        {"ReferalsList", [](CClientDataModel& m, void* r) { m.requestReferalsList(900, r); }, 627,
         {u32("playerId", 900)}},
        {"PlayerNickById", [](CClientDataModel& m, void* r) { m.requestPlayerNickById(900, r); }, 629,
         {u32("playerId", 900), text("skinKey", "")}},
        {"PlayerIdByNick", [](CClientDataModel& m, void* r) { m.requestPlayerIdByNick("bob", r); }, 210,
         {text("playerNick", "bob"), text("skinKey", "")}},
        {"ManualTableTemplatesList", [](CClientDataModel& m, void* r) { m.requestManualTableTemplatesList(r); }, 661,
         {}},
        {"ManualTournamentTemplatesList",
         [](CClientDataModel& m, void* r) { m.requestManualTournamentTemplatesList(r); }, 802, {}},
        // Table features, account and lobby messages: each logs its failure.
        {"ActivateInsuranceTimeBank",
         [](CClientDataModel& m, void* r) { m.requestActivateInsuranceTimeBank(31, 77, -30, r); }, 636,
         {u32("tableId", 31), u32("productId", 77), i32("time", -30)}, none, logged,
         "CClientDataModel::requestActivateInsuranceTimeBank( 31, 77, -30 ): "},
        {"ActivateRabbitHunting", [](CClientDataModel& m, void* r) { m.requestActivateRabbitHunting(31, 2, 77, r); },
         637, {u32("tableId", 31), u32("playerEntryIdx", 2), u32("productId", 77)}, none, logged,
         "CClientDataModel::requestActivateRabbitHunting( 31, 77 ): "},
        {"ActivateTableTimeBankWithPackage",
         [](CClientDataModel& m, void* r) { m.requestActivateTableTimeBank(31, 2, 77, true, 60, r); }, 821,
         {u32("tableId", 31), u32("playerEntryIdx", 2), u32("fastPurchaseProductId", 77), flag("usePackage", true),
          u32("additionalTimeBankInSeconds", 60)},
         none, logged, "CClientDataModel::requestActivateTableTimeBank( 31, 77, 1 ): "},
        {"ActivateTableTimeBank",
         [](CClientDataModel& m, void* r) { m.requestActivateTableTimeBank(31, 2, 77, false, 0, r); }, 821,
         {u32("tableId", 31), u32("playerEntryIdx", 2), u32("fastPurchaseProductId", 77), flag("usePackage", false),
          u32("additionalTimeBankInSeconds", 0)},
         none, logged, "CClientDataModel::requestActivateTableTimeBank( 31, 77, 0 ): "},
        {"ChangePreferredCurrency", [](CClientDataModel& m, void* r) { m.requestChangePreferredCurrency(3, r); }, 728,
         {u32("preferredCurrencyId", 3)}, none, logged, "CClientDataModel::requestChangePreferredCurrency( 3 ): "},
        {"ThrowEmoji", [](CClientDataModel& m, void* r) { m.requestThrowEmoji(31, 900, 77, "kiss", r); }, 805,
         {u32("tableId", 31), u32("playerId", 900), u32("productId", 77), text("emojiCode", "kiss")}, none, logged,
         "CClientDataModel::requestThrowEmoji: "},
        {"ConfirmLobbyCustomMessage", [](CClientDataModel& m, void* r) { m.requestConfirmLobbyCustomMessage(12, r); },
         781, {u32("confirmationId", 12)}, none, logged,
         "CClientDataModel::requestConfirmLobbyCustomMessage( 12 ): "},
        // Game history: type and id sets go out in ascending order.
        {"GetMyGamesTournaments",
         [](CClientDataModel& m, void* r) {
             m.requestGetMyGamesTournaments("2024-01-01", "2024-02-01", 900, {5, 1, 3}, {'O', 'H'}, {}, 2, {7, 6}, 50,
                                            100, r);
         },
         750,
         {text("dateFrom", "2024-01-01"), text("dateTo", "2024-02-01"), u32("playerId", 900),
          i32s("scheduledTypes", {1, 3, 5}), i32s("gameTypes", {'H', 'O'}), i32s("moneyTypes", {}),
          i32("resultType", 2), i32s("entryFeeTypes", {6, 7}), i32("recordsLimit", 50), i32("recordsOffset", 100)},
         none, logged, "CClientDataModel::requestGetMyGamesTournaments : "},
        {"GetMyGamesTournamentsDetails",
         [](CClientDataModel& m, void* r) { m.requestGetMyGamesTournamentsDetails(TIds{9, 4000000000u, 4}, 20, 0, r); },
         752, {u32s("playerInTournamentsIds", {4, 9, 4000000000LL}), i32("recordsLimit", 20), i32("recordsOffset", 0)},
         pending, logged, "CClientDataModel::requestGetMyGamesTournamentsDetails : "},
        {"GetMyGamesMyResults",
         [](CClientDataModel& m, void* r) {
             m.requestGetMyGamesMyResults("2024-01-01", "2024-02-01", 900, {'O', 'H'}, {9, 2, 6}, {}, {1}, 3, {8, 4},
                                          50, 100, r);
         },
         746, cashQueryFields(), pending, logged, "CClientDataModel::requestGetMyGamesMyResults : "},
        {"GetMyGamesMyResultsDetails",
         [](CClientDataModel& m, void* r) { m.requestGetMyGamesMyResultsDetails(TIds{3, 1}, 10, 5, r); }, 748,
         {u32s("playerOnTableIds", {1, 3}), i32("recordsLimit", 10), i32("recordsOffset", 5)}, pending, logged,
         "CClientDataModel::requestGetMyGamesMyResultsDetails : "},
        {"GetMyGamesCashHands",
         [](CClientDataModel& m, void* r) {
             m.requestGetMyGamesCashHands("2024-01-01", "2024-02-01", 900, {'O', 'H'}, {9, 2, 6}, {}, {1}, 3, {8, 4},
                                          50, 100, r);
         },
         754, cashQueryFields(), pending, logged, "CClientDataModel::requestGetMyGamesCashHands : "},
        {"GetMyGamesMyStatistics",
         [](CClientDataModel& m, void* r) {
             m.requestGetMyGamesMyStatistics("2024-01-01", "2024-02-01", 900, {'O', 'H'}, 4, r);
         },
         756,
         {text("dateFrom", "2024-01-01"), text("dateTo", "2024-02-01"), u32("playerId", 900),
          i32s("gameTypes", {'H', 'O'}), i32("statisticsType", 4)},
         pending, logged, "CClientDataModel::requestGetMyGamesMyStatistics : "},
        {"HandsListForReplay", [](CClientDataModel& m, void* r) { m.requestHandsListForReplay(31, 20, 40, r); }, 771,
         {u32("tableId", 31), u32("playerId", kMyPlayerId), i32("recordsLimit", 20), i32("recordsOffset", 40)},
         pending, logged, "CClientDataModel::requestHandsListForReplay : "},
    });
}

// The queries tell whether they went out: true when handed to the server,
// false while one of the type is pending or after a failure.
TEST_F(ResultAndFeatureRequestsTest, QueriesReportWhetherTheyWentOut)
{
    struct QueryCase
    {
        const char* name;
        std::function<bool(CClientDataModel&)> call;
        bool pendingTested;
    };
    const QueryCase cases[] = {
        {"Tournaments",
         [](CClientDataModel& m) {
             return m.requestGetMyGamesTournaments("", "", 0, {}, {}, {}, 0, {}, 0, 0, nullptr);
         },
         false},
        {"TournamentsDetails",
         [](CClientDataModel& m) { return m.requestGetMyGamesTournamentsDetails({}, 0, 0, nullptr); },
         true},
        {"MyResults",
         [](CClientDataModel& m) {
             return m.requestGetMyGamesMyResults("", "", 0, {}, {}, {}, {}, 0, {}, 0, 0, nullptr);
         },
         true},
        {"MyResultsDetails", [](CClientDataModel& m) { return m.requestGetMyGamesMyResultsDetails({}, 0, 0, nullptr); },
         true},
        {"CashHands",
         [](CClientDataModel& m) {
             return m.requestGetMyGamesCashHands("", "", 0, {}, {}, {}, {}, 0, {}, 0, 0, nullptr);
         },
         true},
        {"MyStatistics", [](CClientDataModel& m) { return m.requestGetMyGamesMyStatistics("", "", 0, {}, 0, nullptr); },
         true},
        {"HandsListForReplay",
         [](CClientDataModel& m) { return m.requestHandsListForReplay(31, 0, 0, nullptr); }, true},
    };
    for (const QueryCase& c : cases) {
        SCOPED_TRACE(c.name);
        makeModel();
        EXPECT_TRUE(c.call(model()));
        EXPECT_EQ(c.call(model()), !c.pendingTested) << "a second one while the first is pending";
        EXPECT_EQ(takeSent().size(), c.pendingTested ? 1u : 2u);
        // Answered (here: ended as lost), the next one goes out again.
        EXPECT_TRUE(c.call(model()));
        takeSent();

        takeNextMessageId();
        EXPECT_FALSE(c.call(model())) << "a failure";
        EXPECT_TRUE(takeSent().empty());
    }
}

// The replay list notes every call at info level, even one it then skips.
TEST_F(ResultAndFeatureRequestsTest, HandsListForReplayLogsEveryCall)
{
    qal::test::CLogCapture::clear();
    EXPECT_TRUE(model().requestHandsListForReplay(31, 20, 0, nullptr));
    EXPECT_FALSE(model().requestHandsListForReplay(4000000000u, 20, 0, nullptr));
    const std::string head = "INFO CClientDataModel::requestHandsListForReplay : ";
    EXPECT_EQ(requestLog(), (std::vector<std::string>{head + "31", head + "4000000000"}));
    EXPECT_EQ(takeSent().size(), 1u);
}

} // namespace
} // namespace requesttest
