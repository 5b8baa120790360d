#include "gui/dialogs/VivorDialog.h"

#include "base/errors/Exception.h"
#include "cdm/core/ClientDataModel.h"
#include "cdm/core/Notification.h"
#include "cdm/core/NotificationTypes.h"
#include "gui/dialogs/TopLevelWindow.h"
#include "gui/dialogs/WaitCursor.h"
#include "gui/resources/ResLoader.h"
#include "scl/banner/IBanner.h"
#include "scl/window/IForm.h"
#include "scl/window/IWindow.h"

#include <QGuiApplication>
#include <QPointer>
#include <QScreen>

#include <cstdint>
#include <exception>

namespace Vivor::gui {

using qal::base::CStringUtf8;

namespace {

// Hides a visible window, or else locks its updates, and puts it back. The
// reload may destroy the window, and the dialog with it: then nothing is put
// back.
class CReloadCover
{
public:
    explicit CReloadCover(scl::IWindow* window)
        : m_window(window), m_object(window->qObject()), m_visible(window->isVisible())
    {
        if (m_visible)
            m_window->setVisible(false);
        else
            m_window->setUpdatesLocked(true);
    }
    ~CReloadCover()
    {
        if (m_object.isNull())
            return;
        if (m_visible)
            m_window->setVisible(true);
        else
            m_window->setUpdatesLocked(false);
    }
    CReloadCover(const CReloadCover&) = delete;
    CReloadCover& operator=(const CReloadCover&) = delete;

private:
    scl::IWindow* m_window;
    QPointer<QObject> m_object;
    bool m_visible;
};

// What endScaling does for a dialog that deleted itself during its reload:
// the shared loader must not keep that dialog's sizes for the next form.
void endScalingOfGoneDialog(CResLoader& loader)
{
    loader.clearSizes();
    loader.clearMargins();
    loader.updateScaleMode(nullptr);
}

// The address in a show-and-hide notice's tag; none when it is no live
// dialog.
IVivorDialog* dialogOfTag(const CStringUtf8& tag)
{
    std::uint64_t address = 0;
    try {
        address = tag.toUInt64(16);
    } catch (const qal::base::EConversionException&) {
        return nullptr;
    }
    auto* dialog = reinterpret_cast<IVivorDialog*>(static_cast<std::uintptr_t>(address));
    return IVivorDialog::isVivorDialog(dialog) ? dialog : nullptr;
}

scl::CPosition globalRect(const scl::IWindow* window, scl::CPosition rect)
{
    const scl::IWindow* parent = window->parentWindow();
    if (parent != nullptr && parent->isWindow())
        parent->mapToGlobal(rect);
    return rect;
}

} // namespace

void IVivorDialog::handleNotification(const cdm::CNotification* notification)
{
    if (notification == nullptr || !hasLiveWindow())
        return;
    // Handling may destroy the window (and the dialog with it).
    const QPointer<QObject> guard(dialogWindow()->qObject());
    switch (notification->type()) {
    case cdm::ntConnected:
        onNTConnected(notification);
        break;
    case cdm::ntDisconnected:
        onNTDisconnected(notification);
        break;
    case cdm::ntLocaleChanged:
        ReloadDialog();
        break;
    case cdm::ntSkinChanged:
        onNTSkinChanged(notification);
        break;
    case kNtDialogShown:
    case kNtDialogHidden:
        onNTWillShowHide(notification);
        break;
    case kNtOrientationChanged:
        onNTOrientationChanged(notification);
        break;
    default:
        break;
    }
    if (!guard.isNull())
        EnableControls();
}

void IVivorDialog::ReloadDialog()
{
    scl::IWindow* window = dialogWindow();
    if (window == nullptr || !window->isWindow())
        return;
    const IVivorDialog* self = this;
    CWaitCursor cursor;
    CReloadCover cover(window);
    try {
        ReinitDialog(true);
    } catch (const std::exception& error) {
        if (!isVivorDialog(self))
            return;
        if (scl::IForm* form = dialogForm())
            form->showErrorBox(getString(CStringUtf8(error.what())), kProductTitle, [](int, bool) {});
    }
}

void IVivorDialog::onNTSkinChanged(const cdm::CNotification* notification)
{
    if (!hasThemeBackground(notification))
        return;
    scl::IWindow* window = dialogWindow();
    CWaitCursor cursor;
    CReloadCover cover(window);
    CResLoader& loader = resLoader();
    const IVivorDialog* self = this;
    const bool rescale = notification->getTag() != "screen_aspect_ratio_changed";
    try {
        endScaling(loader, nullptr);
        loadSizeLimits();
        loadDefaultSize();
        ReinitDialog(rescale);
        if (!isVivorDialog(self)) {
            endScalingOfGoneDialog(loader);
            return;
        }
        endScaling(loader, nullptr);
    } catch (const std::exception& error) {
        if (!isVivorDialog(self)) {
            endScalingOfGoneDialog(loader);
            return;
        }
        endScaling(loader, nullptr);
        if (scl::IForm* form = dialogForm())
            form->showErrorBox(getString(CStringUtf8(error.what())), kProductTitle, [](int, bool) {});
    }
}

bool IVivorDialog::hasThemeBackground(const cdm::CNotification* notification)
{
    if (notification == nullptr || notification->type() != cdm::ntSkinChanged)
        return false;
    const std::int32_t kind = notification->getIntParamValue();
    if (kind == 0)
        return true;
    if (kind == 1)
        return resLoader().hasNode(qal::base::concat(skinPath(), "/bg-theme"));
    return false;
}

void IVivorDialog::onNTOrientationChanged(const cdm::CNotification* /*notification*/)
{
    int orientation = 2;
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        const Qt::ScreenOrientation current = screen->orientation();
        if (current == Qt::PortraitOrientation || current == Qt::InvertedPortraitOrientation)
            orientation = 1;
    }
    applyOrientation(orientation);
}

bool IVivorDialog::ApplyDeviceOrientation(int /*orientation*/)
{
    return false;
}

void IVivorDialog::applyOrientation(int orientation)
{
    ApplyDeviceOrientation(orientation);
}

void IVivorDialog::PostWillShowHide(bool visible)
{
    if (!m_showHideNotifications || visible == m_lastPostedVisible)
        return;
    m_lastPostedVisible = visible;
    cdm::CClientDataModel* model = dataModelPtr();
    if (model == nullptr)
        return;

    scl::IWindow* window = dialogWindow();
    const bool topLevel = window != nullptr && window->isWindow() && window->isTopLevel();
    auto* requester = dynamic_cast<IVivorDialog*>(topLevelWindowOf(window));
    auto notice = std::make_unique<cdm::CNotification>(visible ? kNtDialogShown : kNtDialogHidden);
    notice->setRequester(requester);
    notice->setIntParamValue(topLevel ? 1 : 0);
    // The dialog's address in lower-case hexadecimal.
    notice->setTag(CStringUtf8::fromUInt64(reinterpret_cast<std::uintptr_t>(this), 16).toLower());
    model->postNotification(std::move(notice));
}

void IVivorDialog::onNTWillShowHide(const cdm::CNotification* notification)
{
    IVivorDialog* shown = dialogOfTag(notification->getTag());
    const bool isShow = notification->type() == kNtDialogShown;
    if (isShow && (shown == nullptr || !shown->hasLiveWindow()))
        return;
    auto* requester = static_cast<IVivorDialog*>(notification->requester());
    if (requester != nullptr && !isVivorDialog(requester))
        return;
    WillShowHide(isShow, notification->getIntParamValue() != 0, requester, shown);
}

void IVivorDialog::WillShowHide(bool shown, bool topLevel, IVivorDialog* parent, IVivorDialog* shownDialog)
{
    if (topLevel || shownDialog == this)
        return;
    if (!isVivorDialog(parent))
        return;
    scl::IWindow* window = dialogWindow();
    if (window == nullptr || !window->isWindow())
        return;
    if (parent != this) {
        scl::IWindow* parentWindow = parent->dialogWindow();
        if (parentWindow == nullptr || parentWindow != window->topLevelParent())
            return;
    }

    bool edge = false;
    if (shown) {
        edge = ++m_shownDialogs[shownDialog] == 1;
    } else {
        const auto found = m_shownDialogs.find(shownDialog);
        if (found == m_shownDialogs.end() || --found->second <= 0) {
            if (found != m_shownDialogs.end())
                m_shownDialogs.erase(found);
            edge = true;
        }
    }
    if (!edge)
        return;

    for (scl::IWindow* child : window->childWindows()) {
        auto* banner = dynamic_cast<scl::IBanner*>(child);
        if (banner == nullptr)
            continue;
        if (shown) {
            if (intersectsWindow(shownDialog, child))
                banner->setSnapshotMode(true);
        } else {
            bool stillCovered = false;
            for (const auto& entry : m_shownDialogs) {
                if (intersectsWindow(entry.first, child)) {
                    stillCovered = true;
                    break;
                }
            }
            if (!stillCovered)
                banner->setSnapshotMode(false);
        }
    }
}

bool IVivorDialog::intersectsWindow(IVivorDialog* dialog, scl::IWindow* window)
{
    if (window == nullptr || window->parentWindow() == nullptr || !isVivorDialog(dialog))
        return false;
    scl::IWindow* dialogWin = dialog->dialogWindow();
    if (dialogWin == nullptr || !dialogWin->isWindow() || dialogWin->parentWindow() == nullptr)
        return false;
    if (dialogWin == window || dialogWin->isAncestorOf(window))
        return false;
    const auto* panel = dynamic_cast<const ISkinPanel*>(dialog);
    const scl::CPosition dialogRect =
        globalRect(dialogWin, panel != nullptr ? panel->position() : dialogWin->windowRect());
    const scl::CPosition windowRect = globalRect(window, window->windowRect());
    // A panel's position may be centred or aligned to its end: compare the
    // rectangles it covers.
    return dialogRect.rect().intersects(windowRect.rect());
}

void IVivorDialog::setChildrenFlag(bool flag)
{
    m_showHideNotifications = flag;
    scl::IWindow* window = dialogWindow();
    if (window == nullptr || !window->isWindow())
        return;
    for (scl::IWindow* child : window->childWindows()) {
        if (auto* dialog = dynamic_cast<IVivorDialog*>(child))
            dialog->m_showHideNotifications = flag;
    }
}

void IVivorDialog::setPendingAction(DeferredCall action)
{
    m_pendingAction = std::move(action);
}

bool IVivorDialog::hasPendingAction()
{
    return static_cast<bool>(m_pendingAction);
}

void IVivorDialog::runPendingAction()
{
    if (!m_pendingAction)
        return;
    DeferredCall action = m_pendingAction;
    clearPendingAction();
    action();
}

void IVivorDialog::clearPendingAction()
{
    m_pendingAction = nullptr;
}

} // namespace Vivor::gui
