#include "gui/dialogs/VivorDialog.h"

#include "gui/dialogs/VivorPanel.h"

namespace Vivor::gui {

IVivorPanel* IVivorDialog::createPanel(scl::IWindow* /*parentWindow*/, const PanelFactory& /*factory*/,
                                       bool /*scaled*/, bool /*reportErrors*/)
{
    return nullptr;
}

void IVivorDialog::deletePanel(IVivorPanel*& /*holder*/) {}

void IVivorDialog::togglePanel(bool /*animated*/, IVivorPanel*& /*holder*/, const PanelFactory& /*factory*/) {}

void IVivorDialog::onNTConnected(const cdm::CNotification* /*notification*/) {}

void IVivorDialog::onNTDisconnected(const cdm::CNotification* /*notification*/) {}

bool IVivorDialog::acceptsDisconnectNotification(const cdm::CNotification* /*notification*/)
{
    return false;
}

void IVivorDialog::HandleInitError(const qal::base::CStringUtf8& /*text*/, bool /*closeNow*/,
                                   bool /*viaCloseDialog*/)
{
}

void IVivorDialog::customizeMenuBar(scl::IMenu* /*menu*/) {}

void IVivorDialog::CustomizeMenuItems(scl::IMenu* /*menu*/) {}

} // namespace Vivor::gui
