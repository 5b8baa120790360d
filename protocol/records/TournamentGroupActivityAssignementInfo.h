#pragma once

// The assignment of a tournament to a group activity.

#include "base/strings/StringUtf8.h"
#include "protocol/serialization/Serializable.h"

#include <cstdint>

namespace Vivor {

class CTournamentGroupActivityAssignementInfo : public ISerializable
{
public:
    // id, tournamentId and groupActivityId as u32, archived as a flag.
    void write(CBinaryOutStream& out) const override;
    void read(CBinaryInStream& in) override;
    std::uint64_t serializedSize(std::uint32_t version) const override;
    qal::base::CStringUtf8 dump(std::uint32_t version) const override;

    bool operator==(const CTournamentGroupActivityAssignementInfo& other) const;
    bool operator!=(const CTournamentGroupActivityAssignementInfo& other) const { return !(*this == other); }

    std::uint32_t id = 0;
    std::uint32_t tournamentId = 0;
    std::uint32_t groupActivityId = 0;
    bool archived = false;
};

} // namespace Vivor
