#include "gui/dialogs/DisconnectPanel.h"

#include "gui/dialogs/DisconnectPanelImpl.h"
#include "gui/dialogs/QuickVivorPanel.h"
#include "gui/dialogs/WidgetVivorPanel.h"
#include "scl/static/IStatic.h"

namespace Vivor::forms {

using qal::base::CStringUtf8;

IDisconnectPanel::IDisconnectPanel(int subsystem, const CStringUtf8& skinPath)
    : m_skinPath(skinPath), m_connectionLost(scl::IStatic::createInstance(subsystem))
{
}

IDisconnectPanel::~IDisconnectPanel() = default;

CStringUtf8 IDisconnectPanel::panelSkinPath() const
{
    return m_skinPath.empty() ? CStringUtf8(kDefaultSkinPath) : m_skinPath;
}

gui::IVivorPanel* IDisconnectPanel::createInstance(int kind, cdm::CClientDataModel* dataModel,
                                                   cc::CNotificationPumpBase* pump, const CStringUtf8& skinPath)
{
    switch (kind) {
    case scl::wsWidgets:
        return new CDisconnectPanelImpl<gui::CWidgetVivorPanel>(dataModel, pump, skinPath);
    case scl::wsQuick:
        return new CDisconnectPanelImpl<gui::CQuickVivorPanel>(dataModel, pump, skinPath);
    default:
        return nullptr;
    }
}

} // namespace Vivor::forms
