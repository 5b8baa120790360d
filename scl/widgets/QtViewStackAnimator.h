#pragma once

// The Qt Widgets animator of the view stack: position animations for
// pushes, pops, edge slides and resizes, opacity effects for soft showing
// and hiding, and a snapshot cross-fade drawn in a graphics-view overlay,
// all in one parallel group.

#include "scl/widgets/QtViewStackAnimatorBase.h"

#include <QGraphicsView>
#include <QPointer>

class QParallelAnimationGroup;

namespace Vivor::scl {

class QtViewStackAnimator : public QtViewStackAnimatorBase
{
    Q_OBJECT

public:
    explicit QtViewStackAnimator(CViewStackController* controller);
    // Finishes a running animation first, with its did-notifications.
    ~QtViewStackAnimator() override;

    WindowingSubsystem windowingSubsystem() const override { return wsWidgets; }
    void start() override;

    // The overlay of a running snapshot fade, else none.
    QGraphicsView* overlay() const { return m_overlay.data(); }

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

private:
    // The group being prepared, made when there is none.
    QParallelAnimationGroup* group();
    // Shows or hides the fading view at once, without an animation.
    void showWithoutFade(IWindow* view, bool show, bool notify);

    QPointer<QGraphicsView> m_overlay;
};

} // namespace Vivor::scl
