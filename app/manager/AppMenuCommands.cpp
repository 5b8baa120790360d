#include "app/manager/AppMenuCommands.h"

namespace Vivor::cc {

bool isAppMenuCommand(std::uint32_t)
{
    return false;
}

} // namespace Vivor::cc
