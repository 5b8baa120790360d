#pragma once

// The toolkit-neutral half of the view stack's animations: records which
// views take part in a transition, works out where they start and end, marks
// them with Qt properties while the animation runs, and afterwards puts
// every view into its final state and sends the controller's
// did-notifications. The toolkit halves build the animation objects into one
// parallel group; several preparations may add to the same group before it
// starts.
//
// Properties on the views' Qt objects while prepared or running:
// "slideInOut" (the view is being shown), "originalPos" (where a sliding
// view stood), "isResizing" (the view is being resized).

#include "scl/geometry/Point.h"
#include "scl/geometry/Position.h"
#include "scl/window/IWindow.h"

#include <QObject>
#include <QPointer>

#include <vector>

namespace Vivor::scl {

class CViewStackController;

class QtViewStackAnimatorBase : public QObject
{
    Q_OBJECT

public:
    explicit QtViewStackAnimatorBase(CViewStackController* controller);
    // Destroying a running animator is a programming error.
    ~QtViewStackAnimatorBase() override;

    virtual WindowingSubsystem windowingSubsystem() const = 0;
    // Starts the prepared group; nothing without one.
    virtual void start() = 0;

    // Preparations; each is ignored while an animation runs.
    void preparePush(IWindow* coveredView, IWindow* pushedView);
    void preparePop(IWindow* removedView, IWindow* revealedView);
    void prepareFade(IWindow* view, IWindow* otherView, bool show);
    void prepareOpacityFade(IWindow* view, bool show);
    void prepareSlideView(IWindow* view, bool show, int edges);
    void prepareResize(IWindow* view, const CPosition& target);

    // Not animated: shows or hides the back button and places the title.
    void showBackButton(IWindow* backButton, bool show, IWindow* titleControl, const CPosition& position);
    // Ends a prepared or running animation at once, with its
    // did-notifications.
    void finishNow();

    bool isRunning() const { return m_isAnimation; }
    // A prepared group that nobody started yet.
    bool hasPendingGroup() const { return !m_isAnimation && !m_animation.isNull(); }
    int duration() const { return m_duration; }
    void setDuration(int milliseconds) { m_duration = milliseconds; }
    QObject* animation() const { return m_animation.data(); }

protected:
    // Start and end points of a push (shift the covered view's width) or a
    // pop (minus the removed view's width).
    virtual void prepareStackTransition(int shift);
    // Start and end points of the last view added to the slide views.
    virtual void prepareSlide(bool show, int edges);
    // Final states and did-notifications; subclasses run this last.
    virtual void finish();
    virtual void addFadeAnimation(bool show, IWindow* otherView) = 0;
    virtual void addOpacityAnimation(bool show) = 0;
    virtual void addResizeAnimation(const CPosition& target) = 0;
    virtual void addStackAnimations(IWindow* toView, IWindow* fromView, const CPoint& toEnd,
                                    const CPoint& fromEnd) = 0;
    virtual void addSlideAnimation(IWindow* view, bool show, bool horizontal, bool vertical, const CPoint& start,
                                   const CPoint& end) = 0;
    // Stops the group without finishing it.
    virtual void stop() = 0;

    // A form's frame rectangle, else the window rectangle.
    static CPosition viewRect(IWindow* view);
    // The Qt object that moves: a form's underlying object when it has one,
    // else the view's own.
    static QObject* animationTarget(IWindow* view);
    // Moves the view's frame to the point, keeping its size.
    static void moveViewTo(IWindow* view, const CPoint& point);
    // The view of a live guarded object, or none.
    static IWindow* viewOf(const QPointer<QObject>& object);
    // The view's Qt object when its window is alive, else none.
    static QObject* liveObject(IWindow* view);

    CViewStackController* m_controller;
    QPointer<QObject> m_from;
    QPointer<QObject> m_to;
    QPointer<QObject> m_single;
    std::vector<QPointer<QObject>> m_slideViews;
    bool m_isPop = false;
    bool m_isAnimation = false;
    int m_duration = 200;
    QPointer<QObject> m_animation;
};

} // namespace Vivor::scl
