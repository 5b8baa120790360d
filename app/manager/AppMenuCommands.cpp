#include "app/manager/AppMenuCommands.h"

#include <algorithm>

namespace Vivor::cc {

const std::array<std::int32_t, 74> kAppMenuCommands = {
    40001, 40101, 40111, 40000, 40105, 40000, 0,     40002, //
    40102, 40000, 40108, 40109, 40110, 40121, 40000, 40169, //
    40193, 40003, 40107, 40119, 40120, 40000, 40118, 40115, //
    40000, 40147, 40000, 40122, 40148, 40000, 40150, 40151, //
    40004, 40103, 40104, 40112, 40117, 40145, 40000, 40146, //
    40178, 40000, 40171, 40172, 40000, 40113, 40116, 40152, //
    40179, 40197, 40000, 40177, 40000, 40173, 40174, 40000, //
    40164, 40165, 40000, 40125, 40126, 40168, 40170, 40157, //
    40000, 40176, 40196, 40005, 40166, 40167, 40006, 40156, //
    40155, 40149,
};

bool isAppMenuCommand(std::int32_t commandId)
{
    return std::find(kAppMenuCommands.begin(), kAppMenuCommands.end(), commandId) != kAppMenuCommands.end();
}

} // namespace Vivor::cc
