#include "app/bridge/IAppManagerHelper.h"

namespace Vivor::cc {

void IAppManagerHelper::showRestorePasswordDialog(cdm::CClientDataModel*, CNotificationPumpBase*, gui::IVivorDialog*,
                                                  const qal::base::CStringUtf8&, bool)
{
}

} // namespace Vivor::cc
