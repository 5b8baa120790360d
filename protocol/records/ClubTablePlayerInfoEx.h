#pragma once

// A club member as the club's member lists show one: the player entry, the
// chat flag, role and agent, rights, money totals in the club and balances per
// money type.

#include "base/strings/StringUtf8.h"
#include "protocol/records/BalanceList.h"
#include "protocol/records/TablePlayerInfo.h"

#include <cstdint>

namespace Vivor {

namespace clubmemberversions {
constexpr std::uint32_t kResultAndFee = 195;
constexpr std::uint32_t kOnTableAndInTournament = 198;
constexpr std::uint32_t kAgentTypeAndAccess = 247;
} // namespace clubmemberversions

class CClubTablePlayerInfoEx : public CTablePlayerInfoEx
{
public:
    // "Not set" for the role and the agent type.
    static constexpr std::uint8_t kUnsetRole = 88;

    CClubTablePlayerInfoEx();

    // The player entry with its chat flag, then the club fields, gated from
    // versions 195, 198 and 247, and the balance list.
    void write(CBinaryOutStream& out) const override;
    void read(CBinaryInStream& in) override;
    std::uint64_t serializedSize(std::uint32_t version) const override;
    qal::base::CStringUtf8 dump(std::uint32_t version) const override;
    qal::base::CStringUtf8 dumpCompact(std::uint32_t version) const override;

    void clearBalances() noexcept { balanceList.clear(); }
    // Adds the entry when the money type is missing.
    void setBalance(char moneyType, long long amount) { balanceList.setBalance(moneyType, amount); }

    std::uint8_t clubPlayerRole = kUnsetRole;
    std::uint8_t clubPlayerAgentType = kUnsetRole;
    std::uint32_t clubAgentPlayerId = 0;
    qal::base::CStringUtf8 clubAgentPlayerNick;
    bool clubCanApproveMemberRequests = false;
    bool clubAccessToAllGames = false;
    long long clubSumToTable = 0;
    long long clubSumFromTable = 0;
    long long clubSumResult = 0;
    long long clubSumCommission = 0;
    long long clubSumRake = 0;
    long long clubSumFee = 0;
    // Date-time text.
    qal::base::CStringUtf8 clubLastLogin;
    std::uint32_t clubSumGames = 0;
    std::uint32_t clubSumHands = 0;
    long long clubSumOnTable = 0;
    long long clubSumInTournament = 0;
    CBalanceList balanceList;
};

} // namespace Vivor
