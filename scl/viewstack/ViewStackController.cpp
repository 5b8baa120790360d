#include "scl/viewstack/ViewStackController.h"

#include "base/strings/StringUtf8.h"
#include "game/text/StringBundle.h"
#include "scl/control/IControl.h"
#include "scl/viewstack/IViewStackControllerEvents.h"
#include "scl/viewstack/ViewStackItemInfo.h"
#include "scl/widgets/QtViewStackAnimatorBase.h"
#include "scl/window/IForm.h"
#include "scl/window/IWindow.h"

#include <algorithm>

namespace Vivor::scl {

using qal::base::CStringUtf8;

namespace {

// The back button's text on every page when the texts define it.
const char* const kOnlyBackKey = "common-string.only.btn-back";

bool isLive(const IWindow* window)
{
    return window != nullptr && window->isWindow();
}

CStringUtf8 titleOf(const CViewStackItemInfo* info)
{
    return info != nullptr ? info->title() : CStringUtf8();
}

CStringUtf8 backTextOf(const CViewStackItemInfo* info)
{
    return info != nullptr ? info->backText() : CStringUtf8();
}

CStringUtf8 rightTextOf(const CViewStackItemInfo* info)
{
    return info != nullptr ? info->rightText() : CStringUtf8();
}

} // namespace

CViewStackController::CViewStackController() = default;

CViewStackController::CViewStackController(IWindow* rootView, CViewStackItemInfo* rootItemInfo, IWindow* backButton,
                                           IWindow* titleControl, IWindow* rightButton, bool rootShowsBack)
    : m_backButton(backButton), m_titleControl(titleControl), m_rightButton(rightButton), m_rootShowsBack(rootShowsBack)
{
    clearAutoDelete(rootView);
    m_views.push_back({rootView, rootItemInfo});
    updateNavigationBar(titleOf(rootItemInfo), m_rootShowsBack ? backTextOf(rootItemInfo) : CStringUtf8(),
                        rightTextOf(rootItemInfo));
}

CViewStackController::~CViewStackController()
{
    m_eventsHandlers.clear();
    clear();
    m_backButton = nullptr;
    m_titleControl = nullptr;
    m_rightButton = nullptr;
}

void CViewStackController::clear()
{
    delete m_animator.data();
    while (!m_views.empty()) {
        const CEntry entry = m_views.back();
        m_views.pop_back();
        disposeOfView(entry.view);
        delete entry.itemInfo;
    }
}

// Listeners.

void CViewStackController::addEventsHandler(IViewStackControllerEvents* handler)
{
    removeEventsHandler(handler);
    m_eventsHandlers.push_back(handler);
}

void CViewStackController::removeEventsHandler(IViewStackControllerEvents* handler)
{
    m_eventsHandlers.erase(std::remove(m_eventsHandlers.begin(), m_eventsHandlers.end(), handler),
                           m_eventsHandlers.end());
}

bool CViewStackController::hasEventsHandler(IViewStackControllerEvents* handler) const
{
    return std::find(m_eventsHandlers.begin(), m_eventsHandlers.end(), handler) != m_eventsHandlers.end();
}

template <class Call>
void CViewStackController::notify(Call call)
{
    // A listener removed by an earlier one's callback is skipped; one added
    // meanwhile waits for the next notification.
    const std::vector<IViewStackControllerEvents*> handlers = m_eventsHandlers;
    for (IViewStackControllerEvents* handler : handlers) {
        if (hasEventsHandler(handler))
            call(handler);
    }
}

void CViewStackController::notifyWillShow(IWindow* view, CViewStackItemInfo* itemInfo, bool animated)
{
    notify([&](IViewStackControllerEvents* h) { h->viewStackWillShowView(this, view, itemInfo, animated); });
}

void CViewStackController::notifyWillHide(IWindow* view, bool animated)
{
    notify([&](IViewStackControllerEvents* h) { h->viewStackWillHideView(this, view, animated); });
}

void CViewStackController::notifyDidShow(IWindow* view, CViewStackItemInfo* itemInfo, bool animated)
{
    notify([&](IViewStackControllerEvents* h) { h->viewStackDidShowView(this, view, itemInfo, animated); });
}

void CViewStackController::notifyDidHide(IWindow* view, bool animated)
{
    notify([&](IViewStackControllerEvents* h) { h->viewStackDidHideView(this, view, animated); });
}

void CViewStackController::notifyWillRemove(IWindow* view, bool animated)
{
    notify([&](IViewStackControllerEvents* h) { h->viewStackWillRemoveView(this, view, animated); });
}

void CViewStackController::notifyDidRemove(IWindow* view, bool animated)
{
    notify([&](IViewStackControllerEvents* h) { h->viewStackDidRemoveView(this, view, animated); });
}

// Queries.

std::vector<IWindow*> CViewStackController::views() const
{
    std::vector<IWindow*> result;
    result.reserve(m_views.size());
    for (const CEntry& entry : m_views)
        result.push_back(entry.view);
    return result;
}

CViewStackItemInfo* CViewStackController::itemInfo(int index) const
{
    if (index < 0 || static_cast<std::size_t>(index) >= m_views.size())
        return nullptr;
    return m_views[static_cast<std::size_t>(index)].itemInfo;
}

CViewStackItemInfo* CViewStackController::topItemInfo() const
{
    return m_views.empty() ? nullptr : m_views.back().itemInfo;
}

bool CViewStackController::isAnimating() const
{
    return animatorRunning();
}

// Helpers.

void CViewStackController::disposeOfView(IWindow* view)
{
    if (view == nullptr)
        return;
    if (IForm* form = dynamic_cast<IForm*>(view)) {
        if (view->isWindow())
            form->closeForm(-1);
    } else if (view->isWindow()) {
        view->destroyWindow();
    }
    delete view;
}

void CViewStackController::clearAutoDelete(IWindow* view)
{
    if (IForm* form = dynamic_cast<IForm*>(view))
        form->setAutoDelete(false);
}

void CViewStackController::checkForScrollable(IWindow* view)
{
    if (IForm* form = dynamic_cast<IForm*>(view))
        form->checkForScrollable(false);
}

QtViewStackAnimatorBase* CViewStackController::ensureAnimator(int windowingSubsystem)
{
    if (!m_animator.isNull() && m_animator->windowingSubsystem() != windowingSubsystem)
        delete m_animator.data();
    if (m_animator.isNull()) {
        m_animator = AnimatorFactory::create(windowingSubsystem, this);
        if (m_animator.isNull())
            return nullptr;
    }
    if (m_animationDuration > 0)
        m_animator->setDuration(m_animationDuration);
    return m_animator.data();
}

bool CViewStackController::animatorRunning() const
{
    return !m_animator.isNull() && m_animator->isRunning();
}

bool CViewStackController::animatorPending() const
{
    return !m_animator.isNull() && m_animator->hasPendingGroup();
}

void CViewStackController::startAnimator(bool groupWasPending)
{
    if (!groupWasPending && !m_animator.isNull())
        m_animator->start();
}

void CViewStackController::finishRunningAnimation()
{
    // A prepared group that nobody started yet stays, so that preparations
    // of several calls still run together.
    if (animatorRunning())
        m_animator->finishNow();
}

int CViewStackController::indexOf(const IWindow* view) const
{
    for (std::size_t i = 0; i < m_views.size(); ++i) {
        if (m_views[i].view == view)
            return static_cast<int>(i);
    }
    return -1;
}

CStringUtf8 CViewStackController::backText(bool withOverride) const
{
    if (withOverride && defaultStringBundle().hasText(CStringUtf8(kOnlyBackKey)))
        return defaultStringBundle().getText(CStringUtf8(kOnlyBackKey));
    if (m_views.size() >= 2)
        return backTextOf(m_views[m_views.size() - 2].itemInfo);
    if (m_rootShowsBack && !m_views.empty())
        return backTextOf(m_views.front().itemInfo);
    return CStringUtf8();
}

void CViewStackController::updateNavigationBarForTop(bool withOverride)
{
    const CViewStackItemInfo* top = topItemInfo();
    updateNavigationBar(titleOf(top), backText(withOverride), rightTextOf(top));
}

// The navigation bar.

void CViewStackController::updateNavigationBar(const CStringUtf8& title, const CStringUtf8& back,
                                               const CStringUtf8& right)
{
    if (m_manageBackButton && isLive(m_backButton)) {
        if (m_backButtonUseText)
            m_backButton->setText(back);
        const int count = static_cast<int>(m_views.size());
        if (count > backButtonThreshold() && !m_backButton->isVisible()) {
            layoutNavigationBar(true);
        } else if (count <= backButtonThreshold() && m_backButton->isVisible()) {
            if (QtViewStackAnimatorBase* animator = ensureAnimator(m_backButton->windowingSubsystem()))
                animator->showBackButton(m_backButton, false, m_titleControl, m_titlePosition);
        }
    }
    if (isLive(m_titleControl)) {
        m_titleControl->setText(title);
        if (!m_titleControl->isVisible())
            m_titleControl->showWindow(true);
    }
    if (isLive(m_rightButton)) {
        m_rightButton->setText(right);
        if (!right.empty()) {
            if (!m_rightButton->isVisible())
                m_rightButton->showWindow(true);
        } else if (m_rightButton->isVisible()) {
            m_rightButton->showWindow(false);
        }
    }
}

void CViewStackController::layoutNavigationBar(bool showBackButton)
{
    if (!m_manageBackButton || static_cast<int>(m_views.size()) <= backButtonThreshold())
        return;
    CPosition target;
    if (isLive(m_titleControl)) {
        const IControl* titleAsControl = dynamic_cast<const IControl*>(m_titleControl);
        m_titlePosition = titleAsControl != nullptr ? titleAsControl->position() : m_titleControl->windowRect();
        target = m_titlePosition;
        // The title makes room for the back button and a gap of 10.
        if (isLive(m_backButton)) {
            const int room = m_backButton->windowRect().width + 10;
            if (target.hAlign == haLeft)
                target.x += room;
            else if (target.hAlign == haCenter)
                target.width -= room;
        }
    }
    if (showBackButton) {
        if (!isLive(m_backButton))
            return;
        if (QtViewStackAnimatorBase* animator = ensureAnimator(m_backButton->windowingSubsystem()))
            animator->showBackButton(m_backButton, true, m_titleControl, target);
        return;
    }
    if (IControl* titleAsControl = dynamic_cast<IControl*>(m_titleControl))
        titleAsControl->setPosition(target);
    else if (isLive(m_titleControl))
        m_titleControl->moveWindow(target);
}

// Stack operations.

void CViewStackController::pushView(IWindow* view, CViewStackItemInfo* itemInfo, bool animated)
{
    if (animated && animatorRunning()) {
        delete itemInfo;
        disposeOfView(view);
        return;
    }
    const CEntry previous = m_views.back();
    const bool pending = animatorPending();
    // Without an animator for the views' toolkit the push happens at once.
    if (animated && ensureAnimator(rootView()->windowingSubsystem()) == nullptr)
        animated = false;
    if (animated) {
        m_animator->preparePush(previous.view, view);
        notifyWillHide(previous.view, true);
    } else {
        notifyWillHide(previous.view, false);
        if (isLive(previous.view))
            previous.view->setVisible(false);
        if (isLive(view))
            view->setVisible(true);
    }
    clearAutoDelete(view);
    m_views.push_back({view, itemInfo});
    notifyWillShow(view, itemInfo, animated);
    updateNavigationBar(titleOf(itemInfo), backText(true), rightTextOf(itemInfo));
    if (animated) {
        startAnimator(pending);
        return;
    }
    notifyDidHide(previous.view, false);
    checkForScrollable(view);
    notifyDidShow(view, itemInfo, false);
}

void CViewStackController::popView(bool animated)
{
    if (m_views.size() < 2)
        return;
    if (animated && animatorRunning())
        return;
    const CEntry removed = m_views.back();
    const CEntry& below = m_views[m_views.size() - 2];
    if (animated && ensureAnimator(rootView()->windowingSubsystem()) == nullptr)
        animated = false;
    // The animation disposes of the removed view when it ends; one whose
    // window is already gone has nothing to animate and goes now.
    const bool animatorDisposes = animated && isLive(removed.view);
    if (animated)
        m_animator->preparePop(removed.view, below.view);
    notifyWillHide(removed.view, animated);
    m_views.pop_back();
    delete removed.itemInfo;
    const CEntry top = m_views.back();
    notifyWillShow(top.view, top.itemInfo, animated);
    updateNavigationBar(titleOf(top.itemInfo), backText(true), rightTextOf(top.itemInfo));
    if (animated) {
        if (!animatorDisposes)
            disposeOfView(removed.view);
        m_animator->start();
        return;
    }
    if (isLive(removed.view))
        removed.view->setVisible(false);
    if (isLive(top.view))
        top.view->setVisible(true);
    notifyDidHide(removed.view, false);
    checkForScrollable(top.view);
    notifyDidShow(top.view, top.itemInfo, false);
    disposeOfView(removed.view);
}

void CViewStackController::popToRootView(bool animated)
{
    if (m_views.size() < 2)
        return;
    finishRunningAnimation();
    // Animated, the top stays for the slide straight down to the root.
    std::size_t index = animated ? m_views.size() - 2 : m_views.size() - 1;
    for (; index >= 1; --index) {
        const CEntry entry = m_views[index];
        notifyWillHide(entry.view, false);
        m_views.erase(m_views.begin() + static_cast<std::ptrdiff_t>(index));
        delete entry.itemInfo;
        if (m_views.size() == 1)
            notifyWillShow(rootView(), m_views.front().itemInfo, false);
        notifyDidHide(entry.view, false);
        disposeOfView(entry.view);
    }
    if (animated) {
        popView(true);
        return;
    }
    if (isLive(rootView()))
        rootView()->showWindow(true);
    finishShowingTop();
}

void CViewStackController::popToView(IWindow* view)
{
    finishRunningAnimation();
    while (m_views.size() >= 2 && m_views.back().view != view) {
        const CEntry removed = m_views.back();
        notifyWillHide(removed.view, false);
        m_views.pop_back();
        delete removed.itemInfo;
        if (m_views.back().view == view)
            notifyWillShow(view, m_views.back().itemInfo, false);
        notifyDidHide(removed.view, false);
        disposeOfView(removed.view);
    }
    IWindow* topView = m_views.back().view;
    if (isLive(topView))
        topView->showWindow(true);
    finishShowingTop();
}

void CViewStackController::showTopView()
{
    const CEntry top = m_views.back();
    if (!isLive(top.view))
        return;
    notifyWillShow(top.view, top.itemInfo, false);
    if (!top.view->isVisible())
        top.view->showWindow(true);
    finishShowingTop();
}

void CViewStackController::finishShowingTop()
{
    const CEntry top = m_views.back();
    updateNavigationBarForTop(false);
    checkForScrollable(top.view);
    notifyDidShow(top.view, top.itemInfo, false);
}

void CViewStackController::hide()
{
    IWindow* topView = m_views.back().view;
    if (!topView->isWindow())
        qt_assert_x("sclviewstackcontroller", "topView->isWindow()", __FILE__, __LINE__);
    notifyWillHide(topView, false);
    if (topView->isVisible())
        topView->showWindow(false);
    const auto hideControl = [](IWindow* control) {
        if (isLive(control) && control->isVisible())
            control->showWindow(false);
    };
    if (m_manageBackButton)
        hideControl(m_backButton);
    hideControl(m_titleControl);
    hideControl(m_rightButton);
    notifyDidHide(topView, false);
}

void CViewStackController::removeView(IWindow* view)
{
    if (m_views.size() < 2)
        return;
    if (m_views.back().view == view) {
        popView(false);
        return;
    }
    const int index = indexOf(view);
    if (index < 0)
        return;
    const CEntry entry = m_views[static_cast<std::size_t>(index)];
    m_views.erase(m_views.begin() + index);
    delete entry.itemInfo;
    disposeOfView(entry.view);
}

void CViewStackController::insertView(IWindow* view, CViewStackItemInfo* itemInfo, IWindow* beforeView)
{
    if (m_views.empty()) {
        disposeOfView(view);
        delete itemInfo;
        return;
    }
    const int index = indexOf(beforeView);
    if (index < 0) {
        pushView(view, itemInfo, false);
        return;
    }
    clearAutoDelete(view);
    if (isLive(view))
        view->setVisible(false);
    m_views.insert(m_views.begin() + index, CEntry{view, itemInfo});
}

void CViewStackController::replaceView(IWindow* oldView, IWindow* newView)
{
    const int index = indexOf(oldView);
    if (index < 0)
        return;
    clearAutoDelete(newView);
    m_views[static_cast<std::size_t>(index)].view = newView;
}

// Single-view animations.

void CViewStackController::slideWithoutAnimator(IWindow* view, bool show)
{
    if (isLive(view))
        view->setVisible(show);
    if (show)
        notifyDidShow(view, nullptr, false);
    else
        notifyDidHide(view, false);
}

void CViewStackController::slideInView(IWindow* view, int edges)
{
    slide(view, edges, true);
}

void CViewStackController::slideOutView(IWindow* view, int edges)
{
    slide(view, edges, false);
}

void CViewStackController::slide(IWindow* view, int edges, bool show)
{
    finishRunningAnimation();
    if (show)
        notifyWillShow(view, nullptr, true);
    else
        notifyWillHide(view, true);
    const bool pending = animatorPending();
    if (ensureAnimator(view->windowingSubsystem()) == nullptr) {
        slideWithoutAnimator(view, show);
        return;
    }
    m_animator->prepareSlideView(view, show, edges);
    startAnimator(pending);
}

void CViewStackController::slideInViews(const std::vector<IWindow*>& views, int edges, bool start)
{
    slide(views, edges, true, start);
}

void CViewStackController::slideOutViews(const std::vector<IWindow*>& views, int edges, bool start)
{
    slide(views, edges, false, start);
}

void CViewStackController::slide(const std::vector<IWindow*>& views, int edges, bool show, bool start)
{
    if (views.empty())
        return;
    finishRunningAnimation();
    QtViewStackAnimatorBase* animator = ensureAnimator(views.front()->windowingSubsystem());
    for (IWindow* view : views) {
        if (show)
            notifyWillShow(view, nullptr, true);
        else
            notifyWillHide(view, true);
        if (animator != nullptr)
            animator->prepareSlideView(view, show, edges);
        else
            slideWithoutAnimator(view, show);
    }
    if (start && animator != nullptr)
        animator->start();
}

void CViewStackController::setViewVisibleAnimated(IWindow* view, bool show)
{
    if (show)
        notifyWillShow(view, nullptr, true);
    else
        notifyWillHide(view, true);
    const bool pending = animatorPending();
    if (animatorRunning() || ensureAnimator(view->windowingSubsystem()) == nullptr) {
        slideWithoutAnimator(view, show);
        return;
    }
    m_animator->prepareOpacityFade(view, show);
    startAnimator(pending);
}

void CViewStackController::fadeInView(IWindow* view, IWindow* otherView)
{
    const bool running = animatorRunning();
    notifyWillShow(view, nullptr, !running);
    const bool pending = animatorPending();
    if (running || ensureAnimator(view->windowingSubsystem()) == nullptr) {
        if (isLive(view))
            view->setVisible(true);
        if (isLive(otherView))
            otherView->setVisible(false);
        notifyDidShow(view, nullptr, false);
        return;
    }
    m_animator->prepareFade(view, otherView, true);
    startAnimator(pending);
}

void CViewStackController::fadeOutView(IWindow* view)
{
    const bool running = animatorRunning();
    notifyWillHide(view, !running);
    const bool pending = animatorPending();
    if (running || ensureAnimator(view->windowingSubsystem()) == nullptr) {
        if (isLive(view))
            view->setVisible(false);
        notifyDidHide(view, false);
        return;
    }
    m_animator->prepareFade(view, nullptr, false);
    startAnimator(pending);
}

void CViewStackController::resizeView(IWindow* view, const CPosition& target)
{
    finishRunningAnimation();
    notifyWillRemove(view, true);
    const bool pending = animatorPending();
    if (ensureAnimator(view->windowingSubsystem()) == nullptr) {
        if (isLive(view))
            view->moveWindow(target);
        notifyDidRemove(view, false);
        return;
    }
    m_animator->prepareResize(view, target);
    startAnimator(pending);
}

} // namespace Vivor::scl
