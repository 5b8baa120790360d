// The application manager's logout (with a question while the player sits at
// a table), its message boxes over the right form, which the core's own
// messages use too, and the closing of every registered dialog.

#include "app/manager/AppManager.h"

#include "app/forms/TableDialogCommon.h"
#include "cdm/core/ClientDataModel.h"
#include "cdm/stores/MyPlayerStore.h"
#include "config/common/VivorConfiguration.h"
#include "core/settings/SettingsSession.h"
#include "core/tracking/SessionDurationManager.h"
#include "game/text/StringBundle.h"
#include "gui/dialogs/VivorDialog.h"
#include "gui/table/ITableDialogBase.h"
#include "scl/window/IForm.h"
#include "scl/window/IWindow.h"

#include <QApplication>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

#include <vector>

namespace Vivor::cc {

using qal::base::CStringUtf8;

namespace {

// The message type of the Logout request.
constexpr int kLogoutMessageType = 5;
// The result the manager gives a step that runs without asking.
constexpr int kRunWithoutAsking = 5;
constexpr int kClosedByManager = 7;
constexpr int kForcedClose = -1;

enum class EBoxKind { Information, Warning, Error, Question };

scl::IForm* formOfWindow(scl::IWindow* window)
{
    return window != nullptr && window->isWindow() ? dynamic_cast<scl::IForm*>(window) : nullptr;
}

scl::IForm* formOfDialog(gui::IVivorDialog* dialog)
{
    if (!gui::IVivorDialog::isVivorDialog(dialog) || !dialog->hasLiveWindow())
        return nullptr;
    return dialog->dialogForm();
}

// The form of Qt's active window when it is one of the control library's.
scl::IForm* activeForm()
{
    if (QWidget* active = QApplication::activeWindow()) {
        if (scl::IForm* form = formOfWindow(scl::IWindow::fromQObject(active)))
            return form;
    }
    if (QWindow* focus = QGuiApplication::focusWindow())
        return formOfWindow(scl::IWindow::fromQObject(focus));
    return nullptr;
}

// The registered table windows, in identifier order.
std::vector<gui::IVivorDialog*> registeredTableWindows(const gui::CVivorDialogsHolder& holder)
{
    std::vector<gui::IVivorDialog*> windows;
    for (const auto& entry : holder.vivorDialogs()) {
        if (gui::IVivorDialog::isVivorDialog(entry.second) &&
            dynamic_cast<forms::ITableDialogCommon*>(entry.second) != nullptr)
            windows.push_back(entry.second);
    }
    return windows;
}

bool hasSeatedTableWindow(const gui::CVivorDialogsHolder& holder)
{
    for (gui::IVivorDialog* window : registeredTableWindows(holder)) {
        const auto* base = dynamic_cast<const gui::ITableDialogBase*>(window);
        if (base != nullptr && base->tableData().seatIndex != gui::CTableDialogData::kNoSeat)
            return true;
    }
    return false;
}

// Shows the box on the form, or on a form of its own when there is none.
void showBox(scl::IForm* form, EBoxKind kind, const CStringUtf8& text, const CStringUtf8& caption,
             scl::IForm::ModalCallback done, const CStringUtf8& yesText = {}, const CStringUtf8& noText = {})
{
    switch (kind) {
    case EBoxKind::Information:
        form != nullptr ? form->showInformationBox(text, caption, std::move(done))
                        : scl::IForm::showDetachedInformationBox(text, caption, std::move(done));
        break;
    case EBoxKind::Warning:
        form != nullptr ? form->showWarningBox(text, caption, std::move(done))
                        : scl::IForm::showDetachedWarningBox(text, caption, std::move(done));
        break;
    case EBoxKind::Error:
        form != nullptr ? form->showErrorBox(text, caption, std::move(done))
                        : scl::IForm::showDetachedErrorBox(text, caption, std::move(done));
        break;
    case EBoxKind::Question:
        form != nullptr ? form->showQuestionBox(text, caption, std::move(done), yesText, noText)
                        : scl::IForm::showDetachedQuestionBox(text, caption, std::move(done), yesText, noText);
        break;
    }
}

// An information, warning or error box tells its caller false when it closes.
scl::IForm::ModalCallback closedAnswer(const CCoreAppManager::AnswerCallback& answer)
{
    return [answer](int, bool) {
        if (answer)
            answer(false);
    };
}

} // namespace

// ---- Logout.

bool CAppManager::canLogOut() const
{
    cdm::CClientDataModel* model = dataModel();
    return isLoggedIn() && model != nullptr && !model->isRequestPending(kLogoutMessageType);
}

void CAppManager::performLogout(gui::IVivorDialog* parent, bool confirm)
{
    if (!canLogOut())
        return;
    if (parent == nullptr)
        parent = m_mainDialog;

    const bool withParent = parent != nullptr;
    auto logoutStep = [this, parent, withParent](int result, bool) { runLogoutStep(result, parent, withParent); };

    if (confirm && hasSeatedTableWindow(*this)) {
        const CStringUtf8 text = defaultStringBundle().getText("confirmation-message.logout");
        const CStringUtf8 caption = defaultStringBundle().getText("dlg.messagebox-caption.logout");
        scl::IForm* form = formOfDialog(parent);
        if (form != nullptr)
            form->raiseOverParent();
        showBox(form, EBoxKind::Question, text, caption, logoutStep);
        return;
    }
    logoutStep(kRunWithoutAsking, false);
}

void CAppManager::runLogoutStep(int result, gui::IVivorDialog* parent, bool withParent)
{
    if (result != 1 && result != kRunWithoutAsking)
        return;
    if (!canLogOut())
        return;
    // The parent may have gone while the question was open.
    if (withParent && formOfDialog(parent) == nullptr)
        return;

    const int closeResult =
        common::CVivorConfiguration::instance().m_alwaysConfirmClosingApp ? kClosedByManager : kForcedClose;
    for (gui::IVivorDialog* window : registeredTableWindows(*this))
        window->closeDialog(closeResult);

    checkTablesLayout(nullptr);
    if (m_layoutKind == 0)
        writeCurrentTablesLayout(CStringUtf8());

    if (common::CVivorConfiguration::instance().m_useResponsibleGaming && m_sessionDuration)
        m_sessionDuration->saveSessionSeconds();

    dataModel()->logout(withParent ? static_cast<IQueuedNotificationSink*>(parent) : nullptr);
}

// ---- Message boxes.

scl::IForm* CAppManager::alertForm(bool overMainDialog) const
{
    scl::IForm* form = activeForm();
    if (form == nullptr)
        form = formOfDialog(m_mainDialog);
    if (form != nullptr)
        form->raiseOverParent();
    if (overMainDialog) {
        if (scl::IForm* mainForm = formOfDialog(m_mainDialog))
            form = mainForm;
    }
    return form;
}

void CAppManager::showInfoAlertMessage(const CStringUtf8& text, const CStringUtf8& caption, AnswerCallback answer,
                                       bool overMainDialog)
{
    showBox(alertForm(overMainDialog), EBoxKind::Information, text, caption, closedAnswer(answer));
}

void CAppManager::showWarningAlertMessage(const CStringUtf8& text, const CStringUtf8& caption, AnswerCallback answer,
                                          bool overMainDialog)
{
    showBox(alertForm(overMainDialog), EBoxKind::Warning, text, caption, closedAnswer(answer));
}

void CAppManager::showErrorAlertMessage(const CStringUtf8& text, const CStringUtf8& caption, AnswerCallback answer,
                                        bool overMainDialog)
{
    showBox(alertForm(overMainDialog), EBoxKind::Error, text, caption, closedAnswer(answer));
}

void CAppManager::showYesNoQuestionDialog(const CStringUtf8& text, const CStringUtf8& caption, AnswerCallback answer,
                                          const CStringUtf8& yesText, const CStringUtf8& noText, bool overMainDialog)
{
    auto done = [answer](int result, bool) {
        if (answer)
            answer(result == 1 || result == kRunWithoutAsking);
    };
    showBox(alertForm(overMainDialog), EBoxKind::Question, text, caption, done, yesText, noText);
}

// ---- Closing every dialog.

bool CAppManager::closeAllDialogs()
{
    while (!vivorDialogs().empty()) {
        const std::size_t before = vivorDialogs().size();
        if (scl::IForm* form = formOfDialog(vivorDialogs().begin()->second))
            form->closeForm(kClosedByManager);
        if (vivorDialogs().size() == before)
            break;
    }
    return vivorDialogs().empty();
}

} // namespace Vivor::cc
