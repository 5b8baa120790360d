#include "scl/widgets/QtViewStackAnimatorBase.h"

#include "scl/control/IControl.h"
#include "scl/viewstack/ViewStackController.h"
#include "scl/window/IForm.h"

#include <QPoint>
#include <QVariant>

namespace Vivor::scl {

namespace {

const char* const kSlideInOut = "slideInOut";
const char* const kOriginalPos = "originalPos";
const char* const kIsResizing = "isResizing";

} // namespace

QtViewStackAnimatorBase::QtViewStackAnimatorBase(CViewStackController* controller) : m_controller(controller) {}

QtViewStackAnimatorBase::~QtViewStackAnimatorBase()
{
    disconnect();
    if (m_isAnimation)
        qt_assert_x("~QtViewStackAnimatorBase", "!m_isAnimation", __FILE__, __LINE__);
}

// Helpers.

CPosition QtViewStackAnimatorBase::viewRect(IWindow* view)
{
    if (const IForm* form = dynamic_cast<const IForm*>(view))
        return form->frameRect();
    return view->windowRect();
}

QObject* QtViewStackAnimatorBase::animationTarget(IWindow* view)
{
    if (const IForm* form = dynamic_cast<const IForm*>(view)) {
        if (QObject* underlying = form->underlyingObject())
            return underlying;
    }
    return view->qObject();
}

void QtViewStackAnimatorBase::moveViewTo(IWindow* view, const CPoint& point)
{
    view->moveWindow(CPosition(point, view->windowRect().size(), haLeft, vaTop));
}

IWindow* QtViewStackAnimatorBase::viewOf(const QPointer<QObject>& object)
{
    return object.isNull() ? nullptr : IWindow::fromQObject(object.data());
}

QObject* QtViewStackAnimatorBase::liveObject(IWindow* view)
{
    return view != nullptr && view->isWindow() ? view->qObject() : nullptr;
}

// Preparations.

void QtViewStackAnimatorBase::preparePush(IWindow* coveredView, IWindow* pushedView)
{
    if (m_isAnimation || !m_from.isNull() || !m_to.isNull() || (coveredView == nullptr && pushedView == nullptr))
        return;
    m_from = liveObject(coveredView);
    m_to = liveObject(pushedView);
    m_isPop = false;
    const IWindow* measured = m_from.isNull() ? nullptr : coveredView;
    prepareStackTransition(measured != nullptr ? viewRect(coveredView).width : 0);
}

void QtViewStackAnimatorBase::preparePop(IWindow* removedView, IWindow* revealedView)
{
    if (m_isAnimation || !m_from.isNull() || !m_to.isNull() || (removedView == nullptr && revealedView == nullptr))
        return;
    m_from = liveObject(removedView);
    m_to = liveObject(revealedView);
    m_isPop = true;
    int width = 0;
    if (!m_from.isNull())
        width = viewRect(removedView).width;
    else if (!m_to.isNull())
        width = viewRect(revealedView).width;
    prepareStackTransition(-width);
}

void QtViewStackAnimatorBase::prepareFade(IWindow* view, IWindow* otherView, bool show)
{
    if (m_isAnimation || !m_single.isNull())
        return;
    m_single = liveObject(view);
    if (m_single.isNull())
        return;
    addFadeAnimation(show, otherView);
}

void QtViewStackAnimatorBase::prepareOpacityFade(IWindow* view, bool show)
{
    if (m_isAnimation || !m_single.isNull())
        return;
    m_single = liveObject(view);
    if (m_single.isNull())
        return;
    m_single->setProperty(kSlideInOut, show);
    addOpacityAnimation(show);
    if (show)
        view->setVisible(true);
}

void QtViewStackAnimatorBase::prepareSlideView(IWindow* view, bool show, int edges)
{
    QObject* object = liveObject(view);
    if (m_isAnimation || object == nullptr)
        return;
    for (const QPointer<QObject>& entry : m_slideViews) {
        if (entry.data() == object)
            return;
    }
    m_slideViews.emplace_back(object);
    prepareSlide(show, edges);
}

void QtViewStackAnimatorBase::prepareResize(IWindow* view, const CPosition& target)
{
    if (m_isAnimation || !m_to.isNull())
        return;
    m_to = liveObject(view);
    if (m_to.isNull())
        return;
    m_to->setProperty(kIsResizing, true);
    addResizeAnimation(target);
}

void QtViewStackAnimatorBase::showBackButton(IWindow* backButton, bool show, IWindow* titleControl,
                                             const CPosition& position)
{
    if (backButton != nullptr && backButton->isWindow())
        backButton->setVisible(show);
    if (titleControl == nullptr || !titleControl->isWindow())
        return;
    if (auto* control = dynamic_cast<IControl*>(titleControl))
        control->setPosition(position);
    else
        titleControl->moveWindow(position);
}

void QtViewStackAnimatorBase::finishNow()
{
    if (m_animation.isNull())
        return;
    // finish only schedules the group's deletion; here nothing of the group
    // is on the stack, so it goes now.
    const QPointer<QObject> group = m_animation;
    if (m_isAnimation)
        stop();
    finish();
    delete group.data();
    m_animation.clear();
}

// Transitions.

void QtViewStackAnimatorBase::prepareStackTransition(int shift)
{
    IWindow* toView = viewOf(m_to);
    IWindow* fromView = viewOf(m_from);
    CPoint toEnd(0, 0);
    CPoint fromEnd(0, 0);
    if (toView != nullptr) {
        const CPosition rect = viewRect(toView);
        moveViewTo(toView, CPoint(rect.left() + shift, rect.top()));
        toView->setVisible(true);
        toEnd = CPoint(rect.left(), rect.top());
    }
    if (fromView != nullptr) {
        const CPosition rect = viewRect(fromView);
        fromEnd = CPoint(rect.left() - shift, rect.top());
    }
    addStackAnimations(toView, fromView, toEnd, fromEnd);
}

void QtViewStackAnimatorBase::prepareSlide(bool show, int edges)
{
    QObject* object = m_slideViews.back().data();
    IWindow* view = IWindow::fromQObject(object);
    if (view == nullptr)
        return;
    const CPosition rect = viewRect(view);
    const CPoint home(rect.left(), rect.top());
    object->setProperty(kOriginalPos, QPoint(home.x, home.y));
    CPoint start = home;
    CPoint end = home;

    constexpr int bothVertical = CViewStackController::edgeTop | CViewStackController::edgeBottom;
    constexpr int bothHorizontal = CViewStackController::edgeLeft | CViewStackController::edgeRight;
    const int vertical = edges & bothVertical;
    const int horizontal = edges & bothHorizontal;
    // Both edges of an axis, or none, mean no travel along it.
    const bool verticalTravel = vertical != 0 && vertical != bothVertical;
    const bool horizontalTravel = horizontal != 0 && horizontal != bothHorizontal;
    const IWindow* parent = view->parentWindow(true);
    const CPosition parentClient = parent != nullptr && parent->isWindow() ? parent->clientRect() : CPosition();
    if (verticalTravel) {
        const int outside = (vertical & CViewStackController::edgeBottom) != 0 ? parentClient.height : -rect.height;
        (show ? start : end).y = outside;
    }
    if (horizontalTravel) {
        const int outside = (horizontal & CViewStackController::edgeRight) != 0 ? parentClient.width : -rect.width;
        (show ? start : end).x = outside;
    }
    moveViewTo(view, start);
    if (show)
        view->setVisible(true);
    object->setProperty(kSlideInOut, show);
    addSlideAnimation(view, show, horizontalTravel, verticalTravel, start, end);
}

void QtViewStackAnimatorBase::finish()
{
    // The covered or removed view.
    if (IWindow* fromView = viewOf(m_from)) {
        m_controller->notifyDidHide(fromView, true);
        if (m_isPop) {
            CViewStackController::disposeOfView(fromView);
        } else if (fromView->isWindow()) {
            fromView->setVisible(false);
            // Back where it stood before it slid away.
            if (IWindow* toView = viewOf(m_to)) {
                const CPosition rect = viewRect(toView);
                moveViewTo(fromView, CPoint(rect.left(), rect.top()));
            }
        }
    }

    if (IWindow* single = viewOf(m_single)) {
        const bool shown = m_single->property(kSlideInOut).toBool();
        m_single->setProperty(kSlideInOut, QVariant());
        if (shown) {
            CViewStackController::checkForScrollable(single);
            m_controller->notifyDidShow(single, nullptr, true);
        } else {
            single->setVisible(false);
            m_controller->notifyDidHide(single, true);
        }
    } else {
        // Copied: a listener may start another slide meanwhile, which the
        // running flag turns away, but the list must not move under us.
        const std::vector<QPointer<QObject>> slideViews = m_slideViews;
        for (const QPointer<QObject>& object : slideViews) {
            IWindow* view = viewOf(object);
            if (view == nullptr)
                continue;
            const bool shown = object->property(kSlideInOut).toBool();
            const QPoint home = object->property(kOriginalPos).toPoint();
            object->setProperty(kSlideInOut, QVariant());
            object->setProperty(kOriginalPos, QVariant());
            const CPosition rect = viewRect(view);
            if (shown) {
                if (rect.left() != home.x() || rect.top() != home.y())
                    moveViewTo(view, CPoint(home.x(), home.y()));
                CViewStackController::checkForScrollable(view);
                m_controller->notifyDidShow(view, nullptr, true);
            } else {
                view->setVisible(false);
                moveViewTo(view, CPoint(home.x(), home.y()));
                m_controller->notifyDidHide(view, true);
            }
        }
    }

    // The pushed, revealed or resized view.
    if (IWindow* toView = viewOf(m_to)) {
        CViewStackController::checkForScrollable(toView);
        const bool resized = m_to->property(kIsResizing).toBool();
        // The marker goes with the resize, or a later push of the same view
        // would be reported as a resize.
        m_to->setProperty(kIsResizing, QVariant());
        if (resized)
            m_controller->notifyDidRemove(toView, true);
        else
            m_controller->notifyDidShow(toView, m_controller->topItemInfo(), true);
    }

    m_from.clear();
    m_to.clear();
    m_single.clear();
    m_slideViews.clear();
    m_isAnimation = false;
    if (!m_animation.isNull())
        m_animation->deleteLater();
    m_animation.clear();
}

} // namespace Vivor::scl
