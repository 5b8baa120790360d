#include "forms/common/NavigationControllerPanel.h"

#include "forms/common/NavigationControllerPanelEvents.h"
#include "forms/common/NavigationControllerPanelImpl.h"
#include "gui/dialogs/QuickVivorPanel.h"
#include "gui/dialogs/WidgetVivorPanel.h"
#include "scl/static/IStatic.h"
#include "scl/viewstack/ViewStackController.h"
#include "scl/viewstack/ViewStackItemInfo.h"
#include "scl/window/IWindow.h"

#include <QtGlobal>

namespace Vivor::forms {

using qal::base::CStringUtf8;

INavigationControllerPanel::INavigationControllerPanel(int subsystem)
    : m_navigationBar(scl::IStatic::createInstance(subsystem)),
      m_backButton(scl::IButton::createInstance(subsystem, this, false, true)),
      m_actionButton(scl::IButton::createInstance(subsystem, this, false, false)),
      m_viewArea(scl::IStatic::createInstance(subsystem)),
      m_connectionState(scl::IStatic::createInstance(subsystem))
{
}

INavigationControllerPanel::~INavigationControllerPanel()
{
    releaseControls();
}

INavigationControllerPanel* INavigationControllerPanel::create(int kind, cdm::CClientDataModel* dataModel,
                                                               cc::CNotificationPumpBase* pump,
                                                               gui::IVivorPanel* rootPanel,
                                                               const scl::CViewStackItemInfo& rootItemInfo,
                                                               gui::CVivorDialogsHolder* dialogsHolder)
{
    switch (kind) {
    case scl::wsWidgets:
        return new CNavigationControllerPanelImpl<gui::CWidgetVivorPanel>(dataModel, pump, rootPanel, rootItemInfo,
                                                                          dialogsHolder);
    case scl::wsQuick:
        return new CNavigationControllerPanelImpl<gui::CQuickVivorPanel>(dataModel, pump, rootPanel, rootItemInfo,
                                                                         dialogsHolder);
    default:
        return nullptr;
    }
}

void INavigationControllerPanel::setRootPanel(gui::IVivorPanel* rootPanel, const scl::CViewStackItemInfo& itemInfo,
                                              bool rootShowsBack)
{
    if (m_stackController != nullptr || rootPanel == nullptr)
        qt_assert_x("setRootPanel", "m_stackController == nullptr && rootPanel != nullptr",
                    "NavigationControllerPanel", __LINE__);
    m_stackController = std::make_unique<scl::CViewStackController>(
        scl::WIN(rootPanel), new scl::CViewStackItemInfo(itemInfo), scl::WIN(m_backButton.get()),
        scl::WIN(captionControl()), scl::WIN(m_actionButton.get()), rootShowsBack);
    m_rootShowsBack = rootShowsBack;
}

void INavigationControllerPanel::buttonClicked(scl::IButton* button)
{
    scl::IWindow* top = topView();
    const bool topLive = top != nullptr && top->isWindow();
    auto* events = topLive ? dynamic_cast<INavigationControllerPanelEvents*>(top) : nullptr;

    if (button == m_actionButton.get()) {
        if (!topLive)
            return;
        if (events != nullptr)
            events->navigationActionButtonClicked(this, m_stackController.get());
        else if (auto* listener = dynamic_cast<scl::IButtonEvents*>(top))
            listener->buttonClicked(button);
        return;
    }
    if (button != m_backButton.get() || m_stackController == nullptr)
        return;
    if (events != nullptr && !events->navigationBackButtonClicked(this, m_stackController.get()))
        return;
    const std::size_t count = m_stackController->views().size();
    if (count >= 2)
        m_stackController->popView(true);
    else if (count == 1 && m_rootShowsBack)
        deactivateSelf();
}

int INavigationControllerPanel::connectionStateRow(int qualityLevel)
{
    if (qualityLevel < 0 || qualityLevel >= kConnectionStateRows)
        return -1;
    return kConnectionStateRows - 1 - qualityLevel;
}

CStringUtf8 INavigationControllerPanel::connectionStateError(const CStringUtf8& viewSkinPath)
{
    return qal::base::concat(qal::base::concatenate("Node ", viewSkinPath),
                             "/st_connection_state must contain 5-rows Image Matrix!");
}

std::vector<scl::IWindow*> INavigationControllerPanel::stackedViews() const
{
    if (m_stackController == nullptr)
        return {};
    return m_stackController->views();
}

scl::IWindow* INavigationControllerPanel::topView() const
{
    const std::vector<scl::IWindow*> views = stackedViews();
    return views.empty() ? nullptr : views.back();
}

void INavigationControllerPanel::releaseControls()
{
    if (m_stackController != nullptr) {
        m_stackController->clear();
        m_stackController.reset();
    }
    m_connectionState.reset();
    m_viewArea.reset();
    m_actionButton.reset();
    m_backButton.reset();
    m_navigationBar.reset();
}

} // namespace Vivor::forms
