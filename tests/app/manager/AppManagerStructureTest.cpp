// The application manager's own structure: the game options it passes on to
// the open dialogs, the country flags, the session timer and its limit, the
// busy cursor, the orientation test, the main dialog's context banner, the
// content reload after an update and the dialog hooks.
#include "app/support/AppFixture.h"
#include "app/support/FakeForms.h"

#include "base/datetime/DateTimeText.h"
#include "catalog/TypedFields.h"
#include "cdm/connection/ServerRef.h"
#include "protocol/messages/Message.h"
#include "protocol/records/TableInfoPermanent.h"
#include "core/app/UiIdiom.h"
#include "core/flags/CountryIcons.h"
#include "core/tracking/SessionDurationManager.h"
#include "gui/dialogs/DialogAppHooks.h"
#include "gui/skins/SkinPaths.h"
#include "gui/skinsmanager/TableSkinsManagers.h"
#include "scl/banner/IBanner.h"
#include "support/ModelTestRuntime.h"
#include "scl/window/IForm.h"
#include "scl/window/IWindow.h"

#include <QApplication>
#include <QCursor>
#include <QWidget>

#include <memory>
#include <string>
#include <vector>

namespace appmanagerstructuretest {
namespace {

using appfixture::CAppFixture;
using appfixture::CConfigurationSwitches;
using fakeforms::CFakeDialog;
using fakeforms::CFakeOptionsDialog;
using qal::base::CStringUtf8;
using Vivor::common::CVivorConfiguration;

// A manager that notes the context banners it is asked to show.
class CBannerManager : public Vivor::cc::CAppManager
{
public:
    using CAppManager::CAppManager;

    void showContextBanner(Vivor::gui::IVivorDialog* dialog, std::int32_t kind) override
    {
        banners.emplace_back(dialog, kind);
    }

    std::vector<std::pair<Vivor::gui::IVivorDialog*, std::int32_t>> banners;
};

class AppManagerStructureTest : public CAppFixture
{
protected:
    void TearDown() override
    {
        for (CFakeDialog* dialog : m_dialogs)
            delete dialog;
        m_dialogs.clear();
        CAppFixture::TearDown();
    }

    std::unique_ptr<Vivor::cc::CAppManager> makeManager(const Vivor::cc::CAppManagerEnvironment& environment) override
    {
        return std::make_unique<CBannerManager>(&m_helper, environment);
    }
    CBannerManager& manager() { return static_cast<CBannerManager&>(*m_manager); }

    // An open dialog that holds game options, registered with the manager.
    CFakeOptionsDialog* openOptionsDialog(const char* id)
    {
        auto* dialog = new CFakeOptionsDialog(model(), pump(), m_manager.get(), "/fake_dialog", id, nullptr);
        m_dialogs.push_back(dialog);
        EXPECT_TRUE(dialog->open());
        return dialog;
    }
    CFakeDialog* openPlainDialog(const char* id, const char* skinPath = "/fake_dialog")
    {
        auto* dialog = new CFakeDialog(model(), pump(), m_manager.get(), skinPath, id, nullptr);
        m_dialogs.push_back(dialog);
        EXPECT_TRUE(dialog->open());
        return dialog;
    }

    std::vector<CFakeDialog*> m_dialogs;
};

TEST_F(AppManagerStructureTest, AnOptionReachesEveryOpenDialogThatHoldsOptions)
{
    logIn();
    CFakeOptionsDialog* first = openOptionsDialog("first");
    CFakeOptionsDialog* second = openOptionsDialog("second");
    openPlainDialog("plain");
    CFakeOptionsDialog* third = openOptionsDialog("third");
    ASSERT_EQ(m_manager->vivorDialogs().size(), 4u);

    m_manager->setQuickSeatingEnabledOption(true);
    m_manager->setQuickSeatingAmountInBbOption(150);
    m_manager->setAutoRebuyOption(true, 40, 120);
    m_manager->setFastTournamentRegistration(true);
    m_manager->setDisableStatisticsOption(true);

    EXPECT_TRUE(m_manager->getQuickSeatingEnabledOption());
    EXPECT_EQ(m_manager->getQuickSeatingAmountInBbOption(), 150);
    EXPECT_TRUE(m_manager->getFastTournamentRegistration());
    EXPECT_TRUE(m_manager->getDisableStatisticsOption());
    for (CFakeOptionsDialog* dialog : {first, second, third}) {
        SCOPED_TRACE(dialog->dialogId().toStdString<char>());
        EXPECT_TRUE(dialog->getQuickSeatingEnabledOption());
        EXPECT_EQ(dialog->getQuickSeatingAmountInBbOption(), 150);
        EXPECT_TRUE(dialog->getAutoRebuyEnabledOption());
        EXPECT_EQ(dialog->getAutoRebuyMinLimitInBbOption(), 40);
        EXPECT_EQ(dialog->getAutoRebuyAmountInBbOption(), 120);
        EXPECT_TRUE(dialog->getDontOpenTournLobbyOnStartOption());
        EXPECT_TRUE(dialog->getDisableStatisticsOption());
    }
}

TEST_F(AppManagerStructureTest, APlayerOptionChangesNothingWhileLoggedOut)
{
    CFakeOptionsDialog* dialog = openOptionsDialog("options");
    const bool seating = m_manager->getQuickSeatingEnabledOption();
    const std::int64_t amount = m_manager->getQuickSeatingAmountInBbOption();
    const bool rebuy = m_manager->getAutoRebuyEnabledOption();

    m_manager->setQuickSeatingEnabledOption(!seating);
    m_manager->setQuickSeatingAmountInBbOption(amount + 7);
    m_manager->setAutoRebuyOption(!rebuy, 11, 22);
    m_manager->setFastTournamentRegistration(true);

    EXPECT_EQ(m_manager->getQuickSeatingEnabledOption(), seating);
    EXPECT_EQ(m_manager->getQuickSeatingAmountInBbOption(), amount);
    EXPECT_EQ(m_manager->getAutoRebuyEnabledOption(), rebuy);
    EXPECT_FALSE(m_manager->getFastTournamentRegistration());
    EXPECT_EQ(dialog->getQuickSeatingEnabledOption(), seating);
    EXPECT_EQ(dialog->getAutoRebuyEnabledOption(), rebuy);
    EXPECT_FALSE(dialog->getDontOpenTournLobbyOnStartOption());

    // The statistics switch is nobody's own: it goes through logged out.
    m_manager->setDisableStatisticsOption(true);
    EXPECT_TRUE(dialog->getDisableStatisticsOption());
}

TEST_F(AppManagerStructureTest, TheCountryFlagsAreBuiltOnceAndKept)
{
    Vivor::cc::CCountryIcons* flags = m_manager->countryFlags();
    ASSERT_NE(flags, nullptr);
    EXPECT_EQ(m_manager->countryFlags(), flags);
    EXPECT_EQ(m_manager->countryFlags(), flags);
}

TEST_F(AppManagerStructureTest, TheDialogHooksAreTheManagerWhileItLives)
{
    EXPECT_EQ(Vivor::gui::dialogAppHooks(), static_cast<Vivor::gui::IDialogAppHooks*>(m_manager.get()));
    m_manager->stopApp();
    m_started = false;
    Vivor::cc::clearAppManagerPointers();
    m_manager.reset();
    EXPECT_EQ(Vivor::gui::dialogAppHooks(), nullptr);
    EXPECT_EQ(Vivor::scl::IBanner::globalEvents(), nullptr);
}

TEST_F(AppManagerStructureTest, TheLanguageReachesTheSkinsAndThenTheLobbyForms)
{
    auto& tables = Vivor::gui::getClientTableSkinsManager();
    auto& chineseTables = Vivor::gui::getClientChineseTableSkinsManager();
    tables.addSkin(0);
    tables.addSkin(5);
    chineseTables.addSkin(0);
    for (const bool chinese : {false, true}) {
        SCOPED_TRACE(chinese);
        const CStringUtf8 language = chinese ? "de" : "ru";
        Vivor::gui::setUseSeparateChineseTableSkins(chinese);
        chineseTables.setLanguageForAll("");
        testsupport::takeNotifications(*model());

        m_manager->changeLanguage(language);

        EXPECT_EQ(Vivor::gui::getClientSkinsManager().strings().languageCode(), language);
        EXPECT_EQ(tables.findSkin(0)->strings().languageCode(), language);
        EXPECT_EQ(tables.findSkin(5)->strings().languageCode(), language);
        EXPECT_EQ(chineseTables.findSkin(0)->strings().languageCode(), chinese ? language : CStringUtf8());
        std::vector<std::string> tags;
        for (const auto& notification : testsupport::takeNotifications(*model())) {
            if (notification->type() == Vivor::cdm::ntLocaleChanged)
                tags.push_back(notification->getParam("tag").toStdString<char>());
        }
        EXPECT_EQ(tags, std::vector<std::string>{language.toStdString<char>()});
    }

    Vivor::gui::setUseSeparateChineseTableSkins(false);
    m_manager->changeLanguage("");
    tables.removeSkin(5);
}

TEST_F(AppManagerStructureTest, TheReloadAfterAnUpdateReadsTheNewStrings)
{
    const QString content = QString::fromUtf8(m_platform.cacheFolderPath().c_str()) + QStringLiteral("content/");
    appfixture::writeFile(content + "strings.txt", "updated.text:=Fresh from the update\n");
    ASSERT_NE(m_manager->getText("updated.text"), "Fresh from the update");
    // A skin file the update brought was remembered as missing.
    Vivor::gui::setExistenceCacheEnabled(true);
    const QString added = content + QStringLiteral("added-by-update.png");
    const qal::base::CStringUtf8 addedPath(added.toUtf8().constData());
    ASSERT_FALSE(Vivor::gui::cachedFileExists(addedPath));
    appfixture::writeFile(added, "png");
    ASSERT_FALSE(Vivor::gui::cachedFileExists(addedPath));

    // The dialog base reaches the reload through its hooks.
    Vivor::gui::dialogAppHooks()->reloadContentAfterUpdate();

    EXPECT_EQ(m_manager->getText("updated.text"), "Fresh from the update");
    EXPECT_TRUE(Vivor::gui::cachedFileExists(addedPath));
    Vivor::gui::setExistenceCacheEnabled(false);
    // The lobby server of the content's "Client.ini" goes to the data model.
    ASSERT_TRUE(model()->lobbyServer());
    const Vivor::cdm::CServerEndpoint lobby = model()->lobbyServer()->endpoint();
    EXPECT_EQ(lobby.address, "127.0.0.1");
    EXPECT_EQ(lobby.port, m_lobbyPort);
}

TEST_F(AppManagerStructureTest, TheMainDialogShowsTheContextBannerOfTheLoginState)
{
    CFakeDialog* lobby = openPlainDialog("lobby");
    CConfigurationSwitches switches;

    // Logged out with the initial login required: no banner.
    switches.set(&CVivorConfiguration::m_requireMobileInitialLogin, true);
    m_manager->setMainDialog(lobby);
    EXPECT_EQ(m_manager->mainDialog(), lobby);
    EXPECT_TRUE(manager().banners.empty());

    // Logged out on a desktop without it: no banner either.
    const std::int32_t idiom = Vivor::cc::getUiIdiom();
    Vivor::cc::setUiIdiom(Vivor::cc::kIdiomDesktop);
    switches.set(&CVivorConfiguration::m_requireMobileInitialLogin, false);
    m_manager->setMainDialog(lobby);
    EXPECT_TRUE(manager().banners.empty());

    // Logged out on a phone without it: the banner of unauthorized users.
    Vivor::cc::setUiIdiom(Vivor::cc::kIdiomPhone);
    m_manager->setMainDialog(lobby);
    Vivor::cc::setUiIdiom(idiom);
    ASSERT_EQ(manager().banners.size(), 1u);
    EXPECT_EQ(manager().banners.back().second, 3);

    logIn();
    m_manager->setMainDialog(lobby);
    ASSERT_EQ(manager().banners.size(), 2u);
    EXPECT_EQ(manager().banners.back().first, lobby);
    EXPECT_EQ(manager().banners.back().second, 1);

    // None only clears the main dialog.
    m_manager->setMainDialog(nullptr);
    EXPECT_EQ(m_manager->mainDialog(), nullptr);
    EXPECT_EQ(manager().banners.size(), 2u);
}

TEST_F(AppManagerStructureTest, TheBusyCursorGoesToTheFormOfALiveSinkElseToTheApplication)
{
    using Vivor::cc::IQueuedNotificationSink;
    CFakeDialog* dialog = openPlainDialog("busy");
    auto* widget = qobject_cast<QWidget*>(dialog->dialogWindow()->qObject());
    ASSERT_NE(widget, nullptr);
    auto* sink = static_cast<IQueuedNotificationSink*>(dialog);

    m_manager->setBusyCursor(sink, true);
    EXPECT_EQ(widget->cursor().shape(), Qt::BusyCursor);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    m_manager->setBusyCursor(sink, false);
    EXPECT_EQ(widget->cursor().shape(), Qt::ArrowCursor);

    // The form's notification sink object stands for the form.
    m_manager->setBusyCursor(dialog->sinkObject(), true);
    EXPECT_EQ(widget->cursor().shape(), Qt::BusyCursor);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    m_manager->setBusyCursor(dialog->sinkObject(), false);
    EXPECT_EQ(widget->cursor().shape(), Qt::ArrowCursor);

    // No sink, or a sink that is no form: the application's cursor.
    for (IQueuedNotificationSink* other : {static_cast<IQueuedNotificationSink*>(nullptr),
                                           static_cast<IQueuedNotificationSink*>(m_manager.get())}) {
        m_manager->setBusyCursor(other, true);
        ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
        EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::BusyCursor);
        EXPECT_EQ(widget->cursor().shape(), Qt::ArrowCursor);
        m_manager->setBusyCursor(other, false);
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    }

    // A sink that is gone is left alone.
    m_dialogs.clear();
    delete dialog;
    m_manager->setBusyCursor(sink, true);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(AppManagerStructureTest, TheOrientationFollowsTheActiveMainDialog)
{
    m_manager->setOrientationOverride(0);
    m_manager->setDeviceOrientation(2, false);
    EXPECT_FALSE(m_manager->isPortraitOrientation());

    CFakeDialog* lobby = openPlainDialog("lobby");
    const int landscape = Vivor::cc::getPrimaryScreenOrientation() == 2 ? 1 : 0;
    lobby->dialogForm()->setUserValue(landscape);
    m_manager->setMainDialog(lobby);
    auto* widget = qobject_cast<QWidget*>(lobby->dialogWindow()->qObject());
    ASSERT_NE(widget, nullptr);
    // Activating a form makes its stored value the device orientation; the
    // device stays in landscape here.
    const auto activate = [this](QWidget* window) {
        QApplication::setActiveWindow(window);
        appfixture::drainEvents();
        m_manager->setDeviceOrientation(2, false);
    };
    activate(widget);
    ASSERT_EQ(QApplication::activeWindow(), widget);
    EXPECT_TRUE(m_manager->isPortraitOrientation());

    // The form's stored value must match the screen.
    lobby->dialogForm()->setUserValue(1 - landscape);
    EXPECT_FALSE(m_manager->isPortraitOrientation());
    lobby->dialogForm()->setUserValue(landscape);

    // Another window active.
    CFakeDialog* other = openPlainDialog("other");
    activate(qobject_cast<QWidget*>(other->dialogWindow()->qObject()));
    EXPECT_FALSE(m_manager->isPortraitOrientation());

    // An explicit orientation decides alone.
    activate(widget);
    ASSERT_TRUE(m_manager->isPortraitOrientation());
    m_manager->setOrientationOverride(2);
    EXPECT_FALSE(m_manager->isPortraitOrientation());
    m_manager->setOrientationOverride(1);
    EXPECT_TRUE(m_manager->isPortraitOrientation());
    m_manager->setOrientationOverride(0);
    m_manager->setMainDialog(nullptr);
}

// ---- The session timer.

class AppManagerSessionTest : public CAppFixture
{
protected:
    bool startsManager() const override { return false; }
};

TEST_F(AppManagerSessionTest, TheTimerExistsOnlyWithResponsibleGaming)
{
    CConfigurationSwitches switches;
    switches.set(&CVivorConfiguration::m_useResponsibleGaming, false);
    startManager();
    EXPECT_EQ(m_manager->sessionDuration(), nullptr);
    EXPECT_FALSE(m_manager->isSessionLimitSet());
    EXPECT_FALSE(m_manager->isSessionLimitReached());
    EXPECT_EQ(m_manager->sessionLimit(), -1);
    logIn();
    EXPECT_EQ(m_manager->setSessionLimit(600), 0);
    EXPECT_EQ(m_manager->sessionLimit(), -1);
}

TEST_F(AppManagerSessionTest, OnlyASuccessfulStartMakesTheTimerAndTheStopDeletesIt)
{
    CConfigurationSwitches switches;
    switches.set(&CVivorConfiguration::m_useResponsibleGaming, true);
    startManager();
    Vivor::cc::CSessionDurationManager* first = m_manager->sessionDuration();
    ASSERT_NE(first, nullptr);
    first->setMaxSessionSeconds(900);

    // The core starts once per manager: a second start fails (its library
    // set-up throws) and leaves the timer as it was.
    EXPECT_ANY_THROW(m_manager->startApp(true, false));
    EXPECT_EQ(m_manager->sessionDuration(), first);
    EXPECT_EQ(m_manager->sessionLimit(), 900);

    m_manager->stopApp();
    m_started = false;
    EXPECT_EQ(m_manager->sessionDuration(), nullptr);
}

class AppManagerSessionLimitTest : public AppManagerSessionTest
{
protected:
    void SetUp() override
    {
        AppManagerSessionTest::SetUp();
        m_switches.set(&CVivorConfiguration::m_useResponsibleGaming, true);
        startManager();
        logIn();
        ASSERT_NE(timer(), nullptr);
    }

    Vivor::cc::CSessionDurationManager* timer() { return m_manager->sessionDuration(); }
    // The limit as set that many seconds ago.
    void limitChangedAgo(std::int32_t limit, std::int32_t seconds)
    {
        timer()->setMaxSessionSeconds(limit);
        timer()->setMaxSessionSecondsChangeTime(
            qal::base::addSecondsToTimeString(qal::base::utcNowAsString(), -seconds));
    }

    CConfigurationSwitches m_switches;
};

TEST_F(AppManagerSessionLimitTest, AFirstLimitIsStoredAtOnceAndNeverBelowFiveMinutes)
{
    struct Row
    {
        std::int32_t asked;
        std::int32_t stored;
    };
    for (const Row& row : {Row{120, 300}, Row{0, -1}, Row{-5, -1}, Row{301, 301}, Row{3600, 3600}}) {
        SCOPED_TRACE(row.asked);
        timer()->setMaxSessionSeconds(-1);
        timer()->setMaxSessionSecondsChangeTime("0000-00-00 00:00:00");
        EXPECT_EQ(m_manager->setSessionLimit(row.asked), 0);
        EXPECT_EQ(m_manager->sessionLimit(), row.stored);
        EXPECT_EQ(m_manager->isSessionLimitSet(), row.stored > 0);
        // The change is stamped now.
        EXPECT_LT(timer()->secondsSinceLimitChange(), 60u);
    }
}

TEST_F(AppManagerSessionLimitTest, ALowerLimitTakesEffectAtOnce)
{
    limitChangedAgo(3600, 60);
    EXPECT_EQ(m_manager->setSessionLimit(1800), 0);
    EXPECT_EQ(m_manager->sessionLimit(), 1800);
    EXPECT_EQ(m_manager->setSessionLimit(100), 0);
    EXPECT_EQ(m_manager->sessionLimit(), 300);
    EXPECT_FALSE(timer()->hasScheduledChange());
}

TEST_F(AppManagerSessionLimitTest, ARaiseWithinAWeekIsRefusedForTheRestOfIt)
{
    limitChangedAgo(1800, 3600);
    const std::int32_t answer = m_manager->setSessionLimit(3600);
    EXPECT_LE(answer, -(604800 - 3600 - 60));
    EXPECT_GE(answer, -(604800 - 3600));
    EXPECT_EQ(m_manager->sessionLimit(), 1800);
    // Removing the limit is a raise too.
    EXPECT_LT(m_manager->setSessionLimit(0), 0);
    EXPECT_EQ(m_manager->sessionLimit(), 1800);
    EXPECT_FALSE(timer()->hasScheduledChange());
}

TEST_F(AppManagerSessionLimitTest, ARaiseAfterAWeekWaitsADayAndOnlyOnce)
{
    limitChangedAgo(1800, 8 * 86400);
    EXPECT_EQ(m_manager->setSessionLimit(3600), 86400);
    EXPECT_EQ(m_manager->sessionLimit(), 1800);
    ASSERT_TRUE(timer()->hasScheduledChange());
    EXPECT_EQ(timer()->scheduledMaxSessionSeconds(), 3600);

    EXPECT_EQ(m_manager->setSessionLimit(7200), 3363100);
    EXPECT_EQ(timer()->scheduledMaxSessionSeconds(), 3600);

    // A lower limit while a raise waits replaces the waiting value.
    EXPECT_EQ(m_manager->setSessionLimit(900), 0);
    EXPECT_EQ(timer()->scheduledMaxSessionSeconds(), 900);
    EXPECT_EQ(m_manager->sessionLimit(), 1800);
}

TEST_F(AppManagerSessionLimitTest, NothingChangesForTheSameLimitOrWhileLoggedOut)
{
    limitChangedAgo(1800, 8 * 86400);
    EXPECT_EQ(m_manager->setSessionLimit(1800), 0);
    EXPECT_FALSE(timer()->hasScheduledChange());
    logOut();
    EXPECT_EQ(m_manager->setSessionLimit(600), 0);
    EXPECT_EQ(m_manager->sessionLimit(), 1800);
}

} // namespace
} // namespace appmanagerstructuretest

namespace appmanagerstructuretest {
namespace {

// The session timer reaching its limit, through the manager's services.
class AppManagerSessionEndTest : public AppManagerSessionLimitTest
{
protected:
    void TearDown() override
    {
        if (timer() != nullptr)
            timer()->stop();
        delete m_table;
        AppManagerSessionLimitTest::TearDown();
    }

    // Runs the timer once with the session past its limit.
    void reachLimit()
    {
        timer()->setMaxSessionSeconds(300);
        timer()->setSessionSeconds(400);
        timer()->start();
    }
    std::size_t pendingOf(int type)
    {
        std::vector<std::shared_ptr<Vivor::CMessage>> pending;
        model()->getPendingRequests(type, pending);
        return pending.size();
    }

    fakeforms::Journal m_journal;
    fakeforms::CFakeTableWindow* m_table = nullptr;
};

TEST_F(AppManagerSessionEndTest, WithoutASeatedTableTheLimitLogsThePlayerOut)
{
    stores().lobby().setLogin("alice");
    reachLimit();
    EXPECT_TRUE(timer()->isLimitReached());
    // The counted seconds went to the server, and the stored login is gone.
    EXPECT_GE(pendingOf(Vivor::msg::CustomOptionsQuery::kType), 1u);
    EXPECT_EQ(model()->loginName(), "");
    EXPECT_FALSE(timer()->isGraceStarted());
}

TEST_F(AppManagerSessionEndTest, ASeatedTableKeepsItsWindowAndTheSessionForTheGracePeriod)
{
    stores().lobby().setLogin("alice");
    Vivor::CTableInfoPermanent table;
    table.tableId = 77;
    m_table = new fakeforms::CFakeTableWindow(model(), pump(), m_manager.get(), "poker", table, 0, &m_journal);
    ASSERT_TRUE(m_table->open());
    m_table->tableData().seatIndex = 3;

    reachLimit();

    EXPECT_TRUE(timer()->isGraceStarted());
    EXPECT_EQ(model()->loginName(), "alice");
    EXPECT_EQ(m_manager->findVivorDialog("77", false), m_table);
}

} // namespace
} // namespace appmanagerstructuretest
