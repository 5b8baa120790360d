#include "gui/dialogs/VivorPanel.h"

#include "scl/window/IForm.h"
#include "scl/window/IWindow.h"

namespace Vivor::gui {

scl::IWindow* IVivorPanel::panelWindow() const
{
    return scl::WIN(const_cast<IVivorPanel*>(this));
}

scl::IForm* IVivorPanel::panelForm() const
{
    return scl::FORM(const_cast<IVivorPanel*>(this));
}

scl::IForm* IVivorPanel::parentForm() const
{
    const scl::IWindow* window = panelWindow();
    if (window == nullptr || !window->isWindow())
        return nullptr;
    return dynamic_cast<scl::IForm*>(window->parentWindow(true));
}

void IVivorPanel::saveVisibility(CVisibilityStates& states)
{
    scl::IWindow* window = panelWindow();
    const bool hidden = window == nullptr || !window->isWindow() || window->isHidden();
    states.insert(states.begin(), {window, hidden});
}

void IVivorPanel::restoreVisibility(CVisibilityStates& states)
{
    // An unbalanced restore finds nothing to take.
    if (states.empty())
        return;
    const bool hidden = states.front().second;
    states.erase(states.begin());
    scl::IWindow* window = panelWindow();
    if (window != nullptr && window->isWindow() && window->isHidden() != hidden)
        window->setVisible(!hidden);
}

bool IVivorPanel::frameSize(scl::CSize& size)
{
    const scl::IForm* form = panelForm();
    size.width = form->backgroundWidth();
    size.height = form->backgroundHeight();
    if (isParentFormScaled()) {
        const scl::CScaler scaler = parentFormScaler();
        size.width = scaler.scaleX(size.width);
        size.height = scaler.scaleY(size.height);
    }
    return true;
}

bool IVivorPanel::isParentFormScaled() const
{
    const scl::IForm* parent = parentForm();
    return parent != nullptr && parent->currentScalingSize() != parent->designSize();
}

scl::CScaler IVivorPanel::parentFormScaler() const
{
    const scl::IForm* parent = parentForm();
    if (parent == nullptr)
        return scl::CScaler(m_scaling);
    return scl::CScaler(parent->designSize(), parent->currentScalingSize(), m_scaling);
}

void IVivorPanel::setPanelRect(int x, int y, int width, int height)
{
    scl::IWindow* window = panelWindow();
    if (window == nullptr)
        return;
    const scl::CPosition kept = m_position;
    window->moveWindow(scl::CPosition(x, y, width, height, scl::haLeft, scl::vaTop));
    m_position = kept;
}

void IVivorPanel::placeWindow()
{
    const scl::IWindow* window = panelWindow();
    if (window == nullptr || !window->isWindow())
        return;
    const scl::CPoint corner = m_position.topLeft();
    setPanelRect(corner.x, corner.y, m_position.width, m_position.height);
}

} // namespace Vivor::gui
