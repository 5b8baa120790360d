#pragma once

// The clubs main lobby as the application manager uses it.

#include <cstdint>

namespace Vivor::gui {
class IVivorDialog;
}

namespace Vivor::forms {

class IClubsMainLobby_xPhone
{
public:
    virtual ~IClubsMainLobby_xPhone() = default;

    // Opens the tournament's lobby inside the clubs main lobby; the lobby
    // panel, or null.
    virtual gui::IVivorDialog* goToTournamentLobby(std::uint32_t tournamentId) = 0;
};

} // namespace Vivor::forms
