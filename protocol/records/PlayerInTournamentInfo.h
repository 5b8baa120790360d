#pragma once

// One entry of a player in a tournament: who the player is and how the entry
// stands (level, chips, place, prizes, fees, bounties), with an attribute bag.
// A player who re-entered holds several entries, told apart by plEntryIdx. An
// entry with updateKind 2 stands for the stored copy of that entry and carries
// only its identity.

#include "base/strings/StringUtf8.h"
#include "protocol/records/AttributesMixin.h"
#include "protocol/serialization/Serializable.h"

#include <cstdint>

namespace Vivor {

// The versions from which gated fields of the entrant record travel.
namespace entrantversions {
constexpr std::uint32_t kSubphase = 194;
constexpr std::uint32_t kInitialFundsForShow = 238;
constexpr std::uint32_t kWonTokenPrize = 242;
constexpr std::uint32_t kSecondPrizeWonGrantTicket = 252;
constexpr std::uint32_t kSumHands = 286;
} // namespace entrantversions

class CPlayerInTournamentInfo : public ISerializable, public CAttributesMixin
{
public:
    static constexpr std::int32_t kUnchanged = 2;
    static constexpr std::int32_t kDefaultProColor = 0xFF0000;

    CPlayerInTournamentInfo();
    CPlayerInTournamentInfo(const CPlayerInTournamentInfo&) = default;
    CPlayerInTournamentInfo& operator=(const CPlayerInTournamentInfo&) = default;
    CPlayerInTournamentInfo(CPlayerInTournamentInfo&&) = default;
    CPlayerInTournamentInfo& operator=(CPlayerInTournamentInfo&&) = default;
    ~CPlayerInTournamentInfo() override;

    // The identity (id, playerId, tournamentId, plEntryIdx, entryCnt,
    // updateKind), then, unless unchanged, the entry. Below version 299 the
    // value of the attribute "tag2" travels in place of the bag.
    void write(CBinaryOutStream& out) const override;
    // An unchanged entry read keeps everything but its identity.
    void read(CBinaryInStream& in) override;
    std::uint64_t serializedSize(std::uint32_t version) const override;
    // "CPlayerInTournamentInfo( ", the most derived compact text, " )".
    qal::base::CStringUtf8 dump(std::uint32_t version) const override;
    virtual qal::base::CStringUtf8 dumpCompact(std::uint32_t version) const;

    bool isUnchanged() const noexcept { return updateKind == kUnchanged; }

    // Every field but tournamentId and updateKind, and the attribute bags.
    bool operator==(const CPlayerInTournamentInfo& other) const;
    bool operator!=(const CPlayerInTournamentInfo& other) const { return !(*this == other); }

    std::uint32_t id = 0;
    std::uint32_t playerId = 0;
    std::uint32_t tournamentId = 0;
    std::uint64_t plEntryIdx = 0;
    std::int32_t updateKind = 1;
    qal::base::CStringUtf8 nick;
    std::uint32_t level = 0;
    std::int32_t outLevel = -1;
    long long cash = 0;
    std::int32_t place = -1;
    std::int32_t placeTo = -1;
    bool participated = false;
    std::uint32_t playerRate = 0;
    std::uint32_t tableId = 0;
    long long extraBuyIn = 0;
    long long rebuyFee = 0;
    long long addonFee = 0;
    std::uint32_t numberRebuy = 0;
    std::uint32_t numberAddon = 0;
    long long mainPrizeAmount = 0;
    long long secondPrizeAmount = 0;
    std::int32_t expectedPlace = -1;
    std::int32_t expectedPlaceTo = -1;
    bool withTicket = false;
    bool pro = false;
    std::int32_t proColor = kDefaultProColor;
    std::uint32_t satelliteId = 0;
    qal::base::CStringUtf8 displayName;
    std::uint32_t playerCountryId = 0;
    qal::base::CStringUtf8 playerName;
    qal::base::CStringUtf8 playerFamilyName;
    std::uint32_t tableIdAtLeavingTournament = 0;
    bool wonTicket = false;
    std::uint32_t avatar = 0;
    // A character code.
    std::int32_t gender = ' ';
    std::uint32_t entryFeeTransactionId = 0;
    std::uint32_t secondEntryFeeTransactionId = 0;
    bool wonGrantTicket = false;
    bool wonTokenPrize = false;
    bool secondPrizeWonGrantTicket = false;
    bool bounty = false;
    std::uint64_t entryCnt = 0;
    bool tournamentKnockout = false;
    long long bntyKnockoutReward = 0;
    long long bntyPrize = 0;
    bool isRabbitHuntingPurchased = false;
    std::uint32_t shootoutRound = 0;
    long long endingFunds = 0;
    bool subphaseWin = false;
    long long initialFundsForShow = 0;
    std::uint32_t sumHands = 0;

protected:
    qal::base::CStringUtf8 dumpNamed(const char* opening, std::uint32_t version) const;
};

// The entry with the time stamp of its registration, as the servers' cache
// exchanges it.
class CInterserverTournamentsCachePlayerInTournamentInfo : public CPlayerInTournamentInfo
{
public:
    // The entry, then, unless unchanged, registeredStamp.
    void write(CBinaryOutStream& out) const override;
    void read(CBinaryInStream& in) override;
    std::uint64_t serializedSize(std::uint32_t version) const override;
    qal::base::CStringUtf8 dump(std::uint32_t version) const override;
    qal::base::CStringUtf8 dumpCompact(std::uint32_t version) const override;

    bool operator==(const CInterserverTournamentsCachePlayerInTournamentInfo& other) const;
    bool operator!=(const CInterserverTournamentsCachePlayerInTournamentInfo& other) const
    {
        return !(*this == other);
    }

    // Date-time text.
    qal::base::CStringUtf8 registeredStamp;
};

} // namespace Vivor
