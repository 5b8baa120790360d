#pragma once

// A started core manager over a real data model, the real web services
// requestors and the real HTTP client, for the tests of its notification
// handling and its small services. The message boxes are recorded as lines
// "<kind>|<text>|<caption>|<over the dialog>"; the senders are the recording
// senders. The strings bundle reads a strings file of the test.

#include "core/app/AppTestSupport.h"
#include "core/app/RecordingSenders.h"

#include "catalog/TypedFields.h"
#include "cdm/core/ClientDataModel.h"
#include "cdm/stores/LobbyStore.h"
#include "cdm/stores/MyPlayerStore.h"
#include "config/common/VivorConfiguration.h"
#include "config/mini/MiniConfig.h"
#include "core/app/AppServiceFactory.h"
#include "core/app/CoreAppManager.h"
#include "scl/timers/Timer.h"

#include "support/MiniConfigDocuments.h"
#include "support/ModelTestAccess.h"
#include "support/QtEventWait.h"

#include <memory>
#include <string>
#include <vector>

namespace sessionmanagertest {

using qal::base::CStringUtf8;

class CSessionManager : public Vivor::cc::CCoreAppManager
{
public:
    CSessionManager(apptest::CTestPlatform& platform, apptest::CTestStrings& strings,
                    Vivor::cc::ICoreAppServiceFactory& services, std::vector<std::string>& boxes)
        : CCoreAppManager(platform, strings, [] { return std::make_unique<Vivor::cc::CNetworkClient>(); }, services),
          m_boxes(boxes)
    {
    }

    void showInfoAlertMessage(const CStringUtf8& text, const CStringUtf8& caption, AnswerCallback answer,
                              bool over) override
    {
        record("info", text, caption, over, answer);
    }
    void showWarningAlertMessage(const CStringUtf8& text, const CStringUtf8& caption, AnswerCallback answer,
                                 bool over) override
    {
        record("warning", text, caption, over, answer);
    }
    void showErrorAlertMessage(const CStringUtf8& text, const CStringUtf8& caption, AnswerCallback answer,
                               bool over) override
    {
        record("error", text, caption, over, answer);
    }
    void showYesNoQuestionDialog(const CStringUtf8& text, const CStringUtf8& caption, AnswerCallback answer,
                                 const CStringUtf8& yesText, const CStringUtf8& noText, bool over) override
    {
        const CStringUtf8 texts(text.toStdString<char>() + "|" + yesText.toStdString<char>() + "|"
                                + noText.toStdString<char>());
        record("question", texts, caption, over, answer);
    }
    using CCoreAppManager::showYesNoQuestionDialog;

    // The manager's own handling, reached as its sink reaches it.
    void deliver(const Vivor::cdm::CNotification& notification) { handleNotification(&notification); }

    void giveSenders(recordingsenders::SendJournal& sent, const CStringUtf8& analyticsUser = "user-1")
    {
        setAnalyticsSender(std::make_unique<recordingsenders::CRecordingAnalytics>(sent), analyticsUser);
        setEventTrackingSender(std::make_unique<recordingsenders::CRecordingEventTracking>(sent));
    }

    void* sinkAddress() noexcept { return sinkFace(); }
    Vivor::scl::CTimer* reloginTimer() const { return m_reloginTimer.get(); }
    Vivor::scl::CTimer* exchangeRateTimer() const { return m_exchangeRateTimer.get(); }
    Vivor::scl::CTimer* bannerPlacesTimer() const { return m_bannerPlacesTimer.get(); }
    // The exchange-rate timer as the session's handling makes it.
    void makeExchangeRateTimer()
    {
        m_exchangeRateTimer = std::make_unique<Vivor::scl::CTimer>(static_cast<Vivor::scl::ITimerEvents*>(this), 0);
    }
    void makeReloginTimer()
    {
        m_reloginTimer = std::make_unique<Vivor::scl::CTimer>(static_cast<Vivor::scl::ITimerEvents*>(this), -1);
    }
    const QDateTime& lastExchangeRateUpdate() const { return m_lastExchangeRateUpdate; }
    void setLastExchangeRateUpdate(const QDateTime& time) { m_lastExchangeRateUpdate = time; }
    const std::unordered_map<std::int32_t, Vivor::CPlayerLimitsInfo>& playerLimits() const { return m_playerLimits; }

    CStringUtf8 productDownloadPage() const override
    {
        return downloadPage.empty() ? CCoreAppManager::productDownloadPage() : downloadPage;
    }

    // Answers the next question and the next boxes' callbacks with this.
    bool answer = false;
    // Replaces the deployment's download page when set.
    CStringUtf8 downloadPage;

private:
    void record(const char* kind, const CStringUtf8& text, const CStringUtf8& caption, bool over,
                const AnswerCallback& callback)
    {
        m_boxes.push_back(std::string(kind) + "|" + text.toStdString<char>() + "|" + caption.toStdString<char>()
                          + (over ? "|over" : "|plain"));
        if (callback)
            callback(answer);
    }

    std::vector<std::string>& m_boxes;
};

// The configuration switches these tests change, put back after each test.
class CSwitchesScope
{
public:
    CSwitchesScope() : m_saved(Vivor::common::CVivorConfiguration::instance().m_phoneNumberLogonPrefix)
    {
        const auto& c = Vivor::common::CVivorConfiguration::instance();
        m_flags = {c.m_useWebengage, c.m_useGoogleAnalytics, c.m_useResponsibleGaming,
                   c.m_useRemotePushNotifications, c.m_enableRemotePushNotificationsForAllUsers,
                   c.m_useRememberMeInsteadRememberPassword};
        m_playersRequestSize = c.m_shortTournamentPlayersRequestSize;
        m_exchangePeriod = c.m_mainLobbyCurrencyExchangeRateUpdatePeriodInMinutes;
        m_clientId = c.m_webApiClientId;
    }
    ~CSwitchesScope()
    {
        auto& c = Vivor::common::CVivorConfiguration::instance();
        c.m_phoneNumberLogonPrefix = m_saved;
        c.m_useWebengage = m_flags[0];
        c.m_useGoogleAnalytics = m_flags[1];
        c.m_useResponsibleGaming = m_flags[2];
        c.m_useRemotePushNotifications = m_flags[3];
        c.m_enableRemotePushNotificationsForAllUsers = m_flags[4];
        c.m_useRememberMeInsteadRememberPassword = m_flags[5];
        c.m_shortTournamentPlayersRequestSize = m_playersRequestSize;
        c.m_mainLobbyCurrencyExchangeRateUpdatePeriodInMinutes = m_exchangePeriod;
        c.m_webApiClientId = m_clientId;
    }

private:
    QString m_saved;
    std::vector<bool> m_flags;
    int m_playersRequestSize = 0;
    uint m_exchangePeriod = 0;
    QString m_clientId;
};

class CSessionManagerFixture : public apptest::CAppFixture
{
protected:
    void SetUp() override
    {
        CAppFixture::SetUp();
        shipMinimalContent();
        apptest::writeFile(path("strings.txt"),
                           "error-message.wrong-system-time=Your clock is %1 seconds off.\n"
                           "info-message.tfa.email-sent=A code went to %1.\n"
                           "info-message.tfa.sms-sent=A code went by text to %1.\n"
                           "info-message.tfa.gauth-sent=Open your authenticator.\n"
                           "common-string.server=Server\n"
                           "common-string.gameserver=Game server\n"
                           "common-string.ask-install-new-version=Please install a new version of %1.\n"
                           "dlg.account.label-features-vip-card=VIP card\n");
        m_core = std::make_unique<CSessionManager>(m_platform, m_strings, m_factory, m_boxes);
        m_core->setUrlOpener([this](const CStringUtf8& url) { m_opened.push_back(url.toStdString<char>()); });
        ASSERT_TRUE(m_core->startApp(true, false));
        m_strings.loadFromFile(apptest::u(path("strings.txt")));
    }

    void TearDown() override
    {
        if (m_core && m_core->dataModel() != nullptr)
            m_core->stopApp();
        m_core.reset();
        CAppFixture::TearDown();
    }

    Vivor::cdm::CModelStores& stores() { return testsupport::CModelTestAccess::stores(*m_core->dataModel()); }

    // The server-sent configuration: custom options (URLs) and properties.
    void loadMiniConfig(const std::string& options, const std::string& properties = std::string())
    {
        const std::string document = "<mini-config><custom-options>" + options
                                     + "</custom-options><rate-table><rate-item level=\"1\" amount-from=\"0\" "
                                       "name=\"Bronze\"/></rate-table>"
                                     + properties + "</mini-config>";
        Vivor::test::loadDocument(stores().miniConfig(), document, 1);
    }

    void logIn(std::uint32_t playerId)
    {
        stores().lobby().markLoggedIn();
        stores().myPlayer().setPlayerId(playerId);
    }

    std::size_t pendingOf(int type)
    {
        std::vector<std::shared_ptr<Vivor::CMessage>> list;
        m_core->dataModel()->getPendingRequests(type, list);
        return list.size();
    }

    CSwitchesScope m_switches;
    Vivor::cc::CAppServiceFactory m_factory;
    std::vector<std::string> m_boxes;
    std::vector<std::string> m_opened;
    recordingsenders::SendJournal m_sent;
    std::unique_ptr<CSessionManager> m_core;
};

inline std::string option(const char* name, const std::string& value)
{
    return std::string("<option name=\"") + name + "\" value=\"" + value + "\"/>";
}

inline std::string boolProperty(const char* name, bool value)
{
    return std::string("<property-bool name=\"") + name + "\" value=\"" + (value ? "true" : "false") + "\"/>";
}

} // namespace sessionmanagertest
