#pragma once

// The hand-history writer belongs to the text utilities, a layer above the
// data model, so it installs itself here when the program starts. The game
// state handler hands it each game of a table while saving hand histories is
// on (through the model, which the writer receives whole; HandHistoryOutput.h);
// it writes the game's text into the folder it is given and is done. Without
// a writer installed nothing is written.

#include "base/strings/StringUtf8.h"

#include <cstdint>
#include <functional>

namespace Vivor {
class CTableInfoPermanent;
class CTournamentInfoEx;
}

namespace Vivor::cdm {

class CClientDataModel;

using THandHistoryWriter =
    std::function<void(CClientDataModel& model, const CTableInfoPermanent& table, const CTournamentInfoEx& tournament,
                       std::uint32_t gameId, const qal::base::CStringUtf8& folder)>;

// Installs the writer for every data model of the program; an empty one removes it.
void setHandHistoryWriter(THandHistoryWriter writer);

// Runs the installed writer once for the game; nothing when none is installed.
void writeHandHistory(CClientDataModel& model, const CTableInfoPermanent& table, const CTournamentInfoEx& tournament,
                      std::uint32_t gameId, const qal::base::CStringUtf8& folder);

} // namespace Vivor::cdm
