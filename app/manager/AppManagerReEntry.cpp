// Two prompts of the application manager that end in an action: the
// question whether to enter a tournament again, asked over one of its table
// windows, and the outcome of the location check at login. A refused or an
// undeterminable location logs the player out before anything is shown, then
// says why over the main dialog; a failed positioning may lead to the
// system's location settings.

#include "app/manager/AppManager.h"

#include "app/bridge/IAppManagerHelper.h"
#include "app/manager/DialogAnswers.h"
#include "base/format/FormatText.h"
#include "cdm/core/ClientDataModel.h"
#include "cdm/stores/LobbyStore.h"
#include "config/common/VivorConfiguration.h"
#include "core/net/GeoLocationProcessor.h"
#include "game/text/StringBundle.h"
#include "gui/dialogs/VivorDialog.h"
#include "scl/window/IForm.h"

#include <QDesktopServices>
#include <QUrl>

namespace Vivor::cc {

using qal::base::CStringUtf8;

namespace {

constexpr const char kLocationSettingsAddress[] =
    "x-apple.systempreferences:com.apple.preference.security?Privacy_LocationServices";

// The dialog's text of the template key with %1 the dialog's text of the
// message, itself taken as a key.
CStringUtf8 locationText(const gui::IVivorDialog& dialog, const char* templateKey, const CStringUtf8& message)
{
    return qal::base::formatText(dialog.getString(templateKey), dialog.getString(message));
}

} // namespace

// ---- The tournament re-entry question.

void CAppManager::showReentryDlg(gui::IVivorDialog* tableWindow, std::uint32_t tournamentId)
{
    // The window may have closed since the question was posted.
    scl::IForm* form = liveFormOf(tableWindow);
    if (form == nullptr)
        return;
    form->raiseOverParent();
    form->showQuestionBox(tableWindow->getString("confirmation-message.tournament.reentry"),
                          tableWindow->getString("dlg.messagebox-caption.reentry"),
                          [this, tableWindow, tournamentId](int answer, bool) {
                              if (isAccepted(answer) && liveFormOf(tableWindow) != nullptr)
                                  registerReentry(tournamentId, tableWindow);
                          });
}

// ---- The location check at login.

void CAppManager::geoLocationChecked(CGeoLocationProcessor*, double, double, bool allowed, const CStringUtf8& message)
{
    if (!common::CVivorConfiguration::instance().m_useGeoLocationCheckForLogin || allowed)
        return;
    performLogout(nullptr, false);
    if (m_mainDialog == nullptr)
        return;
    m_mainDialog->postDeferredCall([this, message] { showIncorrectLocation(message); }, false);
}

void CAppManager::showIncorrectLocation(const CStringUtf8& message)
{
    scl::IForm* form = liveFormOf(m_mainDialog);
    if (form == nullptr)
        return;
    form->showWarningBox(locationText(*m_mainDialog, "error-message.incorrect-location-for-login", message),
                         gui::IVivorDialog::kProductTitle, [this](int, bool) {
                             cdm::CClientDataModel* model = dataModel();
                             if (model == nullptr || !model->lobbyStore().isOnline() || m_mainDialog == nullptr)
                                 return;
                             m_mainDialog->postDeferredCall([this] { startLoginAfterLocation(); }, false);
                         });
}

void CAppManager::startLoginAfterLocation()
{
    if (m_mainDialog == nullptr || m_appManagerHelper == nullptr)
        return;
    m_justRegistered = false;
    m_appManagerHelper->performLogin(dataModel(), notificationPump(), IAppManagerHelper::CompletionCallback(),
                                     m_mainDialog);
}

void CAppManager::geoLocationError(CGeoLocationProcessor* processor, const CStringUtf8& message, bool settingsCanFix)
{
    const common::CVivorConfiguration& configuration = common::CVivorConfiguration::instance();
    if (!configuration.m_useGeoLocationCheckForLogin && !configuration.m_useGeoLocationStartAtLogin)
        return;
    // A position already received outweighs a later failure.
    if (processor != nullptr && processor->isPositioned())
        return;
    if (m_mainDialog == nullptr)
        return;
    m_mainDialog->postDeferredCall([this, message, settingsCanFix] { showLocationError(message, settingsCanFix); },
                                   false);
}

void CAppManager::showLocationError(const CStringUtf8& message, bool settingsCanFix)
{
    performLogout(nullptr, false);

    CStringUtf8 settingsLabel;
    if (settingsCanFix && defaultStringBundle().hasText("common-string.button.settings"))
        settingsLabel = defaultStringBundle().getText("common-string.button.settings");

    scl::IForm* form = liveFormOf(m_mainDialog);
    if (form == nullptr)
        return;
    form->showErrorBox(locationText(*m_mainDialog, "error-message.error-checking-location-for-login", message),
                       gui::IVivorDialog::kProductTitle,
                       [this, settingsCanFix](int, bool) {
                           if (settingsCanFix)
                               openLocationSettings();
                       },
                       settingsLabel);
}

void CAppManager::openLocationSettings()
{
    if (m_openLocationSettings) {
        m_openLocationSettings(CStringUtf8(kLocationSettingsAddress));
        return;
    }
    QDesktopServices::openUrl(QUrl(QString::fromLatin1(kLocationSettingsAddress)));
}

} // namespace Vivor::cc
