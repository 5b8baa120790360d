#pragma once

// One player of a club agent with the player's totals overall, for this week
// and for last week, and the player's last activity.

#include "base/strings/StringUtf8.h"
#include "protocol/serialization/Serializable.h"

#include <cstdint>

namespace Vivor {

class CClubPlayerOfAgentInfo : public ISerializable
{
public:
    CClubPlayerOfAgentInfo();

    // The members in declaration order: ids and game and hand counters as u32
    // (counters as their low 32 bits), amounts as money, stamps as texts.
    // sumInTournament travels from version 198, lastLogin, lastLoginSessionId
    // and lastActivity from 203, weekSumOnTable and lastWeekSumOnTable from 209.
    void write(CBinaryOutStream& out) const override;
    // Members an older stream does not carry become 0, and the two login
    // stamps the zero date-time.
    void read(CBinaryInStream& in) override;
    std::uint64_t serializedSize(std::uint32_t version) const override;
    // Every member the version carries, "name=value", in wire order.
    qal::base::CStringUtf8 dump(std::uint32_t version) const override;

    long long getTrnClubResult() const noexcept { return trnClubResult; }
    long long getWeekTrnClubResult() const noexcept { return weekTrnClubResult; }
    long long getLastWeekTrnClubResult() const noexcept { return lastWeekTrnClubResult; }
    long long getTrnClubFee() const noexcept { return trnClubFee; }
    long long getWeekTrnClubFee() const noexcept { return weekTrnClubFee; }
    long long getLastWeekTrnClubFee() const noexcept { return lastWeekTrnClubFee; }

    std::uint32_t agentPlayerId = 0;
    std::uint32_t playerId = 0;

    long long sumToTable = 0;
    long long sumCommission = 0;
    long long sumFromTable = 0;
    long long sumRake = 0;
    std::uint64_t sumGames = 0;
    std::uint64_t sumHands = 0;
    long long sumInsurance = 0;
    long long sumJackpot = 0;
    long long sumJackpotFee = 0;
    long long trnClubResult = 0;
    long long trnClubFee = 0;

    long long weekSumToTable = 0;
    long long weekSumCommission = 0;
    long long weekSumFromTable = 0;
    long long weekSumRake = 0;
    std::uint64_t weekSumGames = 0;
    std::uint64_t weekSumHands = 0;
    long long weekSumInsurance = 0;
    long long weekSumJackpot = 0;
    long long weekSumJackpotFee = 0;
    long long weekTrnClubResult = 0;
    long long weekTrnClubFee = 0;
    qal::base::CStringUtf8 weekCheckStamp;

    long long lastWeekSumToTable = 0;
    long long lastWeekSumCommission = 0;
    long long lastWeekSumFromTable = 0;
    long long lastWeekSumRake = 0;
    std::uint64_t lastWeekSumGames = 0;
    std::uint64_t lastWeekSumHands = 0;
    long long lastWeekSumInsurance = 0;
    long long lastWeekSumJackpot = 0;
    long long lastWeekSumJackpotFee = 0;
    long long lastWeekTrnClubResult = 0;
    long long lastWeekTrnClubFee = 0;
    qal::base::CStringUtf8 lastWeekCheckStamp;

    long long sumOnTable = 0;
    long long sumInTournament = 0;
    // Date-time texts; empty in a new record.
    qal::base::CStringUtf8 lastLogin;
    std::uint32_t lastLoginSessionId = 0;
    qal::base::CStringUtf8 lastActivity;
    long long weekSumOnTable = 0;
    long long lastWeekSumOnTable = 0;
};

} // namespace Vivor
