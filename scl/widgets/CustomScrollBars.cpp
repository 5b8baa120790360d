#include "scl/widgets/CustomScrollBars.h"

namespace Vivor::scl {

namespace {

bool s_customScrollBars = false;

} // namespace

bool customScrollBarsEnabled()
{
    return s_customScrollBars;
}

void setCustomScrollBarsEnabled(bool enabled)
{
    s_customScrollBars = enabled;
}

} // namespace Vivor::scl
