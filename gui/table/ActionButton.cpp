#include "gui/table/ActionButtonImpl.h"

#include "scl/quick/QuickButton.h"
#include "scl/widgets/WidgetButton.h"
#include "scl/window/IWindow.h"

#include <QtGlobal>

#include <algorithm>

using qal::base::CStringUtf8;

namespace Vivor::gui {

namespace {

// Clears the text of the button the object also is.
template <class Interface>
void clearButtonText(Interface* button)
{
    if (auto* window = dynamic_cast<scl::IWindow*>(button))
        window->setText(CStringUtf8());
}

} // namespace

IActionButton* IActionButton::createInstance(int kind, scl::IButtonEvents* eventProcessor)
{
    if (eventProcessor == nullptr)
        qt_assert_x("IActionButton::createInstance", "eventProcessor != nullptr", __FILE__, __LINE__);
    switch (kind) {
    case scl::wsWidgets:
        return new CActionButtonImpl<scl::CWidgetButton>(eventProcessor);
    case scl::wsQuick:
        return new CActionButtonImpl<scl::CQuickButton>(eventProcessor);
    default:
        return nullptr;
    }
}

bool IActionButton::hasAction(int code) const
{
    return std::find(m_actions.begin(), m_actions.end(), code) != m_actions.end();
}

bool IActionButton::setAction(int code)
{
    if (hasAction(code)) {
        m_action = code;
        return true;
    }
    m_action = 0;
    clearButtonText(this);
    return false;
}

void IActionButton::addAction(int code)
{
    if (!hasAction(code))
        m_actions.push_back(code);
}

void IActionButton::clearActions()
{
    m_actions.clear();
    m_actionTypes.clear();
}

void IActionButton::addActionType(const CStringUtf8& type)
{
    if (std::find(m_actionTypes.begin(), m_actionTypes.end(), type) == m_actionTypes.end())
        m_actionTypes.push_back(type);
}

} // namespace Vivor::gui
