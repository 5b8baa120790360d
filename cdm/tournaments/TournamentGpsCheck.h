#pragma once

// What the tournament requests need of the device position: before a seat in
// a tournament is confirmed, the position goes to the lobby server when the
// tournament restricts play by it.

#include <cstdint>

namespace Vivor::cdm {

class ITournamentGpsCheck
{
public:
    // Sends the device position first when it is known and the stored
    // tournament restricts play by it; nothing otherwise.
    virtual void checkTournamentGps(std::uint32_t tournamentId) = 0;

protected:
    ~ITournamentGpsCheck() = default;
};

} // namespace Vivor::cdm
