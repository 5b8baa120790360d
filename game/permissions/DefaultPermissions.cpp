#include "game/permissions/DefaultPermissions.h"

#include "game/rules/GameParameters.h"

#include <algorithm>

namespace Vivor {

namespace {

// Game-type permissions are 200 plus the code, for codes up to 199.
constexpr std::uint32_t kGameTypePermissionBase = 200;
constexpr std::uint32_t kLastGameTypePermission = 399;

std::vector<std::uint32_t> generalPermissions()
{
    std::vector<std::uint32_t> ids;
    const auto appendRange = [&ids](std::uint32_t first, std::uint32_t last) {
        for (std::uint32_t id = first; id <= last; ++id)
            ids.push_back(id);
    };
    appendRange(1, 5);
    appendRange(31, 37);
    ids.push_back(91);
    ids.push_back(94);
    ids.push_back(95);
    appendRange(100, 144);
    ids.push_back(499);
    ids.push_back(500);

    // One id per known game type, in ascending order of code.
    for (std::int32_t gameType : CGameParameters::knownGameTypes()) {
        const auto id = kGameTypePermissionBase + static_cast<std::uint32_t>(gameType);
        if (id > kLastGameTypePermission || std::find(ids.begin(), ids.end(), id) != ids.end())
            break;
        ids.push_back(id);
    }
    return ids;
}

} // namespace

const std::vector<std::uint32_t>& defaultPermissionIds(std::uint32_t kind)
{
    // Built on first use: the game types are another file's constant table.
    static const std::vector<std::uint32_t> kGeneral = generalPermissions();
    static const std::vector<std::uint32_t> kKinds2And12 = {1001, 1002, 1003, 1007, 1008, 1009, 1010, 1011};
    static const std::vector<std::uint32_t> kKinds3And13 = {2001, 2002, 2003, 2005, 2006, 2007, 2008, 2009, 2010, 2011};
    static const std::vector<std::uint32_t> kKind14 = {3001};
    static const std::vector<std::uint32_t> kNone;

    switch (kind) {
    case 0:
        return kGeneral;
    case 2:
    case 12:
        return kKinds2And12;
    case 3:
    case 13:
        return kKinds3And13;
    case 14:
        return kKind14;
    default:
        return kNone;
    }
}

} // namespace Vivor
