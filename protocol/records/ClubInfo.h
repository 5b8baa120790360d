#pragma once

// One player club as the server shows it to the requesting player: identity
// and owner, commission rates, member and game counts, the player's role and
// agent type in the club, the club level, the club's running sums inside its
// union (all time, this week, last week), its sums on tables and in
// tournaments, and three balance lists.

#include "base/strings/StringUtf8.h"
#include "protocol/records/BalanceList.h"
#include "protocol/records/ClubRole.h"
#include "protocol/serialization/Serializable.h"

#include <cstdint>

namespace Vivor {

class CClubInfo : public ISerializable
{
public:
    CClubInfo();

    // The fields in their order: ids u32, texts, commission parts f64, flags,
    // counts and limits as their low 32 bits, role codes one byte, sums as
    // money, then the balance lists (club, union, player). The union jackpot
    // sums travel from version 189, sumInTournament from 198, weekSumOnTable
    // and lastWeekSumOnTable from 209, playerAgentType from 247.
    void write(CBinaryOutStream& out) const override;
    // A field the version leaves out gets its value in a new record (0, or
    // 'X' for playerAgentType); each balance list is emptied before it is read.
    void read(CBinaryInStream& in) override;
    std::uint64_t serializedSize(std::uint32_t version) const override;
    // "ClubInfo( id=.., name=.., ...", role codes in decimal, then the balance
    // lists and " )". The jackpot sums are shown at every version; the other
    // gated fields only for versions that carry them.
    qal::base::CStringUtf8 dump(std::uint32_t version) const override;

    void clearBalanceList() noexcept { balanceList.clear(); }
    void clearUnionBalanceList() noexcept { unionBalanceList.clear(); }
    void clearPlayerBalanceList() noexcept { playerBalanceList.clear(); }
    void setBalance(char moneyType, long long amount) { balanceList.setBalance(moneyType, amount); }
    void setUnionBalance(char moneyType, long long amount) { unionBalanceList.setBalance(moneyType, amount); }
    void setPlayerBalance(char moneyType, long long amount) { playerBalanceList.setBalance(moneyType, amount); }

    long long getUnionTrnClubEarnings() const noexcept { return unionTrnClubEarnings; }
    long long getUnionWeekTrnClubEarnings() const noexcept { return unionWeekTrnClubEarnings; }
    long long getUnionLastWeekTrnClubEarnings() const noexcept { return unionLastWeekTrnClubEarnings; }

    // What the club took back from union tables less what it brought to them.
    long long unionSumResult() const noexcept { return unionSumFromTable - unionSumToTable; }
    long long unionWeekSumResult() const noexcept { return unionWeekSumFromTable - unionWeekSumToTable; }
    long long unionLastWeekSumResult() const noexcept { return unionLastWeekSumFromTable - unionLastWeekSumToTable; }

    // Every member; texts by content, the commission parts as numbers (a NaN
    // is never equal), balance lists in any order.
    bool operator==(const CClubInfo& other) const;
    bool operator!=(const CClubInfo& other) const { return !(*this == other); }

    std::uint32_t id = 0;
    qal::base::CStringUtf8 name;
    qal::base::CStringUtf8 createdStamp;
    std::uint32_t groupActivityId = 0;
    std::uint32_t ownerPlayerId = 0;
    // The club's own account.
    std::uint32_t clubPlayerId = 0;
    double tableBuyinCommission = 0.0;
    double tournamentBuyinCommission = 0.0;
    double transferCommission = 0.0;
    bool archived = false;
    // The number players search the club by.
    std::uint32_t searchId = 0;
    std::uint64_t numberOfClubMembers = 0;
    std::uint64_t numberOfClubTables = 0;
    std::uint64_t numberOfClubAndUnionTables = 0;
    std::uint64_t numberOfClubTournaments = 0;
    std::uint64_t numberOfClubAndUnionTournaments = 0;
    std::uint32_t avatarId = 0;
    qal::base::CStringUtf8 ownerNick;
    std::uint64_t maxTablesPerClub = 0;
    std::uint64_t maxTournamentsPerClub = 0;
    // Date-time texts; empty in a new record.
    qal::base::CStringUtf8 lastPlayerActivity;
    // The requesting player's role (ClubRole.h) and agent type codes.
    char playerRole = clubrole::kNone;
    char playerAgentType = clubrole::kNone;
    // 0: the club is in no union.
    std::uint32_t unionId = 0;
    bool levelIsOn = false;
    std::uint64_t level = 0;
    qal::base::CStringUtf8 levelExpirationDate;

    long long unionSumToTable = 0;
    long long unionSumCommission = 0;
    long long unionSumFromTable = 0;
    long long unionSumRake = 0;
    std::uint64_t unionSumGames = 0;
    std::uint64_t unionSumHands = 0;
    long long unionSumInsurance = 0;
    long long unionSumJackpot = 0;
    long long unionSumJackpotFee = 0;
    long long unionTrnClubEarnings = 0;

    long long unionWeekSumToTable = 0;
    long long unionWeekSumCommission = 0;
    long long unionWeekSumFromTable = 0;
    long long unionWeekSumRake = 0;
    std::uint64_t unionWeekSumGames = 0;
    std::uint64_t unionWeekSumHands = 0;
    long long unionWeekSumInsurance = 0;
    long long unionWeekSumJackpot = 0;
    long long unionWeekSumJackpotFee = 0;
    long long unionWeekTrnClubEarnings = 0;
    qal::base::CStringUtf8 unionWeekSumCheckStamp;

    long long unionLastWeekSumToTable = 0;
    long long unionLastWeekSumCommission = 0;
    long long unionLastWeekSumFromTable = 0;
    long long unionLastWeekSumRake = 0;
    std::uint64_t unionLastWeekSumGames = 0;
    std::uint64_t unionLastWeekSumHands = 0;
    long long unionLastWeekSumInsurance = 0;
    long long unionLastWeekSumJackpot = 0;
    long long unionLastWeekSumJackpotFee = 0;
    long long unionLastWeekTrnClubEarnings = 0;
    qal::base::CStringUtf8 unionLastWeekSumCheckStamp;

    long long sumOnTable = 0;
    long long sumInTournament = 0;
    long long weekSumOnTable = 0;
    long long lastWeekSumOnTable = 0;

    CBalanceList balanceList;
    // Between the club and its union.
    CBalanceList unionBalanceList;
    // The requesting player's balances in the club.
    CBalanceList playerBalanceList;
};

} // namespace Vivor
