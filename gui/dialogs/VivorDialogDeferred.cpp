#include "gui/dialogs/VivorDialog.h"

#include "base/logging/Logger.h"
#include "core/app/CoreAppManager.h"
#include "core/sound/SoundProvider.h"
#include "gui/dialogs/DialogAppHooks.h"
#include "gui/dialogs/VivorDialogImpl.h"
#include "gui/dialogs/VivorDialogsHolder.h"
#include "gui/dialogs/VivorPanel.h"
#include "scl/timers/Timer.h"
#include "scl/viewstack/ViewStackController.h"
#include "scl/widgets/QtViewStackAnimatorBase.h"
#include "scl/window/IForm.h"
#include "scl/window/IWindow.h"

#include <QDialog>
#include <QObject>

#include <algorithm>
#include <exception>

namespace Vivor::gui {

using qal::base::CStringUtf8;

namespace {

qal::base::logging::CLogger s_logger("GUI.VivorDialog");

// The id of the deferred-call timer among the window's timers.
constexpr std::int32_t kDeferredTimerId = -1;
// The interface sound of a click.
constexpr std::int32_t kClickSound = 12;

} // namespace

void playMessageBoxSound()
{
    auto* options = dynamic_cast<CGameOptionsHolder*>(cc::simpleAppManager());
    if (options != nullptr && options->getSoundOption())
        cc::getSoundProvider().playSound(kClickSound);
}

void IVivorDialog::postDeferredCall(DeferredCall call, bool needsWindow)
{
    m_deferredCalls.emplace_back(std::move(call), needsWindow);
    if (m_deferredTimer)
        return;
    scl::IWindow* window = dialogWindow();
    if (window == nullptr)
        return;
    m_deferredTimer = std::make_unique<scl::CTimer>(window, kDeferredTimerId);
    m_deferredTimer->start(0, false);
}

bool IVivorDialog::runDeferredBatch(scl::CTimer& timer)
{
    if (&timer != m_deferredTimer.get())
        return false;
    // The timer goes now; calls posted by this batch get a timer of their own.
    m_deferredTimer.reset();
    std::list<std::pair<DeferredCall, bool>> batch;
    batch.swap(m_deferredCalls);

    for (auto& [call, needsWindow] : batch) {
        if (needsWindow && !hasLiveWindow())
            continue;
        try {
            call();
        } catch (const std::exception& error) {
            // The timer event must not end in an exception: the call is
            // reported and the batch goes on while the dialog lives.
            QAL_LOG_ERROR(s_logger, qal::base::concat("A deferred call failed: ", error.what()));
        } catch (...) {
            QAL_LOG_ERROR(s_logger, "A deferred call failed with an unknown exception");
        }
        // The call may have deleted the dialog: the rest of the batch goes
        // with it.
        if (!isVivorDialog(this))
            return true;
    }
    return true;
}

void IVivorDialog::dropDeferredCalls()
{
    m_deferredTimer.reset();
    m_deferredCalls.clear();
}

void IVivorDialog::prepareWindowDestruction()
{
    scl::IWindow* window = dialogWindow();
    scl::IForm* form = dialogForm();
    if (window != nullptr && window->isWindow() && !form->isDialog() && m_dialogsHolder != nullptr)
        m_dialogsHolder->unregisterVivorDialog(this, holderId(), form->modalResult());

    delete m_viewStackController;
    m_viewStackController = nullptr;
    m_expandingControls.clear();
    m_expandingAnchor = nullptr;
    m_expandingOffset = 0;
    m_notificationSink.detachNotifications();

    // Calls that need the window go with it; the timer stays for the others.
    m_deferredCalls.remove_if([](const std::pair<DeferredCall, bool>& entry) { return entry.second; });
    if (m_deferredCalls.empty())
        m_deferredTimer.reset();
}

void IVivorDialog::unregisterOnClose(int result)
{
    if (m_disconnectPanel != nullptr)
        deletePanel(m_disconnectPanel);
    scl::IForm* form = dialogForm();
    if ((!hasLiveWindow() || !form->isDialog()) && m_dialogsHolder != nullptr)
        m_dialogsHolder->unregisterVivorDialog(this, holderId(), result);
}

void IVivorDialog::finishClose()
{
    m_shownDialogs.clear();
    if (hasLiveWindow() && dialogForm()->isDialog())
        return;
    postDeferredCall([this] { releaseIfAutoDelete(); }, false);
}

void IVivorDialog::closeDialog(int result)
{
    scl::IForm* form = dialogForm();
    scl::IWindow* window = dialogWindow();
    if (form == nullptr || window == nullptr)
        return;
    if (form->hasPendingModalDialogs()) {
        const bool visible = window->isWindow() && window->isVisible();
        // The boxes end first, so that none answers into a closed form.
        form->closeAllModalDialogs();
        if (visible) {
            window->setVisible(false);
            postDeferredCall([this, result] { closeDialog(result); }, true);
            return;
        }
    }
    if (window->isWindow() && window->windowingSubsystem() == scl::wsWidgets) {
        bool closedOne = false;
        for (QObject* child : window->qObject()->children()) {
            auto* dialog = qobject_cast<QDialog*>(child);
            if (dialog != nullptr && dialog->isVisible() && dialog->isModal()) {
                dialog->done(0);
                closedOne = true;
            }
        }
        if (closedOne) {
            postDeferredCall([this, result] { closeDialog(result); }, true);
            return;
        }
    }
    postDeferredCall([this, result] { dialogForm()->closeForm(result); }, true);
}

void IVivorDialog::releaseIfAutoDelete()
{
    scl::IForm* form = dialogForm();
    if (form != nullptr && form->isAutoDelete())
        delete this;
}

void IVivorDialog::dialogActivated(bool activated)
{
    resetActivationTime();
    if (!activated)
        return;
    scl::IForm* form = dialogForm();
    if (hasLiveWindow() && form->isPanel())
        return;
    if (form->userValue() != 0) {
        if (cc::CCoreSimpleAppManager* manager = cc::simpleAppManager())
            manager->setDeviceOrientation(form->userValue(), true);
    }
    postDeferredCall(
        [] {
            if (IDialogAppHooks* hooks = dialogAppHooks())
                hooks->dialogActivated();
        },
        false);
}

bool IVivorDialog::handleShortcut(int key, Qt::KeyboardModifiers modifiers)
{
    scl::IForm* form = dialogForm();
    if (modifiers == Qt::ControlModifier && !(form->isPanel() && hasLiveWindow())) {
        if (key == Qt::Key_F12) {
            ApplyDeviceOrientation(form->userValue() == 1 ? 2 : 1);
            return true;
        }
        if (key == Qt::Key_F5) {
            if (IDialogAppHooks* hooks = dialogAppHooks())
                hooks->reloadContentAfterUpdate();
            ReloadDialog();
            return true;
        }
    }
    if (key == Qt::Key_Escape && m_closeOnEscape) {
        form->closeForm(0);
        return true;
    }
    return false;
}

} // namespace Vivor::gui
