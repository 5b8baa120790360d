#pragma once

// One line of a player's tournament history: the tournament, what the player
// paid and won, and the finishing place as a range.

#include "base/strings/StringUtf8.h"
#include "protocol/serialization/Serializable.h"

#include <cstdint>

namespace Vivor {

class CHistoryPlayerInTournamentRec : public ISerializable
{
public:
    // The entry index travels as one byte from version 326, the template
    // tournament from 404.
    void write(CBinaryOutStream& out) const override;
    void read(CBinaryInStream& in) override;
    std::uint64_t serializedSize(std::uint32_t version) const override;
    // "CHistoryPlayerInTournamentRec(tournamentId=1,...,templateTournamentId=0,)":
    // every field at every version, no blanks, a comma before the bracket.
    qal::base::CStringUtf8 dump(std::uint32_t version) const override;

    std::uint32_t tournamentId = 0;
    qal::base::CStringUtf8 startDate;
    qal::base::CStringUtf8 tournamentName;
    // A letter when set, -1 when not.
    std::int32_t tournamentType = -1;
    std::int32_t moneyType = '_';
    long long totalBuyIn = 0;
    long long mainPrizeAmount = 0;
    std::int32_t secondPrizeMoneyType = '_';
    long long secondPrizeAmount = 0;
    // The finishing place as a range; -1 for none.
    std::int32_t placeFrom = -1;
    std::int32_t placeTo = -1;
    // The line is a ticket.
    bool isTicket = false;
    std::uint64_t playerEntryIdx = 0;
    std::uint32_t templateTournamentId = 0;
};

} // namespace Vivor
