#pragma once

// The process's one foreground queue of table windows. Table windows push
// their form when they want the player and pop it when they are done; the
// queue's rules are its base's. The window operations it supplies go through
// the forms: a form is active, is raised over its parent and asks for the
// user's attention as the control library's forms do. GUI thread only.

#include "config/common/Singleton.h"
#include "gui/table/ForegroundQueueBase.h"

namespace Vivor::scl {
class IForm;
}

namespace Vivor::gui {

class CForegroundQueue : public CForegroundQueueBase, public Vivor::common::CSingleton<CForegroundQueue>
{
public:
    // Nothing for none or for a form whose window is gone. A form that is not
    // a window is a programming error.
    void push(Vivor::scl::IForm* form);
    void pop(Vivor::scl::IForm* form);
    // The form of the first entry; none when the queue is empty, when that
    // window was destroyed or when no form belongs to it.
    Vivor::scl::IForm* frontForm() const;

protected:
    friend class Vivor::common::CSingleton<CForegroundQueue>;
    CForegroundQueue() = default;
    ~CForegroundQueue();

    bool isWindowActive(QObject* window, bool ownMessageBoxes) override;
    void bringWindowToFront(QObject* window, bool activate) override;
    void requestWindowAttention(QObject* window) override;
};

} // namespace Vivor::gui
