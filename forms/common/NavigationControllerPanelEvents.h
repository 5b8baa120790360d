#pragma once

// What a page stacked in a navigation controller panel may answer when the
// bar's buttons are clicked while it is the top view.

namespace Vivor::scl {
class CViewStackController;
}

namespace Vivor::forms {

class INavigationControllerPanel;

class INavigationControllerPanelEvents
{
public:
    // The bar's right button.
    virtual void navigationActionButtonClicked(INavigationControllerPanel* panel,
                                               scl::CViewStackController* controller) = 0;
    // The bar's back button; false keeps the stack as it is.
    virtual bool navigationBackButtonClicked(INavigationControllerPanel* panel,
                                             scl::CViewStackController* controller) = 0;

protected:
    ~INavigationControllerPanelEvents() = default;
};

} // namespace Vivor::forms
