#pragma once

// The phone-style navigation stack of the control library: a stack of views
// (windows or forms) of which only the top one shows, a navigation bar of a
// back button, a title and a right button, and animated transitions between
// the views. Pushing slides the new view in from the right; popping slides
// the top view out to the right and reveals the one below. The same
// controller also slides, fades and resizes single views for dialogs and
// panels that need no stack.
//
// The controller talks to the views through IWindow and IForm only; the
// animations are built by an animator of the views' windowing subsystem,
// which the back ends register with the controller's animator factory.
//
// GUI thread only. Listeners may add or remove listeners and start other
// operations from their callbacks.

#include "scl/control/ControlFactory.h"
#include "scl/geometry/Position.h"

#include <QPointer>

#include <vector>

namespace qal::base {
class CStringUtf8;
}

namespace Vivor::scl {

class CViewStackItemInfo;
class IViewStackControllerEvents;
class IWindow;
class QtViewStackAnimatorBase;

class CViewStackController
{
public:
    // How the back ends make their animator: with the controller, no Qt
    // parent; the controller owns it.
    using AnimatorFactory = CControlFactory<QtViewStackAnimatorBase, CViewStackController*>;

    // Edges a single view slides in from or out to.
    enum Edge : int { edgeLeft = 1, edgeRight = 2, edgeTop = 4, edgeBottom = 8 };

    // Without a root: for single-view animations only.
    CViewStackController();
    // The root is neither shown nor notified; the navigation controls (any
    // may be null) are not owned. The controller owns the root and its item
    // info from here on.
    CViewStackController(IWindow* rootView, CViewStackItemInfo* rootItemInfo, IWindow* backButton,
                         IWindow* titleControl, IWindow* rightButton, bool rootShowsBack);
    ~CViewStackController();

    CViewStackController(const CViewStackController&) = delete;
    CViewStackController& operator=(const CViewStackController&) = delete;

    // Deletes the animator, then disposes of every view, top down, without
    // notifications.
    void clear();

    // A listener added again moves to the end.
    void addEventsHandler(IViewStackControllerEvents* handler);
    void removeEventsHandler(IViewStackControllerEvents* handler);
    bool hasEventsHandler(IViewStackControllerEvents* handler) const;

    // Bottom first.
    std::vector<IWindow*> views() const;
    // None for an index past the top.
    CViewStackItemInfo* itemInfo(int index) const;
    CViewStackItemInfo* topItemInfo() const;
    bool isAnimating() const;
    QtViewStackAnimatorBase* animator() const { return m_animator.data(); }

    // A positive duration replaces the animator's own default.
    int animationDuration() const { return m_animationDuration; }
    void setAnimationDuration(int milliseconds) { m_animationDuration = milliseconds; }
    bool backButtonUseText() const { return m_backButtonUseText; }
    void setBackButtonUseText(bool useText) { m_backButtonUseText = useText; }
    bool managesBackButton() const { return m_manageBackButton; }
    void setManageBackButton(bool manage) { m_manageBackButton = manage; }

    // Stack operations. An animated push while an animation runs is refused:
    // the view is closed and deleted with its item info.
    void pushView(IWindow* view, CViewStackItemInfo* itemInfo, bool animated);
    void popView(bool animated);
    // Never animated; a view not on the stack pops down to the root.
    void popToView(IWindow* view);
    void popToRootView(bool animated);
    void showTopView();
    // Hides the top view and the navigation bar; the top view's window must
    // be alive.
    void hide();
    void removeView(IWindow* view);
    void insertView(IWindow* view, CViewStackItemInfo* itemInfo, IWindow* beforeView);
    // The old view is neither hidden nor destroyed.
    void replaceView(IWindow* oldView, IWindow* newView);
    // Moves the title aside for the back button, and shows the back button
    // when asked.
    void layoutNavigationBar(bool showBackButton);

    // Single-view animations; none touches the stack.
    void slideInView(IWindow* view, int edges);
    void slideOutView(IWindow* view, int edges);
    // Prepared together; started only when start is set.
    void slideInViews(const std::vector<IWindow*>& views, int edges, bool start);
    void slideOutViews(const std::vector<IWindow*>& views, int edges, bool start);
    void setViewVisibleAnimated(IWindow* view, bool show);
    void fadeInView(IWindow* view, IWindow* otherView);
    void fadeOutView(IWindow* view);
    void resizeView(IWindow* view, const CPosition& target);

    // The notifications, for the animators' finish steps as well.
    void notifyWillShow(IWindow* view, CViewStackItemInfo* itemInfo, bool animated);
    void notifyWillHide(IWindow* view, bool animated);
    void notifyDidShow(IWindow* view, CViewStackItemInfo* itemInfo, bool animated);
    void notifyDidHide(IWindow* view, bool animated);
    void notifyWillRemove(IWindow* view, bool animated);
    void notifyDidRemove(IWindow* view, bool animated);

    // A form whose window is alive is closed with -1, any other view's
    // window destroyed; then the view object is deleted.
    static void disposeOfView(IWindow* view);
    // A form checks whether it needs scroll bars, without showing them;
    // any other view is left alone.
    static void checkForScrollable(IWindow* view);

private:
    struct CEntry
    {
        IWindow* view;
        CViewStackItemInfo* itemInfo;
    };

    // The animator of the subsystem, made or replaced as needed; none when
    // the subsystem has no animator.
    QtViewStackAnimatorBase* ensureAnimator(int windowingSubsystem);
    bool animatorRunning() const;
    bool animatorPending() const;
    void startAnimator(bool groupWasPending);
    void finishRunningAnimation();
    // The first entry from the bottom holding the view; -1 when none.
    int indexOf(const IWindow* view) const;
    IWindow* rootView() const { return m_views.front().view; }
    // The back button's text by the stack's state; with the override, the
    // default bundle's "only back" text wins when it has one.
    qal::base::CStringUtf8 backText(bool withOverride) const;
    void updateNavigationBar(const qal::base::CStringUtf8& title, const qal::base::CStringUtf8& back,
                             const qal::base::CStringUtf8& right);
    void updateNavigationBarForTop(bool withOverride);
    int backButtonThreshold() const { return m_rootShowsBack ? 0 : 1; }
    static void clearAutoDelete(IWindow* view);
    // A view that has no animator to finish it is shown or hidden at once.
    void slideWithoutAnimator(IWindow* view, bool show);
    // The single-view and the several-view slides in or out.
    void slide(IWindow* view, int edges, bool show);
    void slide(const std::vector<IWindow*>& views, int edges, bool show, bool start);
    // After the top view was shown: the navigation bar follows it, it checks
    // for scroll bars and its did-show goes out.
    void finishShowingTop();

    template <class Call>
    void notify(Call call);

    std::vector<CEntry> m_views;
    IWindow* m_backButton = nullptr;
    IWindow* m_titleControl = nullptr;
    IWindow* m_rightButton = nullptr;
    bool m_manageBackButton = true;
    CPosition m_titlePosition;
    QPointer<QtViewStackAnimatorBase> m_animator;
    int m_animationDuration = -1;
    bool m_rootShowsBack = false;
    bool m_backButtonUseText = true;
    std::vector<IViewStackControllerEvents*> m_eventsHandlers;
};

} // namespace Vivor::scl
