#pragma once

// Where the game state handler hands each game of a table while saving hand
// histories is on: the composition, which runs the installed hand-history
// writer (HandHistoryWriting.h) with the whole model.

#include "base/strings/StringUtf8.h"

#include <cstdint>

namespace Vivor {
class CTableInfoPermanent;
class CTournamentInfoEx;
}

namespace Vivor::cdm {

class IHandHistoryOutput
{
public:
    // The game's text goes into the folder; nothing without a writer installed.
    virtual void writeGameHandHistory(const CTableInfoPermanent& table, const CTournamentInfoEx& tournament,
                                      std::uint32_t gameId, const qal::base::CStringUtf8& folder) = 0;

protected:
    ~IHandHistoryOutput() = default;
};

} // namespace Vivor::cdm
