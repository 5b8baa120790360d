// The tournament re-entry question over a table window, and the outcomes of
// the location check at login: the logout, the warning or error over the
// main dialog, the login form once the lobby is ready and the system's
// location settings. The forms' message boxes are recorded and answered by
// the test.

#include "app/support/AppFixture.h"
#include "app/support/FakeForms.h"

#include "cdm/core/ModelStores.h"
#include "cdm/stores/LobbyStore.h"
#include "cdm/stores/MyPlayerStore.h"
#include "config/common/VivorConfiguration.h"
#include "core/net/GeoLocationProcessor.h"
#include "core/net/GeoPositionSources.h"
#include "game/text/StringBundle.h"
#include "support/ModelTestAccess.h"

#include <QBuffer>
#include <QNmeaPositionInfoSource>
#include <QPointer>

#include <gtest/gtest.h>

#include <deque>

namespace appmanagerreentrytest {
namespace {

using appfixture::CStringUtf8;
using fakeforms::CFakeDialog;
using fakeforms::Journal;

std::string asStd(const CStringUtf8& value)
{
    return value.toStdString<char>();
}

using Answers = std::deque<Vivor::scl::IForm::ModalCallback>;

// A form whose message boxes are noted ("box <icon>|<text>|<caption>|<button>
// over <id>") and whose answers wait in the test's queue, which outlives the
// form; raising it is noted too.
class CBoxDialog : public CFakeDialog
{
public:
    CBoxDialog(Vivor::main::FormModel model, Vivor::main::FormPump pump, Vivor::gui::CVivorDialogsHolder* holder,
               const char* dialogId, Journal* journal, Answers* answers)
        : CFakeDialog(model, pump, holder, "/fake_dialog", dialogId, journal), m_answers(answers)
    {
    }

    void messageBoxAsync(int icon, const CStringUtf8& body, const CStringUtf8& caption, bool, bool,
                         const CStringUtf8&, bool, Vivor::scl::IForm::ModalCallback callback,
                         const CStringUtf8& positiveText, const CStringUtf8&) override
    {
        note("box " + std::to_string(icon) + "|" + asStd(body) + "|" + asStd(caption) + "|" + asStd(positiveText)
             + " over " + asStd(dialogId()));
        m_answers->push_back(std::move(callback));
    }
    void raiseOverParent() override
    {
        note("raised " + asStd(dialogId()));
        CFakeDialog::raiseOverParent();
    }

private:
    Answers* m_answers;
};

// The manager under test, noting the re-entries it registers.
class CReEntryManager : public Vivor::cc::CAppManager
{
public:
    CReEntryManager(Vivor::cc::IAppManagerHelper* helper, const Vivor::cc::CAppManagerEnvironment& environment,
                    Journal& journal)
        : CAppManager(helper, environment), m_journal(journal)
    {
    }

    void registerReentry(std::uint32_t tournamentId, Vivor::gui::IVivorDialog* parent) override
    {
        m_journal.push_back("re-enter " + std::to_string(tournamentId) + " over " + asStd(parent->dialogId()));
    }

private:
    Journal& m_journal;
};

// The forms bridge, noting the login form it is asked for.
class CLoginHelper : public Vivor::main::CAppManagerHelper
{
public:
    explicit CLoginHelper(Journal& journal) : m_journal(journal) {}
    void performLogin(Vivor::cdm::CClientDataModel*, Vivor::cc::CNotificationPumpBase*, CompletionCallback completion,
                      Vivor::gui::IVivorDialog* parent) override
    {
        m_journal.push_back(std::string("login over ") + (parent != nullptr ? asStd(parent->dialogId()) : "none")
                            + (completion ? " with completion" : ""));
    }

private:
    Journal& m_journal;
};

// A position source that reports the fixes the test hands it.
class CFixSource : public QNmeaPositionInfoSource
{
public:
    explicit CFixSource(QObject* parent) : QNmeaPositionInfoSource(SimulationMode, parent)
    {
        setDevice(&m_empty);
    }
    void deliver(double latitude, double longitude)
    {
        emit positionUpdated(QGeoPositionInfo(QGeoCoordinate(latitude, longitude), QDateTime::currentDateTimeUtc()));
    }

private:
    QBuffer m_empty;
};

class CFixSources : public Vivor::cc::IGeoPositionSources
{
public:
    QGeoPositionInfoSource* createDefaultSource(QObject* parent) override
    {
        last = new CFixSource(parent);
        return last;
    }
    QStringList availableSources() override { return {}; }
    QGeoPositionInfoSource* createSource(const QString&, QObject*) override { return nullptr; }

    QPointer<CFixSource> last;
};

class ReEntryFixture : public appfixture::CAppFixture
{
protected:
    std::unique_ptr<Vivor::cc::CAppManager> makeManager(const Vivor::cc::CAppManagerEnvironment& environment) override
    {
        return std::make_unique<CReEntryManager>(&m_login, environment, m_journal);
    }

    void SetUp() override
    {
        appfixture::CAppFixture::SetUp();
        if (HasFatalFailure())
            return;
        loadStrings(true);
        logIn();
        m_main = new CBoxDialog(model(), pump(), m_manager.get(), "main", &m_journal, &m_answers);
        ASSERT_TRUE(m_main->open());
        m_manager->setMainDialog(m_main);
        m_manager->setLocationSettingsOpener(
            [this](const CStringUtf8& address) { m_journal.push_back("settings " + asStd(address)); });
        appfixture::drainEvents();
        m_journal.clear();
    }

    void TearDown() override
    {
        m_manager->setMainDialog(nullptr);
        m_manager->closeAllDialogs();
        appfixture::drainEvents();
        appfixture::CAppFixture::TearDown();
    }

    // The texts of the prompts, in the program-wide strings; the label of the
    // settings button only when asked for.
    void loadStrings(bool withSettingsLabel)
    {
        QByteArray texts = "confirmation-message.tournament.reentry:=Enter again?\n"
                           "dlg.messagebox-caption.reentry:=Re-entry\n"
                           "error-message.incorrect-location-for-login:=Refused here: %1\n"
                           "error-message.error-checking-location-for-login:=Location unknown: %1\n"
                           "geo.denied:=Not in this country\n";
        if (withSettingsLabel)
            texts += "common-string.button.settings:=Settings\n";
        appfixture::writeFile(path("prompt-strings.txt"), texts);
        Vivor::defaultStringBundle().loadFromFile(appfixture::u(path("prompt-strings.txt")));
    }

    void logIn()
    {
        stores().lobby().markLoggedIn();
        stores().lobby().setLogin("demo");
        stores().myPlayer().setPlayerId(42);
    }
    bool loggedOut() const { return model()->lobbyStore().loginName().empty(); }

    Journal takeJournal()
    {
        appfixture::drainEvents();
        Journal taken;
        taken.swap(m_journal);
        return taken;
    }

    CBoxDialog* openTableWindow(const char* id)
    {
        auto* window = new CBoxDialog(model(), pump(), m_manager.get(), id, &m_journal, &m_answers);
        EXPECT_TRUE(window->open());
        appfixture::drainEvents();
        m_journal.clear();
        return window;
    }

    // Answers the oldest box still open.
    void answer(int result)
    {
        ASSERT_FALSE(m_answers.empty());
        Vivor::scl::IForm::ModalCallback callback = std::move(m_answers.front());
        m_answers.pop_front();
        callback(result, false);
    }

    Journal m_journal;
    Answers m_answers;
    CLoginHelper m_login{m_journal};
    appfixture::CConfigurationSwitches m_switches;
    CBoxDialog* m_main = nullptr;
};

const char kLocationSettings[] =
    "settings x-apple.systempreferences:com.apple.preference.security?Privacy_LocationServices";

// ---- The re-entry question.

TEST_F(ReEntryFixture, YesReEntersAndNoOrAClosedWindowDoesNot)
{
    struct CRow
    {
        const char* name;
        int answer;
        bool closeFirst;
        bool reEnters;
    };
    const CRow rows[] = {
        {"yes", 1, false, true},
        {"a step run without asking", 5, false, true},
        {"no", 0, false, false},
        {"yes after the window closed", 1, true, false},
    };
    for (const CRow& row : rows) {
        SCOPED_TRACE(row.name);
        CBoxDialog* window = openTableWindow("600_e");
        m_manager->showReentryDlg(window, 77);
        EXPECT_EQ(takeJournal(), (Journal{"raised 600_e", "box 4|Enter again?|Re-entry| over 600_e"}));
        if (row.closeFirst) {
            window->dialogWindow()->setVisible(false);
            window->dialogForm()->closeForm(7);
            appfixture::drainEvents();
            m_journal.clear();
        }
        answer(row.answer);
        EXPECT_EQ(takeJournal(), row.reEnters ? Journal{"re-enter 77 over 600_e"} : Journal{});
        if (!row.closeFirst) {
            window->dialogForm()->closeForm(7);
            appfixture::drainEvents();
        }
        m_journal.clear();
    }
}

TEST_F(ReEntryFixture, QuestionForAWindowThatIsGoneAsksNothing)
{
    CBoxDialog* window = openTableWindow("601_e");
    window->dialogForm()->closeForm(7);
    appfixture::drainEvents();
    m_journal.clear();
    m_manager->showReentryDlg(window, 77);
    m_manager->showReentryDlg(nullptr, 77);
    EXPECT_TRUE(takeJournal().empty());
}

// ---- A finished location check.

TEST_F(ReEntryFixture, AllowedPositionOrNoLoginCheckChangesNothing)
{
    struct CRow
    {
        const char* name;
        bool checkForLogin;
        bool allowed;
    };
    for (const CRow& row : {CRow{"allowed", true, true}, CRow{"refused without the login check", false, false}}) {
        SCOPED_TRACE(row.name);
        m_switches.set(&Vivor::common::CVivorConfiguration::m_useGeoLocationCheckForLogin, row.checkForLogin);
        m_manager->geoLocationChecked(nullptr, 1, 2, row.allowed, "geo.denied");
        EXPECT_TRUE(takeJournal().empty());
        EXPECT_FALSE(loggedOut());
    }
}

TEST_F(ReEntryFixture, RefusedLocationLogsOutWarnsAndOffersTheLoginOnceTheLobbyIsReady)
{
    m_switches.set(&Vivor::common::CVivorConfiguration::m_useGeoLocationCheckForLogin, true);
    for (const bool lobbyReady : {false, true}) {
        SCOPED_TRACE(lobbyReady ? "lobby ready" : "lobby not ready");
        logIn();
        stores().lobby().setOnline(lobbyReady);

        m_manager->geoLocationChecked(nullptr, 1, 2, false, "geo.denied");
        // Logged out at once, before anything is shown.
        EXPECT_TRUE(loggedOut());
        EXPECT_EQ(takeJournal(),
                  (Journal{"box 2|Refused here: Not in this country|Kestrav Vivor Clubs Edition| over main"}));

        answer(0);
        EXPECT_EQ(takeJournal(), lobbyReady ? Journal{"login over main"} : Journal{});
    }
}

TEST_F(ReEntryFixture, RefusedLocationWithoutMainDialogOnlyLogsOut)
{
    m_switches.set(&Vivor::common::CVivorConfiguration::m_useGeoLocationCheckForLogin, true);
    m_manager->setMainDialog(nullptr);
    m_manager->geoLocationChecked(nullptr, 1, 2, false, "geo.denied");
    EXPECT_TRUE(loggedOut());
    EXPECT_TRUE(takeJournal().empty());
}

// ---- A failed positioning.

TEST_F(ReEntryFixture, PositioningErrorLogsOutAndTheSettingsFlagLeadsToTheSettings)
{
    struct CRow
    {
        const char* name;
        bool settingsFlag;
        bool bundleHasLabel;
        const char* button;
    };
    const CRow rows[] = {
        {"settings can fix it", true, true, "Settings"},
        {"settings can fix it, no label in the strings", true, false, ""},
        {"nothing to set", false, true, ""},
    };
    m_switches.set(&Vivor::common::CVivorConfiguration::m_useGeoLocationStartAtLogin, true);
    for (const CRow& row : rows) {
        SCOPED_TRACE(row.name);
        loadStrings(row.bundleHasLabel);
        logIn();
        m_manager->geoLocationError(nullptr, "geo.denied", row.settingsFlag);
        // The logout waits for the deferred call, as the box does.
        EXPECT_FALSE(loggedOut());
        EXPECT_EQ(takeJournal(), (Journal{std::string("box 3|Location unknown: Not in this country|Kestrav Vivor "
                                                      "Clubs Edition|")
                                          + row.button + " over main"}));
        EXPECT_TRUE(loggedOut());
        answer(row.settingsFlag ? 0 : 1);
        EXPECT_EQ(takeJournal(), row.settingsFlag ? Journal{kLocationSettings} : Journal{});
    }
}

TEST_F(ReEntryFixture, PositioningErrorIsIgnoredWithoutTheChecksAPositionOrAMainDialog)
{
    // Neither geolocation switch.
    m_manager->geoLocationError(nullptr, "geo.denied", true);
    EXPECT_TRUE(takeJournal().empty());
    EXPECT_FALSE(loggedOut());

    m_switches.set(&Vivor::common::CVivorConfiguration::m_useGeoLocationCheckForLogin, true);
    // A position came before the error.
    auto sources = std::make_unique<CFixSources>();
    CFixSources* made = sources.get();
    Vivor::cc::CGeoLocationProcessor processor([] { return nullptr; }, std::move(sources));
    processor.startLocationDetection();
    ASSERT_NE(made->last, nullptr);
    made->last->deliver(48.2, 16.4);
    ASSERT_TRUE(processor.isPositioned());
    m_manager->geoLocationError(&processor, "geo.denied", true);
    EXPECT_TRUE(takeJournal().empty());
    EXPECT_FALSE(loggedOut());

    // No main dialog: not even the logout.
    m_manager->setMainDialog(nullptr);
    m_manager->geoLocationError(nullptr, "geo.denied", true);
    EXPECT_TRUE(takeJournal().empty());
    EXPECT_FALSE(loggedOut());
    processor.stopLocationDetection(true);
}

} // namespace
} // namespace appmanagerreentrytest
