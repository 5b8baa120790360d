#pragma once

// The application manager of the dispatch and login tests: the reactions of
// the later notification handling, the context banners, the table-window
// layouts and the message boxes are written into a journal instead of being
// run; the boxes keep their answer callbacks until the test answers them.
// The forms bridge beside it records what the manager asks of it. A fixture
// builds both, starts the manager over the shared application fixture's
// folders, and offers the data model's stores and its queued notifications.

#include "app/support/AppFixture.h"

#include "catalog/TypedFields.h"
#include "cdm/core/Notification.h"
#include "cdm/core/NotificationQueue.h"
#include "cdm/stores/Currencies.h"
#include "cdm/stores/LobbyStore.h"
#include "cdm/stores/MyPlayerStore.h"
#include "gui/dialogs/VivorDialog.h"
#include "protocol/money/CurrencyInfo.h"
#include "utils/lists/SharedListFilters.h"

#include "support/ModelTestAccess.h"

#include <deque>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace recordingappmanager {

using qal::base::CStringUtf8;
using Journal = std::vector<std::string>;
using Vivor::cdm::CNotification;

inline std::string text(const CStringUtf8& value)
{
    return value.toStdString<char>();
}

class CRecordingAppManager : public Vivor::cc::CAppManager
{
public:
    CRecordingAppManager(Vivor::cc::IAppManagerHelper* helper, const Vivor::cc::CAppManagerEnvironment& environment,
                         Journal& journal)
        : CAppManager(helper, environment), m_journal(journal)
    {
    }

    void onGameReport(const CNotification* n) override { note("gameReport", n); }
    void onNTPlayNowResponse(const CNotification* n) override { note("playNowResponse", n); }
    void onResponsibleGamingOptionsReply(const CNotification* n) override { note("responsibleGamingOptions", n); }
    void onFailedTableSelection(const CNotification* n) override { note("failedTableSelection", n); }
    void onNTGoToTable(const CNotification* n) override { note("goToTable", n); }
    void onTablesListUpdated(const CNotification* n) override { note("tablesListUpdated", n); }
    void onTableSeatReserved(const CNotification* n) override { note("tableSeatReserved", n); }
    void onTournamentUpdated(const CNotification* n) override { note("tournamentUpdated", n); }
    void onTournamentInvite(const CNotification* n) override { note("tournamentInvite", n); }
    void onNTTournamentSitDown(const CNotification* n) override { note("tournamentSitDown", n); }
    void onPlayerFoundTablesUpdated(const CNotification* n) override { note("playerFoundTables", n); }
    void onNotification49(const CNotification* n) override { note("reaction49", n); }
    void onNotification51(std::uint32_t objectId) override
    {
        m_journal.push_back("reaction51 " + std::to_string(objectId));
    }
    void onNotification57(const CNotification* n) override { note("reaction57", n); }
    void onNotification61(const CNotification* n) override { note("reaction61", n); }
    void onNotification75(const CNotification* n) override { note("reaction75", n); }
    void onNotification82(const CNotification* n) override { note("reaction82", n); }
    void onTournamentFinishMessage(const CNotification* n) override { note("tournamentFinish", n); }

    void showContextBanner(Vivor::gui::IVivorDialog* dialog, std::int32_t kind) override
    {
        m_journal.push_back("contextBanner " + std::to_string(kind)
                            + (dialog == mainDialog() ? " main" : " other"));
    }
    void tileTableWindows() override { m_journal.push_back("tile"); }
    void cascadeTableWindows() override { m_journal.push_back("cascade"); }
    void applyTablesLayout(const CStringUtf8& name) override { m_journal.push_back("apply " + text(name)); }

    void showInfoAlertMessage(const CStringUtf8& body, const CStringUtf8& caption, AnswerCallback answer,
                              bool overMain) override
    {
        box("info", body, caption, std::move(answer), overMain);
    }
    void showWarningAlertMessage(const CStringUtf8& body, const CStringUtf8& caption, AnswerCallback answer,
                                 bool overMain) override
    {
        box("warning", body, caption, std::move(answer), overMain);
    }
    void showErrorAlertMessage(const CStringUtf8& body, const CStringUtf8& caption, AnswerCallback answer,
                               bool overMain) override
    {
        box("error", body, caption, std::move(answer), overMain);
    }

    // Answers the boxes shown so far, in order.
    void answerBoxes()
    {
        std::deque<AnswerCallback> answers;
        answers.swap(m_answers);
        for (AnswerCallback& answer : answers) {
            if (answer)
                answer(false);
        }
    }
    std::size_t unansweredBoxes() const { return m_answers.size(); }

    void* sinkAddress() noexcept { return sinkFace(); }
    // The core's second-factor notice and first-account-update flag.
    void setTfaNotice(const CStringUtf8& notice) { m_tfaInfoText = notice; }
    void setAccountUpdateHandled(bool handled) { m_accountUpdateHandled = handled; }

private:
    void note(const char* name, const CNotification* n)
    {
        m_journal.push_back(std::string(name) + " " + std::to_string(n != nullptr ? n->type() : -1));
    }
    void box(const char* kind, const CStringUtf8& body, const CStringUtf8& caption, AnswerCallback answer,
             bool overMain)
    {
        m_journal.push_back(std::string(kind) + "|" + text(body) + "|" + text(caption)
                            + (overMain ? "|main" : "|host"));
        m_answers.push_back(std::move(answer));
    }

    Journal& m_journal;
    std::deque<AnswerCallback> m_answers;
};

// The forms bridge, recording what the manager asks of it. The money types
// in refusedMoneyTypes are not usable; isTfaFormMissing answers tfaFormMissing.
// With forward, the forms' calls go on to the real bridge too.
class CRecordingHelper : public Vivor::main::CAppManagerHelper
{
public:
    explicit CRecordingHelper(Journal& journal) : m_journal(journal) {}

    void showActivateAccountDialog(Vivor::cdm::CClientDataModel* model, Vivor::cc::CNotificationPumpBase* pump,
                                   Vivor::gui::IVivorDialog* parent) override
    {
        m_journal.push_back("activateAccount" + where(model, pump, parent));
        if (forward)
            CAppManagerHelper::showActivateAccountDialog(model, pump, parent);
    }
    void showRegistrationDialog(Vivor::cdm::CClientDataModel* model, Vivor::cc::CNotificationPumpBase* pump,
                                Vivor::gui::IVivorDialog* parent, const CStringUtf8& value1,
                                const CStringUtf8& value2, std::int32_t value3, std::int32_t value4,
                                std::int32_t value5, bool flag) override
    {
        m_journal.push_back("registration " + text(value1) + " " + text(value2) + where(model, pump, parent));
        if (forward)
            CAppManagerHelper::showRegistrationDialog(model, pump, parent, value1, value2, value3, value4, value5,
                                                      flag);
    }
    bool isTfaFormMissing(Vivor::cdm::CClientDataModel*, Vivor::cc::CNotificationPumpBase*) override
    {
        return tfaFormMissing;
    }
    void sendTfaCode(Vivor::cdm::CClientDataModel* model, Vivor::cc::CNotificationPumpBase* pump,
                     Vivor::gui::IVivorDialog* parent) override
    {
        m_journal.push_back("tfaCodeForm" + where(model, pump, parent));
        if (forward)
            CAppManagerHelper::sendTfaCode(model, pump, parent);
    }
    bool isMoneyTypeUsable(Vivor::cdm::CClientDataModel*, std::int32_t moneyType) override
    {
        return refusedMoneyTypes.count(moneyType) == 0;
    }
    void showRestorePasswordDialog(Vivor::cdm::CClientDataModel* model, Vivor::cc::CNotificationPumpBase* pump,
                                   Vivor::gui::IVivorDialog* parent, const CStringUtf8& nick, bool nickMode) override
    {
        m_journal.push_back("restorePassword " + text(nick) + (nickMode ? " mode" : " plain")
                            + where(model, pump, parent));
        if (forward)
            CAppManagerHelper::showRestorePasswordDialog(model, pump, parent, nick, nickMode);
    }
    void showChangePasswordDialog(Vivor::cdm::CClientDataModel* model, Vivor::cc::CNotificationPumpBase* pump,
                                  Vivor::gui::IVivorDialog* parent, const CStringUtf8& body) override
    {
        m_journal.push_back("changePassword " + text(body) + where(model, pump, parent));
        if (forward)
            CAppManagerHelper::showChangePasswordDialog(model, pump, parent, body);
    }
    void showRegistrationCompletion(Vivor::cdm::CClientDataModel* model, Vivor::cc::CNotificationPumpBase* pump,
                                    Vivor::gui::IVivorDialog* parent, std::int32_t, std::int32_t) override
    {
        m_journal.push_back("registrationCompletion" + where(model, pump, parent));
        if (onRegistrationCompletion)
            onRegistrationCompletion();
    }

    // The calls go on to the real forms bridge, which builds the forms
    // through their factories.
    bool forward = false;
    bool tfaFormMissing = false;
    std::set<std::int32_t> refusedMoneyTypes;
    std::function<void()> onRegistrationCompletion;
    // The data model, the pump and the main dialog the calls should carry.
    Vivor::cdm::CClientDataModel* expectedModel = nullptr;
    Vivor::cc::CNotificationPumpBase* expectedPump = nullptr;
    Vivor::gui::IVivorDialog* expectedParent = nullptr;

private:
    std::string where(Vivor::cdm::CClientDataModel* model, Vivor::cc::CNotificationPumpBase* pump,
                      Vivor::gui::IVivorDialog* parent) const
    {
        const bool same = model == expectedModel && pump == expectedPump && parent == expectedParent;
        return same ? "" : " (other model, pump or parent)";
    }

    Journal& m_journal;
};

// A list filter that keeps its money type and flag and counts its saves.
class CRecordingFilter : public Vivor::utils::ITTFilter
{
public:
    CRecordingFilter(std::int32_t moneyType = '_', bool selected = false)
        : m_moneyType(moneyType), m_selected(selected)
    {
    }

    std::int32_t moneyType() const override { return m_moneyType; }
    void setMoneyType(std::int32_t moneyType) override { m_moneyType = moneyType; }
    bool isMoneyTypeSelected() const override { return m_selected; }
    void setMoneyTypeSelected(bool selected) override { m_selected = selected; }
    void saveSettings() override { ++saves; }

    int saves = 0;

private:
    std::int32_t m_moneyType;
    bool m_selected;
};

// The seven shared filters, registered while the object lives.
class CSharedFilters
{
public:
    static constexpr const char* kNames[7] = {"Tables",      "ChineseTables",       "ChineseOFTables",
                                              "Tournaments", "SitAndGoTournaments", "SpinAndGoTournaments",
                                              "PlayerTournaments"};

    CSharedFilters()
    {
        for (std::size_t i = 0; i < 7; ++i)
            Vivor::utils::setSharedListFilter(kNames[i], &filters[i]);
    }
    ~CSharedFilters()
    {
        for (const char* name : kNames)
            Vivor::utils::setSharedListFilter(name, nullptr);
    }
    CSharedFilters(const CSharedFilters&) = delete;
    CSharedFilters& operator=(const CSharedFilters&) = delete;

    CRecordingFilter& operator[](std::size_t index) { return filters[index]; }
    // Every filter's money type and flag as "T+" (selected) or "T-", in name order.
    std::string state() const
    {
        std::string result;
        for (const CRecordingFilter& filter : filters) {
            if (!result.empty())
                result += ' ';
            result += static_cast<char>(filter.moneyType());
            result += filter.isMoneyTypeSelected() ? '+' : '-';
        }
        return result;
    }
    std::string saves() const
    {
        std::string result;
        for (const CRecordingFilter& filter : filters)
            result += std::to_string(filter.saves);
        return result;
    }

    CRecordingFilter filters[7];
};

// A Result reply with its code and text.
inline std::shared_ptr<Vivor::CMessage> result(int code, const char* text = "")
{
    std::shared_ptr<Vivor::CMessage> reply = Vivor::msg::create<Vivor::msg::Result>();
    Vivor::msg::set(*reply, Vivor::msg::Result::resultCode, code);
    Vivor::msg::set(*reply, Vivor::msg::Result::text, qal::base::CStringUtf8(text));
    return reply;
}

// What the lists hear when their filters changed.
inline const std::vector<int> kFilterChanges = {62, 63, 64};

class CRecordingManagerFixture : public appfixture::CAppFixture
{
protected:
    bool startsManager() const override { return false; }

    void SetUp() override
    {
        CAppFixture::SetUp();
        if (HasFatalFailure())
            return;
        // The texts the manager shows.
        appfixture::writeFile(bundleContent() + "strings.txt",
                              "common-string.server:=Server\ndlg.login.caption:=Login\n");
        // The fixture's own manager gives way to the recording one.
        Vivor::cc::clearAppManagerPointers();
        m_manager.reset();
        Vivor::cc::CAppManagerEnvironment environment;
        environment.platform = &m_platform;
        auto manager = std::make_unique<CRecordingAppManager>(&m_bridge, environment, m_journal);
        m_app = manager.get();
        m_manager = std::move(manager);
        Vivor::cc::publishAppManager(m_manager.get());
        beforeStart();
        ASSERT_TRUE(m_manager->startApp(true, false));
        m_started = true;
        m_bridge.expectedModel = model();
        m_bridge.expectedPump = pump();
        takeQueued();
    }

    // What a test sets up before the manager starts.
    virtual void beforeStart() {}

    Vivor::cdm::CModelStores& stores() { return testsupport::CModelTestAccess::stores(*model()); }

    void logIn(std::uint32_t playerId)
    {
        stores().lobby().markLoggedIn();
        stores().myPlayer().setPlayerId(playerId);
    }

    void addCurrency(std::uint32_t id, char moneyType, std::uint32_t flags)
    {
        Vivor::CCurrencyInfo currency;
        currency.id = id;
        currency.mt = moneyType;
        currency.flags = flags;
        stores().currencies().updateCurrency(currency);
    }

    // Sets the shared filters to `before` ("T+ T- ..." as CSharedFilters::state
    // writes it), lets the manager handle a notification of `type` and checks
    // the filters, their saves and whether the lists heard of the change.
    void expectFilterChoice(int type, const char* name, const char* before, const char* after, const char* saves,
                            bool posted)
    {
        CSharedFilters filters;
        for (std::size_t i = 0; i < 7; ++i) {
            filters[i].setMoneyType(before[i * 3]);
            filters[i].setMoneyTypeSelected(before[i * 3 + 1] == '+');
        }
        takeQueued();
        const CNotification update(type);
        m_manager->handleNotification(&update);
        EXPECT_EQ(filters.state(), after) << name;
        EXPECT_EQ(filters.saves(), saves) << name;
        const std::vector<int> heard = takeQueued({62, 63, 64});
        EXPECT_EQ(heard, posted ? kFilterChanges : std::vector<int>()) << name;
    }

    // The types of the notifications queued since the last call; the pump
    // is paused outside a form's event loop, so they wait in the queue.
    std::vector<int> takeQueued(const std::set<int>& only = {})
    {
        std::vector<int> types;
        for (const auto& notification : model()->notifications().takeAll()) {
            if (only.empty() || only.count(notification->type()) != 0)
                types.push_back(notification->type());
        }
        return types;
    }

    Journal takeJournal()
    {
        Journal taken;
        taken.swap(m_journal);
        return taken;
    }

    Journal m_journal;
    CRecordingHelper m_bridge{m_journal};
    CRecordingAppManager* m_app = nullptr;
};

} // namespace recordingappmanager
