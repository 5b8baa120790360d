#pragma once

// The listener of a view stack: told before and after a view is shown or
// hidden, and before and after an animated resize of a view. The item info
// is that of the stack entry, or none for a view that is not on the stack
// (single-view slides and fades).

namespace Vivor::scl {

class CViewStackController;
class CViewStackItemInfo;
class IWindow;

class IViewStackControllerEvents
{
public:
    virtual void viewStackWillShowView(CViewStackController* /*controller*/, IWindow* /*view*/,
                                       CViewStackItemInfo* /*itemInfo*/, bool /*animated*/)
    {
    }
    virtual void viewStackWillHideView(CViewStackController* /*controller*/, IWindow* /*view*/, bool /*animated*/) {}
    virtual void viewStackDidShowView(CViewStackController* /*controller*/, IWindow* /*view*/,
                                      CViewStackItemInfo* /*itemInfo*/, bool /*animated*/)
    {
    }
    virtual void viewStackDidHideView(CViewStackController* /*controller*/, IWindow* /*view*/, bool /*animated*/) {}
    // Before and after an animated resize of the view.
    virtual void viewStackWillRemoveView(CViewStackController* /*controller*/, IWindow* /*view*/, bool /*animated*/)
    {
    }
    virtual void viewStackDidRemoveView(CViewStackController* /*controller*/, IWindow* /*view*/, bool /*animated*/)
    {
    }

protected:
    ~IViewStackControllerEvents() = default;
};

} // namespace Vivor::scl
