#pragma once

// The logged-in player's own standing in one tournament: registered, waiting
// for approval, re-entry possible, number of entries.

#include "base/strings/StringUtf8.h"
#include "protocol/serialization/Serializable.h"

#include <cstdint>

namespace Vivor {

class CPlayerInTournamentCompactInfo : public ISerializable
{
public:
    // The seven fields in order; entryCnt as a varuint32.
    void write(CBinaryOutStream& out) const override;
    void read(CBinaryInStream& in) override;
    std::uint64_t serializedSize(std::uint32_t version) const override;
    qal::base::CStringUtf8 dump(std::uint32_t version) const override;

    bool operator==(const CPlayerInTournamentCompactInfo& other) const;
    bool operator!=(const CPlayerInTournamentCompactInfo& other) const { return !(*this == other); }

    std::uint32_t tournamentId = 0;
    bool playerWaitApproval = false;
    bool playerRegistered = false;
    bool playerReEntryPossible = false;
    bool playerRegisteredWithTicket = false;
    std::uint32_t entryCnt = 0;
    // Date-time text.
    qal::base::CStringUtf8 registeredStamp;
};

} // namespace Vivor
