#pragma once

// What the club handlers need of the tournaments: a club's tournaments list
// is applied like the general one (the rows into the tournaments store, the
// club's own tournaments that the list no longer holds removed, the club's
// tournament ids replaced).

#include <cstdint>
#include <vector>

namespace Vivor {
class CTournamentInfo;
}

namespace Vivor::cdm {

class IClubTournamentsList
{
public:
    virtual void applyClubTournamentsList(const std::vector<CTournamentInfo>& rows, std::uint32_t clubId) = 0;

protected:
    ~IClubTournamentsList() = default;
};

} // namespace Vivor::cdm
