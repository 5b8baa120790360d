// Login outcomes and the account's state as the application manager meets
// them: the refused logins that open the form letting the player go on (the
// account activation, the second-factor code, the password restore or
// change page, the registration), and the reactions to a change of the
// authorisation, to an account update and to the context banner check.

#include "app/manager/AppManager.h"

#include "app/bridge/FormFactories.h"
#include "app/bridge/IAppManagerHelper.h"
#include "app/manager/ListFilterMoneyTypes.h"
#include "catalog/TypedFields.h"
#include "cdm/core/ClientDataModel.h"
#include "cdm/core/Notification.h"
#include "cdm/stores/Currencies.h"
#include "cdm/stores/MyPlayerInfo.h"
#include "cdm/stores/MyPlayerStore.h"
#include "config/common/VivorConfiguration.h"
#include "core/app/IDefaultStrings.h"
#include "core/app/UiIdiom.h"
#include "core/notifications/NotificationSinkBase.h"
#include "core/settings/SettingsSession.h"
#include "core/tracking/SessionDurationManager.h"
#include "gui/dialogs/VivorDialog.h"
#include "utils/lists/SharedListFilters.h"

#include <QString>

namespace Vivor::cc {

using qal::base::CStringUtf8;

namespace {

constexpr const char* kLoginCaptionKey = "dlg.login.caption";
constexpr const char* kServerCaptionKey = "common-string.server";
// A refused saved login token: the core has forgotten the token already.
constexpr std::int32_t kLoginTokenRefused = 26;

constexpr std::int32_t kContextBanner = 1;
constexpr std::int32_t kNewAccountContextBanner = 2;
constexpr std::int32_t kUnauthorizedUsersContextBanner = 3;

// The fields of the reply to a request: "Result" and "LoginResult" replies
// carry them, other replies have none.
struct CReplyFields
{
    bool present = false;
    std::int32_t resultCode = 0;
    CStringUtf8 text;
};

CReplyFields replyFields(const cdm::CNotification& notification)
{
    CReplyFields fields;
    const std::shared_ptr<CMessage>& reply = notification.reply();
    if (!reply)
        return fields;
    if (msg::is<msg::Result>(*reply)) {
        fields.present = true;
        fields.resultCode = msg::get(*reply, msg::Result::resultCode);
        fields.text = msg::get(*reply, msg::Result::text);
    } else if (msg::is<msg::LoginResult>(*reply)) {
        fields.present = true;
        fields.resultCode = msg::get(*reply, msg::LoginResult::resultCode);
        fields.text = msg::get(*reply, msg::LoginResult::text);
    }
    return fields;
}

// The refused "Login" request, or null when the response answers another one.
const CMessage* loginRequestOf(const cdm::CNotification& notification)
{
    const std::shared_ptr<CMessage>& request = notification.request();
    return request && msg::is<msg::Login>(*request) ? request.get() : nullptr;
}

template <class Field>
CStringUtf8 loginField(const cdm::CNotification& notification, const Field& field)
{
    const CMessage* request = loginRequestOf(notification);
    return request != nullptr ? CStringUtf8(msg::get(*request, field)) : CStringUtf8();
}

// The form that made the request, while it lives.
gui::IVivorDialog* requestingForm(const cdm::CNotification& notification)
{
    void* requester = notification.requester();
    if (!CNotificationSinkBase::isSinkAlive(requester))
        return nullptr;
    auto* dialog = dynamic_cast<gui::IVivorDialog*>(static_cast<IQueuedNotificationSink*>(requester));
    if (!gui::IVivorDialog::isVivorDialog(dialog) || dialog->dialogForm() == nullptr)
        return nullptr;
    return dialog;
}

CStringUtf8 currentTablesLayoutKey(std::uint32_t playerId)
{
    return CStringUtf8(QStringLiteral("PlayerSpecificOptions/%1/TablesLayouts/CurrentLayout")
                           .arg(playerId)
                           .toUtf8()
                           .constData());
}

} // namespace

// ---- Refused logins

void CAppManager::onLoginFailed(const cdm::CNotification* notification)
{
    CCoreAppManager::onLoginFailed(notification);
    if (notification == nullptr)
        return;
    const CReplyFields reply = replyFields(*notification);
    if (gui::IVivorDialog* form = requestingForm(*notification)) {
        form->showErrorBox(reply.text, strings().getText(kServerCaptionKey));
        return;
    }
    if (reply.resultCode == kLoginTokenRefused)
        return;
    if (CNotificationSinkBase* sink = notificationSink())
        sink->onLoginFailed(notification);
}

void CAppManager::onLoginFailedActivationRequired(const cdm::CNotification*)
{
    if (m_appManagerHelper != nullptr && dataModel() != nullptr)
        m_appManagerHelper->showActivateAccountDialog(dataModel(), notificationPump(), m_mainDialog);
}

void CAppManager::onLoginFailedTfaRequired(const cdm::CNotification* notification)
{
    if (notification == nullptr)
        return;
    // Opens the code form, unless the player got logged in meanwhile. It may
    // run after a box was answered: the main dialog is taken only while it lives.
    const auto openCodeForm = [this] {
        if (m_appManagerHelper == nullptr || dataModel() == nullptr || isLoggedIn())
            return;
        gui::IVivorDialog* parent = gui::IVivorDialog::isVivorDialog(m_mainDialog) ? m_mainDialog : nullptr;
        m_appManagerHelper->sendTfaCode(dataModel(), notificationPump(), parent);
    };
    const CStringUtf8 caption = strings().getText(kLoginCaptionKey);

    if (m_tfaInfoText.empty()) {
        // A code was entered and refused: the server's words first.
        const CStringUtf8 text = replyFields(*notification).text;
        if (!text.empty() && !loginField(*notification, msg::Login::tfaAuth).empty()) {
            showErrorAlertMessage(text, caption, [openCodeForm](bool) { openCodeForm(); }, false);
            return;
        }
        openCodeForm();
        return;
    }
    if (m_appManagerHelper != nullptr && dataModel() != nullptr
        && m_appManagerHelper->isTfaFormMissing(dataModel(), notificationPump())) {
        // No code form shows the notice: the manager does, once.
        const CStringUtf8 notice = m_tfaInfoText;
        showInfoAlertMessage(notice, caption, [openCodeForm](bool) { openCodeForm(); }, false);
        m_tfaInfoText = CStringUtf8();
        return;
    }
    // The code form shows the notice.
    openCodeForm();
}

CStringUtf8 CAppManager::refusedLoginName(const cdm::CNotification* notification) const
{
    const CStringUtf8 login = notification != nullptr ? loginField(*notification, msg::Login::login) : CStringUtf8();
    if (!login.empty() || dataModel() == nullptr)
        return login;
    return dataModel()->loginName();
}

void CAppManager::onLoginFailedPasswordResetRequired(const cdm::CNotification* notification)
{
    if (m_appManagerHelper != nullptr && dataModel() != nullptr)
        m_appManagerHelper->showRestorePasswordDialog(dataModel(), notificationPump(), m_mainDialog,
                                                      refusedLoginName(notification), true);
}

void CAppManager::onLoginFailedPasswordValidityExpired(const cdm::CNotification* notification)
{
    if (m_appManagerHelper != nullptr && dataModel() != nullptr)
        m_appManagerHelper->showChangePasswordDialog(dataModel(), notificationPump(), m_mainDialog,
                                                     refusedLoginName(notification));
}

void CAppManager::onLoginFailedRegistrationRequired(const cdm::CNotification* notification)
{
    if (notification == nullptr || m_appManagerHelper == nullptr || dataModel() == nullptr)
        return;
    const CStringUtf8 login = loginField(*notification, msg::Login::login);
    const CStringUtf8 password = loginField(*notification, msg::Login::password);
    if (login.empty() || password.empty())
        return;
    m_appManagerHelper->showRegistrationDialog(dataModel(), notificationPump(), m_mainDialog, login, password, 0, 0,
                                               0, false);
}

// ---- Authorisation, context banner and account

void CAppManager::onAuthorizationStateChanged(const cdm::CNotification* notification)
{
    // The start-up routine's own notification.
    if (notification == nullptr || notification->getTag() == "fake")
        return;
    cdm::CClientDataModel* model = dataModel();
    if (model == nullptr)
        return;

    if (isLoggedIn()) {
        showLoginContextBanner(false);
        CStringUtf8 layout;
        {
            CSettingsSession session = openSettings();
            layout = settingsGetString(session, currentTablesLayoutKey(model->myPlayer().getPlayerId()));
        }
        if (layout == "TileLayout")
            tileTableWindows();
        else if (layout == "CascadeLayout")
            cascadeTableWindows();
        else if (!layout.empty())
            applyTablesLayout(layout);
        return;
    }

    if (common::CVivorConfiguration::instance().m_useResponsibleGaming && m_sessionDuration)
        m_sessionDuration->reset();
    m_layoutKind = 0;
    m_layoutRects.clear();

    const CStringUtf8 token = notification->param("oauth_access_token");
    const CStringUtf8 provider = notification->param("oauth_identity_provider");
    if (!token.empty() && !provider.empty())
        main::buildForm(main::CFormFactories::instance().oauthAuthenticationDialog, "OAuth authentication dialog",
                        model, notificationPump(), m_mainDialog, provider, token);
}

void CAppManager::showLoginContextBanner(bool unlessShown)
{
    if (isJustRegistered()) {
        setHideNewAccountContextBanner(false);
        showContextBanner(m_mainDialog, kNewAccountContextBanner);
    } else if (!unlessShown || !isContextBannerShown()) {
        showContextBanner(m_mainDialog, kContextBanner);
    }
}

void CAppManager::onContextBannerCheck(const cdm::CNotification*)
{
    if (isLoggedIn()) {
        showLoginContextBanner(true);
        return;
    }
    if ((isPhoneIdiom() || isTabletIdiom()) && !common::CVivorConfiguration::instance().m_requireMobileInitialLogin)
        showContextBanner(m_mainDialog, kUnauthorizedUsersContextBanner);
}

void CAppManager::onAccountChanged(const cdm::CNotification*)
{
    cdm::CClientDataModel* model = dataModel();
    if (model == nullptr || !isLoggedIn())
        return;

    const std::uint32_t currencyId = model->getPreferredMoneyType();
    if (currencyId != 0 && (isJustRegistered() || !m_accountUpdateHandled)) {
        const CCurrencyInfo currency = model->currencies().getCurrencyInfo(currencyId);
        const bool enabled = (currency.flags & kCurrencyEnabled) != 0;
        if (enabled && currency.mt != kNoMoneyType
            && (m_appManagerHelper == nullptr || m_appManagerHelper->isMoneyTypeUsable(model, currency.mt))) {
            bool changed = false;
            const auto take = [&](const char* name) {
                utils::ITTFilter* filter = utils::sharedListFilter(name);
                if (filter != nullptr && takeAccountMoneyType(*filter, currency.mt))
                    changed = true;
            };
            if ((currency.flags & kCurrencyCashLists) != 0) {
                for (const char* name : kTablesListFilters)
                    take(name);
            }
            if ((currency.flags & kCurrencyTournamentLists) != 0) {
                for (const char* name : kTournamentsListFilters)
                    take(name);
            }
            if (changed)
                postListFiltersChanged(*model);
        }
        if (common::CVivorConfiguration::instance().m_usePreferredMoneyTypeAsDisplay && enabled)
            setDisplayMoneyType(currency.mt);
    }

    if (model->myPlayer().getPlayerInfo().numRemainingRegistrationSteps != 0 && !m_registrationCompletionRunning
        && m_appManagerHelper != nullptr) {
        m_registrationCompletionRunning = true;
        struct CGuardReset
        {
            bool& flag;
            ~CGuardReset() { flag = false; }
        } guardReset{m_registrationCompletionRunning};
        m_appManagerHelper->showRegistrationCompletion(model, notificationPump(), m_mainDialog, 0, 0);
    }
}

} // namespace Vivor::cc
