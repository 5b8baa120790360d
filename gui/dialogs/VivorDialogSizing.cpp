#include "gui/dialogs/VivorDialog.h"

#include "base/errors/Exception.h"
#include "gui/dialogs/DialogSizeRules.h"
#include "gui/dialogs/DialogSizeSkin.h"
#include "gui/dialogs/TopLevelWindow.h"
#include "gui/dialogs/VivorPanel.h"
#include "gui/dialogs/WaitCursor.h"
#include "gui/resources/ResLoader.h"
#include "scl/static/IStatic.h"
#include "scl/window/IForm.h"
#include "scl/window/IWindow.h"

#include <exception>

namespace Vivor::gui {

using qal::base::CStringUtf8;
using scl::CPosition;
using scl::CSize;

namespace {

bool bothPositive(const CSize& size)
{
    return size.width > 0 && size.height > 0;
}

void setMarginsFrom(CResLoader& loader, const scl::IForm* form)
{
    const scl::CScreenInsets insets = form != nullptr ? form->emulatedSafeAreaInsets() : scl::CScreenInsets();
    loader.setMargins(insets.left, insets.top, insets.right, insets.bottom);
}

// The direct child windows of the window that are panels of the dialog base.
std::vector<std::pair<scl::IWindow*, IVivorPanel*>> childPanels(scl::IWindow* window)
{
    std::vector<std::pair<scl::IWindow*, IVivorPanel*>> panels;
    if (window == nullptr || !window->isWindow())
        return panels;
    for (scl::IWindow* child : window->childWindows()) {
        if (auto* panel = dynamic_cast<IVivorPanel*>(child))
            panels.emplace_back(child, panel);
    }
    return panels;
}

} // namespace

void IVivorDialog::loadSizeLimits()
{
    CResLoader& loader = resLoader();
    scl::IWindow* window = hasLiveWindow() ? dialogWindow() : nullptr;
    sizeskin::readDesignSize(loader, skinPath(), window, m_originalSize);
    m_minSize = sizeskin::readMinSize(loader, skinPath(), m_originalSize);
}

void IVivorDialog::loadDefaultSize()
{
    scl::IForm* form = dialogForm();
    if (form != nullptr && form->isPanel()) {
        if (!isPanelKeepingSafeArea())
            applySafeAreaMargins();
        return;
    }

    CResLoader& loader = resLoader();
    const bool live = hasLiveWindow();
    scl::IWindow* window = live ? dialogWindow() : nullptr;
    loader.clearMargins();
    loader.updateScaleMode(window);

    const bool borderless =
        live ? form->isBorderless() : loader.attribute(skinPath(), "borderless") == "true";
    CSize measured(-1, -1);
    if (live) {
        const CPosition outer = window->windowRect();
        const CPosition inner = window->clientRect();
        measured = CSize(outer.width - inner.width, outer.height - inner.height);
    }
    sizeskin::CDefaultSizeScreen where;
    where.screen = scl::IForm::availableScreenSize(window);
    where.frame = sizerules::windowFrame(measured, borderless);
    where.reference = scl::IForm::screenSize(window);
    sizeskin::chooseDefaultSize(loader, skinPath(), where, m_originalSize, m_minSize);

    applySafeAreaMargins();
}

void IVivorDialog::applySafeAreaMargins()
{
    if (!hasLiveWindow())
        return;
    scl::IWindow* window = dialogWindow();
    scl::IWindow* topLevel = topLevelWindowOf(window);
    const scl::IForm* form = topLevel == window ? dialogForm() : dynamic_cast<const scl::IForm*>(topLevel);
    CResLoader& loader = resLoader();
    setMarginsFrom(loader, form);
    if (!loader.margins().isZero())
        loader.updateScaleMode(window);
}

void IVivorDialog::applyMinimumSize()
{
    scl::IForm* form = dialogForm();
    const int topInset = form != nullptr ? form->topInset() : 0;
    m_windowMinSize = CSize(m_minSize.width + extraWidth(), m_minSize.height + topInset);
    if (hasLiveWindow())
        dialogWindow()->setMinimumSize(m_windowMinSize);
}

void IVivorDialog::beforeLayout() {}

void IVivorDialog::afterLayout() {}

void IVivorDialog::beginScaling(CResLoader& loader, scl::IWindow* window)
{
    scl::IForm* form = dialogForm();
    if (form == nullptr)
        return;
    const bool panel = form->isPanel();
    const int topInset = form->topInset();

    CSize measured = storedContentSize();
    if (!bothPositive(measured)) {
        measured = CSize();
        const auto* skinPanel = dynamic_cast<const ISkinPanel*>(this);
        const bool unsizedPanel = panel && (skinPanel == nullptr || !bothPositive(skinPanel->position().size()));
        if (!unsizedPanel && hasLiveWindow()) {
            const CPosition client = dialogWindow()->clientRect();
            measured = CSize(client.width - extraWidth(), client.height - topInset);
        }
        if (measured.width == 0 || measured.height == 0) {
            scl::IStatic* background = form->backgroundStatic();
            auto* backgroundWindow = dynamic_cast<scl::IWindow*>(background);
            if (backgroundWindow != nullptr && backgroundWindow->isWindow()) {
                const CPosition rect = backgroundWindow->windowRect();
                if (measured.width == 0)
                    measured.width = rect.width;
                if (measured.height == 0)
                    measured.height = rect.height;
            } else if (measured.height == 0) {
                return;
            }
        }
    }
    if (measured.width < 1 || measured.height < 1)
        return;

    loader.setSizes(m_originalSize, measured);

    if (panel) {
        scl::IWindow* target = window != nullptr ? window : dialogWindow();
        scl::IWindow* topLevel = topLevelWindowOf(target);
        if (topLevel != nullptr) {
            setMarginsFrom(loader, dynamic_cast<const scl::IForm*>(topLevel));
            loader.updateScaleMode(topLevel);
            if (topLevel == target)
                return;
        } else {
            loader.updateScaleMode(nullptr);
        }
        loader.clearMargins();
        return;
    }
    setMarginsFrom(loader, form);
    loader.updateScaleMode(hasLiveWindow() ? dialogWindow() : nullptr);
}

void IVivorDialog::endScaling(CResLoader& loader, scl::IWindow* window)
{
    loader.clearSizes();
    loader.clearMargins();
    scl::IWindow* target = window;
    if (target == nullptr && hasLiveWindow())
        target = dialogWindow();
    loader.updateScaleMode(topLevelWindowOf(target));
}

void IVivorDialog::resizeKeepingAspect(const CPosition& current, CPosition& proposed, int edges)
{
    CSize frame;
    if (hasLiveWindow()) {
        const CPosition client = dialogWindow()->clientRect();
        frame = CSize(current.width - client.width, current.height - client.height);
    }
    proposed = sizerules::keepDesignAspect(proposed, edges, frame, m_originalSize, m_windowMinSize);
}

void IVivorDialog::rescaleAfterLayoutUpdate(const CPosition& /*rect*/, bool reload)
{
    scl::IForm* form = dialogForm();
    if (form == nullptr || !hasLiveWindow())
        return;
    scl::IWindow* window = dialogWindow();
    const CPosition client = window->clientRect();
    const CSize insets(extraWidth(), form->topInset());
    const CSize current(client.width - insets.width, client.height - insets.height);
    const CSize stored = storedContentSize();
    if (stored == current
        || client.size() == CSize(stored.width + insets.width, stored.height + insets.height)) {
        if (reload)
            ReloadDialog();
        return;
    }

    setStoredContentSize(current);
    CStringUtf8 failure;
    bool failed = false;
    {
        // The cursor is back before an error box shows.
        const CWaitCursor cursor;
        window->setUpdatesLocked(true);
        try {
            ReinitDialog(true);
        } catch (const std::exception& error) {
            failed = true;
            failure = error.what();
        }
        if (window->isWindow())
            window->setUpdatesLocked(false);
    }
    if (failed)
        HandleInitError(getString(failure), true, false);
}

void IVivorDialog::relayoutChildPanels(const CSize& oldSize, const CSize& newSize)
{
    scl::IForm* form = dialogForm();
    if (form == nullptr || !bothPositive(oldSize) || !bothPositive(newSize) || !bothPositive(storedContentSize())
        || oldSize == newSize)
        return;
    const CSize content(newSize.width - extraWidth(), newSize.height - form->topInset());
    const CSize oldContent(oldSize.width - extraWidth(), oldSize.height - form->topInset());
    const bool inLayoutUpdate = form->isLayoutUpdateRunning();
    for (const auto& [window, panel] : childPanels(hasLiveWindow() ? dialogWindow() : nullptr)) {
        const CPosition& from = inLayoutUpdate ? panel->designPosition() : panel->position();
        const CSize reference = inLayoutUpdate ? m_originalSize : oldContent;
        const CPosition placed = sizerules::anchoredPosition(from, panel->anchorFlags(), reference, content);
        if (placed != panel->position())
            panel->setPosition(placed);
    }
}

void IVivorDialog::moveChildPanels(int delta)
{
    for (const auto& [window, panel] : childPanels(hasLiveWindow() ? dialogWindow() : nullptr)) {
        CPosition moved = panel->position();
        moved.y += delta;
        // Setting the position moves the panel's window as well.
        panel->setPosition(moved);
    }
}

void IVivorDialog::menuHeightChanged(const CSize& oldSize, const CSize& newSize)
{
    if (oldSize.height == newSize.height)
        return;
    m_windowMinSize.height += newSize.height - oldSize.height;
    if (hasLiveWindow())
        dialogWindow()->setMinimumSize(m_windowMinSize);
}

} // namespace Vivor::gui
