// The application manager's notification routing: the masks, the dispatch
// table with the core behind it, the country flags and the list filters'
// currency choice.
#include "app/manager/RecordingAppManager.h"

#include "app/support/FakeForms.h"
#include "catalog/TypedFields.h"
#include "cdm/core/NotificationTypes.h"
#include "core/notifications/NotificationMask.h"
#include "core/notifications/NotificationPumpBase.h"

namespace appmanagernotificationstest {
namespace {

using recordingappmanager::CNotification;
using recordingappmanager::CSharedFilters;
using recordingappmanager::Journal;
using recordingappmanager::result;
using Vivor::CMessage;
namespace cdm = Vivor::cdm;
namespace msg = Vivor::msg;

CNotification response(std::shared_ptr<CMessage> request, void* requester,
                       std::shared_ptr<CMessage> reply = result(0))
{
    CNotification notification(cdm::ntResponse);
    notification.setTag("lobby");
    notification.setReply(std::move(reply));
    notification.setRequest(std::move(request));
    notification.setRequester(requester);
    return notification;
}

CNotification message(std::shared_ptr<CMessage> body)
{
    CNotification notification(cdm::ntMessage);
    notification.setTag("lobby");
    notification.setReply(std::move(body));
    return notification;
}

CNotification withObject(int type, std::uint32_t objectId)
{
    return CNotification(type, objectId);
}

class AppManagerNotificationsTest : public recordingappmanager::CRecordingManagerFixture
{
};

TEST_F(AppManagerNotificationsTest, MasksOfTheDialogsTheCoreAndTheManager)
{
    Vivor::cc::IQueuedNotificationSink& asSink = *m_manager;
    EXPECT_EQ(m_manager->getNotificationMask(), 0x1FE0C6u);
    EXPECT_EQ(asSink.getNotificationMask(), 0x1FE0C6u);
    EXPECT_EQ(m_manager->CCoreAppManager::getNotificationMask(), 0xAA046u);
    // The core's groups and the manager's addition, both whole.
    EXPECT_EQ(m_manager->getNotificationMask() & 0xAA046u, 0xAA046u);
    EXPECT_EQ(m_manager->getNotificationMask() & 0x1540C0u, 0x1540C0u);
    EXPECT_EQ(Vivor::cc::CAppManager::kAppNotificationMask, 0x1540C0u);

    fakeforms::CFakeDialog dialog(model(), pump(), nullptr, "/fake_dialog", "dialog", nullptr);
    Vivor::cc::IQueuedNotificationSink& dialogSink = dialog;
    EXPECT_EQ(dialogSink.getNotificationMask(), 1024u);
}

// The manager's own sink reads the mask: each refused login of the manager's
// own request reaches the manager's handler and opens its form.
TEST_F(AppManagerNotificationsTest, TheMaskHandsTheRefusedLoginsToTheManager)
{
    auto* main = new fakeforms::CFakeDialog(model(), pump(), nullptr, "/fake_dialog", "main", nullptr);
    m_manager->setMainDialog(main);
    m_bridge.expectedParent = main;
    std::shared_ptr<CMessage> login = msg::create<msg::Login>();
    msg::set(*login, msg::Login::login, qal::base::CStringUtf8("alice"));
    msg::set(*login, msg::Login::password, qal::base::CStringUtf8("secret"));
    const struct
    {
        int code;
        const char* form;
    } rows[] = {
        {7, "activateAccount"},
        {10, "tfaCodeForm"},
        {14, "restorePassword alice mode"},
        {15, "changePassword alice"},
        {16, "registration alice secret"},
    };
    pump()->resume();
    for (const auto& row : rows) {
        takeJournal();
        auto notification = std::make_unique<CNotification>(response(login, m_app->sinkAddress(), result(row.code)));
        model()->postNotification(std::move(notification));
        const bool reached = testsupport::runEventsUntil([&] {
            return std::find(m_journal.begin(), m_journal.end(), row.form) != m_journal.end();
        });
        EXPECT_TRUE(reached) << "code " << row.code;
    }
    pump()->pause();
    m_manager->setMainDialog(nullptr);
    delete main;
}

TEST_F(AppManagerNotificationsTest, TheDispatchTableRoutesEachTypeToItsReaction)
{
    void* const self = m_app->sinkAddress();
    static int other = 0;
    struct Row
    {
        const char* name;
        CNotification notification;
        Journal expected;
    };
    const Row rows[] = {
        {"game report", message(msg::create<msg::GameReport>()), {"gameReport 9"}},
        {"another message", message(msg::create<msg::GetLobbyState>()), {}},
        {"play-now reply to the manager", response(msg::create<msg::ClientPlayNowRequest>(), self),
         {"playNowResponse 10"}},
        {"play-now reply to another sink", response(msg::create<msg::ClientPlayNowRequest>(), &other), {}},
        {"options query of the manager", response(msg::create<msg::CustomOptionsQuery>(), self),
         {"responsibleGamingOptions 10"}},
        {"full options list of the manager", response(msg::create<msg::GetFullPlayerOptionsList>(), self),
         {"responsibleGamingOptions 10"}},
        {"options query of another sink", response(msg::create<msg::CustomOptionsQuery>(), &other), {}},
        {"any other request", response(msg::create<msg::SelectTable>(), &other), {"failedTableSelection 10"}},
        {"a response without a request", response(nullptr, self), {"failedTableSelection 10"}},
        {"go to table", withObject(cdm::ntTableGoto, 5), {"goToTable 19"}},
        {"tables list", CNotification(cdm::ntTablesListUpdated), {"tablesListUpdated 20"}},
        {"seat reserved", withObject(cdm::ntTableSeatReserved, 5), {"tableSeatReserved 21"}},
        {"tournament", withObject(cdm::ntTournamentUpdated, 8), {"tournamentUpdated 32"}},
        {"invitation", withObject(cdm::ntTournamentInvite, 8), {"tournamentInvite 33"}},
        {"sit-down", withObject(cdm::ntTournamentSitDown, 8), {"tournamentSitDown 36"}},
        {"found tables", CNotification(cdm::ntPlayerFoundTablesUpdated), {"playerFoundTables 48"}},
        {"49", CNotification(49), {"reaction49 49"}},
        {"51 with its object", withObject(51, 77), {"reaction51 77"}},
        {"57", CNotification(57), {"reaction57 57"}},
        {"61", CNotification(61), {"reaction61 61"}},
        {"75", CNotification(75), {"reaction75 75"}},
        {"82", CNotification(82), {"reaction82 82"}},
        {"108", CNotification(108), {"tournamentFinish 108"}},
        {"114 while logged out", CNotification(114), {}},
        {"a disconnection", CNotification(cdm::ntDisconnected), {}},
        {"a table update", withObject(cdm::ntTableUpdated, 5), {}},
    };
    for (const Row& row : rows) {
        takeJournal();
        m_manager->handleNotification(&row.notification);
        EXPECT_EQ(takeJournal(), row.expected) << row.name;
    }
}

// What the manager leaves alone still reaches the core.
TEST_F(AppManagerNotificationsTest, TheCoreSeesEveryNotificationAfterTheManager)
{
    void* const self = m_app->sinkAddress();
    static int other = 0;

    std::shared_ptr<CMessage> notice = msg::create<msg::NotifyFromServer>();
    msg::set(*notice, msg::NotifyFromServer::message, qal::base::CStringUtf8("Maintenance soon"));
    const CNotification fromServer = message(notice);
    m_manager->handleNotification(&fromServer);
    EXPECT_EQ(takeJournal(), (Journal{"info|Maintenance soon|Server|host"}));

    // An unauthorised session ends the web pages' parameters in the core,
    // whoever made the play-now request.
    struct Row
    {
        const char* name;
        void* requester;
        Journal expected;
    };
    const Row rows[] = {
        {"the manager's play-now request", self, {"playNowResponse 10"}},
        {"another sink's play-now request", &other, {}},
    };
    for (const Row& row : rows) {
        m_manager->setWebPageParam("ref", "x");
        const CNotification refused = response(msg::create<msg::ClientPlayNowRequest>(), row.requester, result(5));
        m_manager->handleNotification(&refused);
        EXPECT_EQ(takeJournal(), row.expected) << row.name;
        EXPECT_TRUE(m_manager->webPageParams().empty()) << row.name;
    }
}

TEST_F(AppManagerNotificationsTest, SkinAndCountryChangesDropTheCountryFlags)
{
    struct Row
    {
        const char* name;
        int type;
        const char* intParam;
        bool kept;
    };
    const Row rows[] = {
        {"skin changed, intParam 1", cdm::ntSkinChanged, "1", true},
        {"skin changed, intParam 0", cdm::ntSkinChanged, "0", false},
        {"skin changed without intParam", cdm::ntSkinChanged, nullptr, false},
        {"countries updated", 81, nullptr, false},
        {"locale changed", cdm::ntLocaleChanged, "0", true},
    };
    for (const Row& row : rows) {
        Vivor::cc::CCountryIcons* flags = m_manager->countryFlags();
        ASSERT_NE(flags, nullptr) << row.name;
        ASSERT_TRUE(m_manager->hasCountryFlags()) << row.name;
        CNotification notification(row.type);
        if (row.intParam != nullptr)
            notification.setParam("intParam", row.intParam);
        m_manager->handleNotification(&notification);
        EXPECT_EQ(m_manager->hasCountryFlags(), row.kept) << row.name;
        // The next request builds the provider again.
        EXPECT_NE(m_manager->countryFlags(), nullptr) << row.name;
        EXPECT_TRUE(m_manager->hasCountryFlags()) << row.name;
    }
}

// Filters in the order Tables, ChineseTables, ChineseOFTables, Tournaments,
// SitAndGoTournaments, SpinAndGoTournaments, PlayerTournaments; "A+" is the
// money type 'A' selected by the player, "_-" none.
TEST_F(AppManagerNotificationsTest, TheCurrencyChoiceOfTheListFilters)
{
    // 'A' is the default for both kinds of lists, 'B' serves cash lists
    // only, 'T' tournament lists only.
    addCurrency(1, 'A', 0x1 | 0x20000 | 0x2 | 0x4);
    addCurrency(2, 'B', 0x1 | 0x2);
    addCurrency(3, 'T', 0x1 | 0x4);
    appfixture::CConfigurationSwitches switches;
    auto& configuration = Vivor::common::CVivorConfiguration::instance();
    switches.set(&Vivor::common::CVivorConfiguration::m_useClubsParadigm, false);
    switches.set(&Vivor::common::CVivorConfiguration::m_useShowOnlyClubTablesForTablesList, false);
    switches.set(&Vivor::common::CVivorConfiguration::m_dontUseMoneyTypeSelector, false);

    struct Row
    {
        const char* name;
        bool clubs;
        bool onlyClubTables;
        bool dontUseSelector;
        std::set<std::int32_t> refused;
        const char* before;
        const char* after;
        const char* saves;
        bool posted;
    };
    const Row rows[] = {
        {"every money type still serves its list", false, false, false, {}, "B+ A- _- T+ A+ _- T-",
         "B+ A- _- T+ A+ _- T-", "0000000", false},
        {"a selected money type went away", false, false, false, {}, "Z+ _- _- _- _- _- _-", "A+ _- _- _- _- _- _-",
         "1000000", true},
        {"an unselected money type went away", false, false, false, {}, "Z- _- _- _- _- _- _-",
         "A- _- _- _- _- _- _-", "1000000", false},
        {"a cash money type on a tournament list", false, false, false, {}, "_- _- _- B+ _- _- _-",
         "_- _- _- A+ _- _- _-", "0001000", true},
        {"the default is refused", false, false, false, {'A'}, "Z+ _- _- Z+ _- _- _-", "B+ _- _- T+ _- _- _-",
         "1001000", true},
        {"nothing is usable", false, false, false, {'A', 'B', 'T'}, "Z+ Z- _- _- _- _- _-", "_- _- _- _- _- _- _-",
         "1100000", true},
        {"the selector is not used", false, false, true, {}, "B+ _- _- T+ _- _- _-", "A+ A+ A+ A+ A+ A+ A+",
         "0000000", true},
        {"the selector is not used, nothing to change", false, false, true, {}, "A+ A+ A+ A+ A+ A+ A+",
         "A+ A+ A+ A+ A+ A+ A+", "0000000", false},
        {"clubs, club tables only", true, true, false, {}, "_- _- _- _- _- Z+ _-", "B+ B+ B+ B+ B+ A+ B+", "0000010",
         true},
        {"clubs, club chips", true, false, false, {}, "_- _- _- _- _- _- _-", "A+ A+ A+ A+ A+ _- A+", "0000000",
         true},
        {"clubs, nothing to change", true, false, false, {}, "A+ A+ A+ A+ A+ _- A+", "A+ A+ A+ A+ A+ _- A+",
         "0000000", false},
    };
    for (const Row& row : rows) {
        configuration.m_useClubsParadigm = row.clubs;
        configuration.m_useShowOnlyClubTablesForTablesList = row.onlyClubTables;
        configuration.m_dontUseMoneyTypeSelector = row.dontUseSelector;
        m_bridge.refusedMoneyTypes = row.refused;
        expectFilterChoice(cdm::ntCurrenciesUpdate, row.name, row.before, row.after, row.saves, row.posted);
    }
}

TEST_F(AppManagerNotificationsTest, NoCurrenciesNoChoice)
{
    appfixture::CConfigurationSwitches switches;
    switches.set(&Vivor::common::CVivorConfiguration::m_dontUseMoneyTypeSelector, true);
    CSharedFilters filters;
    filters[0].setMoneyType('Z');
    filters[0].setMoneyTypeSelected(true);
    const CNotification update(cdm::ntCurrenciesUpdate);
    m_manager->handleNotification(&update);
    EXPECT_EQ(filters.state(), "Z+ _- _- _- _- _- _-");
    EXPECT_EQ(takeQueued({62, 63, 64}), std::vector<int>{});
}

} // namespace
} // namespace appmanagernotificationstest
