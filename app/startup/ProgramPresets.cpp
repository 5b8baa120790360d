#include "app/startup/ProgramPresets.h"

#include "app/startup/ConfigurationStartup.h"
#include "cdm/core/ClientVersion.h"
#include "core/app/CoreAppValues.h"
#include "gui/table/TableGraphicsSwitches.h"

namespace Vivor::main {

void writeProgramPresets()
{
    gui::CTableGraphicsSwitches& table = gui::tableGraphicsSwitches();
    table.chipStacksJoined = true;
    table.fewestJoinedStacks = 1;
    table.mostChipsInJoinedStack = 1000;
    table.rakeChipsImage = false;
    cc::setSettingsSuffix(kClientSettingsSuffix);
    table.compareSeatImages = true;
    cdm::setClientVersionText(kClientVersionText);
    fillConfigurationDefaults();
}

} // namespace Vivor::main
