#pragma once

// The page frame of the phone layout: a panel holding a view stack of child
// panels under a navigation bar. The bar shows the top view's title in the
// panel's caption, a back button on the left and an optional action button
// on the right; the stacked panels are laid out in the view area below it.
// An optional indicator shows the quality of the lobby connection.
//
// INavigationControllerPanel is the logic; CNavigationControllerPanelImpl
// (NavigationControllerPanelImpl.h) joins it to a panel base of either
// toolkit. Pages of other screens derive from the template and install their
// root page with setRootPanel.

#include "scl/buttons/IButton.h"

#include <memory>
#include <vector>

namespace qal::base {
class CStringUtf8;
}

namespace Vivor::cdm {
class CClientDataModel;
}

namespace Vivor::cc {
class CNotificationPumpBase;
}

namespace Vivor::scl {
class CImageMatrix;
class CViewStackController;
class CViewStackItemInfo;
class IStatic;
class IWindow;
}

namespace Vivor::gui {
class CVivorDialogsHolder;
class IVivorPanel;
}

namespace Vivor::forms {

class INavigationControllerPanel : public scl::IButtonEvents
{
public:
    static constexpr int kBackButtonId = 101;
    static constexpr int kActionButtonId = 1;
    // The rows of the connection indicator's image matrix, one per quality
    // level.
    static constexpr int kConnectionStateRows = 5;

    // The widget panel for kind 0, the quick one for 1; none for any other
    // kind. The root panel, when given, is installed at once. The caller
    // owns the result.
    static INavigationControllerPanel* create(int kind, cdm::CClientDataModel* dataModel,
                                              cc::CNotificationPumpBase* pump, gui::IVivorPanel* rootPanel,
                                              const scl::CViewStackItemInfo& rootItemInfo,
                                              gui::CVivorDialogsHolder* dialogsHolder);

    virtual ~INavigationControllerPanel();

    INavigationControllerPanel(const INavigationControllerPanel&) = delete;
    INavigationControllerPanel& operator=(const INavigationControllerPanel&) = delete;

    // Installs the root page and builds the view stack over the bar's
    // buttons and the caption. Allowed once, with a root panel; anything
    // else stops the program. With rootShowsBack the back button shows with
    // the root alone on the stack and deactivates the panel.
    void setRootPanel(gui::IVivorPanel* rootPanel, const scl::CViewStackItemInfo& itemInfo, bool rootShowsBack);

    // The action button asks the top view; the back button pops the top
    // view (see the source for the rules).
    void buttonClicked(scl::IButton* button) override;

    // The image row of the connection indicator for a quality level (0 best
    // to 4 lost): 4 - level; -1 (leave the row) for any other value.
    static int connectionStateRow(int qualityLevel);
    // The exception text of a connection indicator that is not a 5-row
    // image matrix, for the view's skin path.
    static qal::base::CStringUtf8 connectionStateError(const qal::base::CStringUtf8& viewSkinPath);

    scl::CViewStackController* stackController() const { return m_stackController.get(); }
    scl::IStatic* navigationBar() const { return m_navigationBar.get(); }
    scl::IButton* backButton() const { return m_backButton.get(); }
    scl::IButton* actionButton() const { return m_actionButton.get(); }
    scl::IStatic* viewArea() const { return m_viewArea.get(); }
    scl::IStatic* connectionState() const { return m_connectionState.get(); }
    // The panel's caption label: the top view's title.
    scl::IStatic* titleLabel() { return captionControl(); }

protected:
    // The controls are made for the windowing subsystem (0 widgets, 1
    // quick); their windows come with the skin.
    explicit INavigationControllerPanel(int subsystem);

    // The form side's parts the logic needs.
    virtual scl::IWindow* ownWindow() = 0;
    virtual scl::IStatic* captionControl() = 0;
    virtual void deactivateSelf() = 0;

    // The stacked views, bottom first; none without a stack.
    std::vector<scl::IWindow*> stackedViews() const;
    scl::IWindow* topView() const;
    // The controller, emptied and deleted, then the controls (before the
    // form's window goes).
    void releaseControls();

    std::unique_ptr<scl::IStatic> m_navigationBar;
    std::unique_ptr<scl::IButton> m_backButton;
    std::unique_ptr<scl::IButton> m_actionButton;
    std::unique_ptr<scl::IStatic> m_viewArea;
    std::unique_ptr<scl::IStatic> m_connectionState;
    std::unique_ptr<scl::CViewStackController> m_stackController;
    bool m_rootShowsBack = false;
};

} // namespace Vivor::forms
