#pragma once

// A union of clubs: its identity and owning club, the permission settings of
// its member clubs, its commission parts, its jackpot banks and its balances
// by money type.

#include "base/strings/StringUtf8.h"
#include "protocol/records/BalanceList.h"
#include "protocol/records/ClubRole.h"
#include "protocol/serialization/Serializable.h"

#include <cstdint>

namespace Vivor {

class CClubUnionInfo : public ISerializable
{
public:
    // Game permission schemes: only the union's owners and managers create
    // games, or the owners and managers of every member club, or not set.
    static constexpr char kUnionCreatesGames = 'U';
    static constexpr char kMemberClubsCreateGames = 'M';
    static constexpr char kNoSchema = 'X';

    CClubUnionInfo();

    // The fields in their order (ids u32, texts, codes one byte, flags, the
    // club limit as its low 32 bits, commission parts f64, jackpots as money),
    // then the balance list; the same at every version.
    void write(CBinaryOutStream& out) const override;
    void read(CBinaryInStream& in) override;
    std::uint64_t serializedSize(std::uint32_t version) const override;
    // "ClubUnionInfo( id=.., ...", codes in decimal, the balance list, " )".
    qal::base::CStringUtf8 dump(std::uint32_t version) const override;

    void clearBalanceList() noexcept { balanceList.clear(); }
    void setBalance(char moneyType, long long amount) { balanceList.setBalance(moneyType, amount); }

    // Every member; the commission parts as numbers (a NaN is never equal).
    bool operator==(const CClubUnionInfo& other) const;
    bool operator!=(const CClubUnionInfo& other) const { return !(*this == other); }

    std::uint32_t id = 0;
    qal::base::CStringUtf8 name;
    qal::base::CStringUtf8 createdStamp;
    std::uint32_t unionOwnerClubId = 0;
    char gamePermissionSchema = kUnionCreatesGames;
    bool archived = false;
    // The number clubs search the union by.
    std::uint32_t searchId = 0;
    std::uint64_t maxClubsPerUnion = 0;
    double tableCreationComissionPart = 0.0;
    double tournamentCreationComissionPart = 0.0;
    std::uint32_t groupActivityId = 0;
    // The union's own account.
    std::uint32_t unionPlayerId = 0;
    // The highest club role (ClubRole.h) granted to members of member clubs.
    char maxRoleForUnionMembers = clubrole::kNone;
    // Setting codes, carried as they come.
    char allowClubPurchaseChipsInUnion = 'X';
    char allowTransferFromUnionToClub = 'X';
    bool useSeparateJackpotBank = false;
    long long badBeatJackpot = 0;
    long long monteCarloBoardJackpot = 0;
    long long smartJackpot = 0;
    long long badBeatMonteCarloBoardJackpot = 0;
    bool jackpotAutoTopUp = false;
    CBalanceList balanceList;
};

} // namespace Vivor
