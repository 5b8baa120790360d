#pragma once

// A sit-and-go rematch the server offered after the player's tournament
// ended ("SngRematchInitial"), kept until the rematch window takes it.

#include "base/strings/StringUtf8.h"

#include <cstdint>

namespace Vivor::cdm {

struct CSngRematchOffer
{
    std::uint32_t tournamentId = 0;
    bool isRematchStarted = false;
    std::int32_t timeoutInSeconds = 0;
    // UTC date-time text two seconds before the offer arrived, so that the
    // countdown the window shows errs on the short side.
    qal::base::CStringUtf8 arrivedAt;
};

} // namespace Vivor::cdm
