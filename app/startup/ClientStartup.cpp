#include "app/startup/ClientStartup.h"

namespace Vivor::main {

int runClient(int, char**)
{
    return 0;
}

bool runLoaderWindow()
{
    return true;
}

} // namespace Vivor::main
