#pragma once

// A tournament lobby panel as the application manager finds it.

#include <cstdint>

namespace Vivor::forms {

class ITournamentLobbyPanel
{
public:
    virtual ~ITournamentLobbyPanel() = default;

    virtual std::uint32_t tournamentId() const = 0;
};

} // namespace Vivor::forms
