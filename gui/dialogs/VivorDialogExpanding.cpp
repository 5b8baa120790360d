#include "gui/dialogs/VivorDialog.h"

#include "base/errors/Exception.h"
#include "gui/dialogs/DialogSizeRules.h"
#include "gui/dialogs/VivorPanel.h"
#include "gui/resources/ResLoader.h"
#include "scl/control/IControl.h"
#include "scl/images/Image.h"
#include "scl/scaling/Scaler.h"
#include "scl/static/IStatic.h"
#include "scl/window/IForm.h"
#include "scl/window/IWindow.h"

#include <QPixmap>

#include <algorithm>

namespace Vivor::gui {

using qal::base::CStringUtf8;
using scl::CPosition;
using scl::CSize;

namespace {

int windowTop(const scl::IWindow* window)
{
    return window->windowRect().top();
}

// The background static of the form when it has a live window.
scl::IStatic* liveBackgroundStatic(const scl::IForm* form)
{
    if (form == nullptr)
        return nullptr;
    scl::IStatic* background = form->backgroundStatic();
    const auto* window = dynamic_cast<const scl::IWindow*>(background);
    return window != nullptr && window->isWindow() ? background : nullptr;
}

// Moves a child window of the dialog down by delta: a control or a panel
// through its stored position (which places its window), any other window
// directly.
void moveChildBy(scl::IWindow* child, int delta)
{
    if (auto* control = dynamic_cast<scl::IControl*>(child)) {
        CPosition moved = control->position();
        moved.y += delta;
        control->setPosition(moved);
    } else if (auto* panel = dynamic_cast<ISkinPanel*>(child)) {
        CPosition moved = panel->position();
        moved.y += delta;
        panel->setPosition(moved);
    } else {
        CPosition rect = child->windowRect();
        rect.y += delta;
        child->moveWindow(rect);
    }
}

// The anchor line a collapse wrote into the background static's tag; false
// when the tag holds no number.
bool anchorLineOf(const scl::IWindow* background, int& anchorLine)
{
    try {
        anchorLine = background->ctrlTag().toInt32();
        return true;
    } catch (const qal::base::EConversionException&) {
        return false;
    }
}

CPosition storedOrWindowPosition(scl::IWindow* child)
{
    if (const auto* control = dynamic_cast<const scl::IControl*>(child))
        return control->position();
    if (const auto* panel = dynamic_cast<const ISkinPanel*>(child))
        return panel->position();
    return child->windowRect();
}

// The content size the form was last laid out at; the measured one (client
// area less the insets) when none was stored yet.
CSize laidOutContentSize(const IVivorDialog& dialog)
{
    const CSize stored = dialog.storedContentSize();
    if ((stored.width > 0 && stored.height > 0) || !dialog.hasLiveWindow())
        return stored;
    const CPosition client = dialog.dialogWindow()->clientRect();
    return CSize(client.width - dialog.extraWidth(), client.height - dialog.dialogForm()->topInset());
}

} // namespace

void IVivorDialog::AddExpandingControl(scl::IWindow* controlPtr)
{
    if (std::find(m_expandingControls.begin(), m_expandingControls.end(), controlPtr) != m_expandingControls.end())
        qt_assert_x("AddExpandingControl",
                    "std::find( m_expandingControls.begin(), m_expandingControls.end(), controlPtr ) == "
                    "m_expandingControls.end()",
                    "ipokerdialog", __LINE__);
    m_expandingControls.push_back(controlPtr);
    std::stable_sort(m_expandingControls.begin(), m_expandingControls.end(),
                     [](const scl::IWindow* a, const scl::IWindow* b) { return windowTop(a) < windowTop(b); });
    updateExpandingOffset();
}

void IVivorDialog::setExpandingAnchor(scl::IWindow* anchor)
{
    m_expandingAnchor = anchor;
    updateExpandingOffset();
}

void IVivorDialog::updateExpandingOffset()
{
    if (m_expandingAnchor == nullptr || m_expandingControls.empty())
        m_expandingOffset = 0;
    else
        m_expandingOffset = windowTop(m_expandingAnchor) - windowTop(m_expandingControls.front());
}

void IVivorDialog::layoutExpandingControls()
{
    if (m_expandingOffset <= 0 || m_expandingAnchor == nullptr || m_expandingControls.empty() || !hasLiveWindow())
        return;
    scl::IForm* form = dialogForm();
    scl::IWindow* window = dialogWindow();

    const bool expanding = std::all_of(m_expandingControls.begin(), m_expandingControls.end(),
                                       [](const scl::IWindow* control) { return control->isHidden(); });
    if (!expanding) {
        for (scl::IWindow* control : m_expandingControls)
            control->setVisible(false);
    }

    const int anchorLine = windowTop(m_expandingAnchor);
    if (scl::IStatic* background = liveBackgroundStatic(form))
        dynamic_cast<scl::IWindow*>(background)->setCtrlTag(CStringUtf8::fromInt32(anchorLine));

    for (scl::IWindow* child : window->childWindows()) {
        if (storedOrWindowPosition(child).top() < anchorLine)
            continue;
        if (expanding) {
            if (std::find(m_expandingControls.begin(), m_expandingControls.end(), child) != m_expandingControls.end())
                continue;
            moveChildBy(child, m_expandingOffset);
        } else {
            moveChildBy(child, -m_expandingOffset);
        }
    }

    if (expanding) {
        for (scl::IWindow* control : m_expandingControls)
            control->setVisible(true);
    }

    // The block's height in the window: its design height scaled as the
    // dialog's skin scales heights.
    int heightChange = m_expandingOffset;
    CResLoader& loader = resLoader();
    bool beganScaling = false;
    if (!loader.isScaled()) {
        beginScaling(loader, nullptr);
        beganScaling = true;
    }
    if (loader.isScaled()) {
        scl::CScaling rule;
        if (loader.loadScaling(skinPath(), rule, "resize")) {
            scl::CScaler scaler = loader.layoutSize();
            scaler.setScaling(rule);
            heightChange = scaler.scaleY(m_expandingOffset);
        }
    }
    if (beganScaling)
        endScaling(loader, nullptr);

    if (m_resizeWithExpanding) {
        auto* panel = form->isPanel() ? dynamic_cast<ISkinPanel*>(this) : nullptr;
        CPosition position = panel != nullptr ? panel->position() : window->windowRect();
        CSize content = laidOutContentSize(*this);
        const int sign = expanding ? 1 : -1;
        m_windowMinSize.height += sign * heightChange;
        m_minSize.height += sign * heightChange;
        m_originalSize.height += sign * heightChange;
        position.height += sign * m_expandingOffset;
        content.height += sign * m_expandingOffset;
        if (expanding) {
            scl::IStatic* background = liveBackgroundStatic(form);
            if (background != nullptr && background->m_images.cols() * background->m_images.rows() == 2) {
                const scl::CImage full = background->m_images.imageAt(0, 1);
                background->setSingleImage(full);
                background->refreshImage();
            }
        } else {
            applyMinimumSize();
        }
        form->blockEvents();
        ++m_backgroundEventBlocks;
        setStoredContentSize(content);
        if (panel != nullptr)
            panel->setPosition(position);
        else
            window->moveWindow(position);
    }

    const bool collapsed = !expanding;
    if (form->isPanel())
        paintBackground(collapsed);
    else
        postDeferredCall([this, collapsed] { paintBackground(collapsed); }, true);
}

void IVivorDialog::paintBackground(bool collapsed)
{
    if (!m_resizeWithExpanding)
        return;
    scl::IForm* form = dialogForm();
    if (form == nullptr)
        return;
    scl::IStatic* background = liveBackgroundStatic(form);
    if (collapsed && background != nullptr && background->m_images.cols() * background->m_images.rows() == 1) {
        int anchorLine = 0;
        const bool isNumber = anchorLineOf(dynamic_cast<const scl::IWindow*>(background), anchorLine);
        const scl::CImage image = background->m_images.imageAt(0, 0);
        if (isNumber && !image.isNull()) {
            const QImage picture =
                sizerules::collapsedBackground(image.pixmap().toImage(), anchorLine, m_expandingOffset);
            scl::CImage cells;
            cells.setPixmap(QPixmap::fromImage(picture));
            background->m_images.loadImage(cells, 1, 2);
            background->refreshImage();
        }
    } else if (!collapsed) {
        // The full picture was set while the window was still short: lay the
        // static out again in the grown window, so it is not cut at the old
        // height.
        if (background != nullptr)
            background->refreshImage();
        applyMinimumSize();
    }
    if (m_backgroundEventBlocks > 0) {
        --m_backgroundEventBlocks;
        form->unblockEvents();
    }
}

void IVivorDialog::viewStackDidRemoveView(scl::CViewStackController* controller, scl::IWindow* view,
                                          bool /*animated*/)
{
    if (controller == nullptr || controller != m_viewStackController || view != dialogWindow())
        return;
    postDeferredCall(
        [this] {
            scl::IStatic* background = liveBackgroundStatic(dialogForm());
            const int backgroundHeight =
                background != nullptr ? dynamic_cast<scl::IWindow*>(background)->windowRect().height : 0;
            paintBackground(laidOutContentSize(*this).height < backgroundHeight);
        },
        true);
}

void IVivorDialog::centerRectKeepingExpansion(CPosition& rect, const std::function<void(CPosition&)>& place) const
{
    const bool collapsed =
        !m_expandingControls.empty()
        && std::all_of(m_expandingControls.begin(), m_expandingControls.end(),
                       [](const scl::IWindow* control) { return control->isHidden(); });
    if (collapsed) {
        CPosition expanded = rect;
        expanded.height += m_expandingOffset;
        place(expanded);
        rect.y = expanded.y;
    }
    place(rect);
}

} // namespace Vivor::gui
