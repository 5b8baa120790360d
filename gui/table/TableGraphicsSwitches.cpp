#include "gui/table/TableGraphicsSwitches.h"

namespace Vivor::gui {

CTableGraphicsSwitches& tableGraphicsSwitches()
{
    static CTableGraphicsSwitches s_switches;
    return s_switches;
}

} // namespace Vivor::gui
