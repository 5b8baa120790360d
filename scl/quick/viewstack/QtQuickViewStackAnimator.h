#pragma once

// The Qt Quick animator of the view stack. Its animations are QML objects
// made at run time from small inline components, compiled once on the
// program's QML engine: a parallel group per transition holding x, y and
// opacity animators that target the views' items. The arriving view of a
// push or pop slides into place while the leaving one is hidden at once;
// views fade, slide in or out from an edge, or are resized at once.
//
// A transition that ends up with nothing to animate (a resize, views already
// at their targets, a top-level view that is only shown or hidden, a factory
// failure) finishes as soon as it is started, so the stack never waits for
// an animation that does not exist.
//
// The factories serve other animations of the program as well.

#include "scl/widgets/QtViewStackAnimatorBase.h"

class QQuickItem;

namespace Vivor::scl {

class QtQuickViewStackAnimator : public QtViewStackAnimatorBase
{
    Q_OBJECT

public:
    static constexpr int defaultDuration = 250;

    explicit QtQuickViewStackAnimator(CViewStackController* controller);
    // Finishes a running or prepared transition first, with its
    // did-notifications.
    ~QtQuickViewStackAnimator() override;

    WindowingSubsystem windowingSubsystem() const override { return wsQuick; }
    void start() override;

    // Factories of QML animation objects, owned by the program (never by
    // the QML engine). The groups require a QQuickWindow or QQuickItem as
    // parent; the rest take any parent object. Null, logged, when the
    // component does not compile or create; a component that failed is
    // compiled again on the next call.
    static QObject* createParallelAnimationGroup(QObject* parentObject);
    static QObject* createSequentialAnimationGroup(QObject* parentObject);
    static QObject* createXAnimator(QObject* parent);
    static QObject* createYAnimator(QObject* parent);
    static QObject* createOpacityAnimator(QObject* parent);
    static QObject* createNumberAnimation(QObject* parent);
    // A blur over the source: a sibling item of its place and size, without
    // a parent object.
    static QQuickItem* createFastBlurItem(QQuickItem* source);
    // Appends the animation to the group's animations; false when either is
    // null or the group refused.
    static bool addAnimation(QObject* animation, QObject* group);

public slots:
    void onAnimationDone();

protected:
    void finish() override;
    void addFadeAnimation(bool show, IWindow* otherView) override;
    void addOpacityAnimation(bool show) override;
    void addResizeAnimation(const CPosition& target) override;
    void addStackAnimations(IWindow* toView, IWindow* fromView, const CPoint& toEnd, const CPoint& fromEnd) override;
    void addSlideAnimation(IWindow* view, bool show, bool horizontal, bool vertical, const CPoint& start,
                           const CPoint& end) override;
    void stop() override;

private slots:
    void onGroupDestroyed();

private:
    // The group of the transition, made under the view's object when there
    // is none; null when none can be made.
    QObject* group(QObject* viewObject);
    // Configures the animator and adds it to the group; false, with the
    // animator deleted, when the group does not take it.
    bool addAnimator(QObject* animator, QQuickItem* target, int duration, double from, double to, int easing);
    // A group this step made and gave no animator is dropped.
    void dropEmptyGroup(bool added, bool hadGroup);
    // Something remembered for a transition.
    bool hasTransition() const;
    // The fade's end: the faded view shown or hidden, its opacity back, and
    // its did-notification.
    void finishFade();
};

} // namespace Vivor::scl
