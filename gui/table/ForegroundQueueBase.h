#pragma once

// Which of the windows that want the player comes to the front, and when. A
// window pushes itself when it needs the player and pops itself when it is
// done. The first window that asks is brought forward at once; one that asks
// while the player works in another queued window only asks for the user's
// attention and comes forward after the configured delay, or when the window
// in front pops itself. The queue knows windows only as Qt objects, held
// through guarded pointers: a window destroyed while queued is never active
// and leaves the queue at the next pop. GUI thread only.

#include "scl/timers/TimerEvents.h"

#include <QObject>
#include <QPointer>

#include <list>
#include <memory>

namespace Vivor::scl {
class CTimer;
}

namespace Vivor::gui {

class CForegroundQueueBase : public Vivor::scl::ITimerEvents
{
public:
    CForegroundQueueBase();
    CForegroundQueueBase(const CForegroundQueueBase&) = delete;
    CForegroundQueueBase& operator=(const CForegroundQueueBase&) = delete;

    // A window wants the front; none is ignored.
    void push(QObject* window);
    // A window leaves the queue; windows destroyed meanwhile leave with it.
    void pop(QObject* window);
    // Whether windows brought forward are activated, and then asked for
    // attention when they still are not active. True until set.
    void setActivateWindows(bool activate) { m_activateWindows = activate; }
    bool activateWindows() const { return m_activateWindows; }
    // Brings one window to the front; none is ignored.
    void bringForward(QObject* window);

    // A waiting window's delay has passed.
    void onTimerFired(Vivor::scl::CTimer& timer) override;

    // The number of entries, destroyed windows included until the next pop.
    int size() const { return static_cast<int>(m_windows.size()); }

protected:
    ~CForegroundQueueBase();

    // True when the window is the active window of the active application;
    // with ownMessageBoxes set, the window's own message boxes count as it.
    virtual bool isWindowActive(QObject* window, bool ownMessageBoxes) = 0;
    virtual void bringWindowToFront(QObject* window, bool activate) = 0;
    virtual void requestWindowAttention(QObject* window) = 0;

    // The window of the first entry; none when the queue is empty or that
    // window was destroyed.
    QObject* firstWindow() const;

private:
    struct Entry
    {
        QPointer<QObject> window;
        std::unique_ptr<Vivor::scl::CTimer> timer;
    };
    using Entries = std::list<Entry>;

    Entries::iterator find(const QObject* window);
    // The first entry whose live window is active; end() when none is.
    Entries::iterator findActive();

    Entries m_windows;
    bool m_activateWindows = true;
};

} // namespace Vivor::gui
