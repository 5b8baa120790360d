#pragma once

// The fixed part of a table: game, stakes, seats, rules, limits and club
// binding. It changes rarely and is a complete record on the wire by itself.

#include "base/strings/StringUtf8.h"
#include "protocol/records/TableInfoBase.h"

#include <cstdint>

namespace Vivor {

// The versions from which gated fields of the fixed part travel.
namespace tableversions {
constexpr std::uint32_t kVpip = 186;
constexpr std::uint32_t kWatchersWriteToChat = 204;
constexpr std::uint32_t kNumOfTables = 206;
constexpr std::uint32_t kCallTime = 258;
constexpr std::uint32_t kFreezeCallTimeThreshold = 259;
constexpr std::uint32_t kCallBreakNumRounds = 262;
constexpr std::uint32_t kFixedRakePerHandValue = 273;
constexpr std::uint32_t kCallBreakSecondWinnerPrizePart = 281;
constexpr std::uint32_t kUseFixedRakePerHand = 282;
constexpr std::uint32_t kMaxBetThreshold = 329;
constexpr std::uint32_t kBig2Score = 341;
constexpr std::uint32_t kInsuranceType = 354;
constexpr std::uint32_t kBombPot = 390;
} // namespace tableversions

class CTableInfoPermanent : public virtual CTableInfoBase, public CTableFlagsMixin
{
public:
    CTableInfoPermanent();

    // tableId, then the fields in wire order, each gated field only from its
    // version on. The flag word carries the insurance bit when insuranceType
    // is 1; reading clears that bit and takes insuranceType from it where the
    // peer does not send the field.
    void write(CBinaryOutStream& out) const override;
    void read(CBinaryInStream& in) override;
    std::uint64_t serializedSize(std::uint32_t version) const override;
    // "Table[" id "]" and the body text, down to the flag piece " [...]".
    qal::base::CStringUtf8 dump(std::uint32_t version) const override;

    // Bit 10 set and a positive fixedRakePerHandValue, and useFixedRakePerHand
    // 'E', or '_' with the argument true.
    bool isFixedRakePerHandActive(bool activeWhenUnset) const;
    // A mixed game name makes the table a mixed game ('#') with a fixed pot
    // ('F'), unless its game type is the custom one ('"').
    void normalizeMixedGameType();
    // Whether a required table tag differs from the player's (trimmed, ASCII
    // case aside).
    bool isPlayerTagMismatch(const qal::base::CStringUtf8& playerTag) const;

    // tableId, the flag word and every field.
    bool operator==(const CTableInfoPermanent& other) const;
    bool operator!=(const CTableInfoPermanent& other) const { return !(*this == other); }

    std::uint32_t tour = 0;
    std::int32_t GT = 'H';
    qal::base::CStringUtf8 name = "Unnamed table";
    long long smallBlind = 1;
    long long bigBlind = 2;
    long long ante = 0;
    std::int32_t PType = 'F';
    std::int32_t MT = 'P';
    std::uint32_t speed = 5;
    std::uint64_t seats = 6;
    qal::base::CStringUtf8 tag;
    bool requirePlayerTag = false;
    std::uint32_t templateTableId = 0;
    std::uint32_t numRestraddleAllowed = 0;
    std::uint32_t creatorId = 0;
    qal::base::CStringUtf8 rakeTN;
    std::uint64_t decks = 1;
    std::uint64_t ffMaxEntries = 4;
    std::uint64_t ffOccupancy = 50;
    std::uint64_t ffMinPlayers = 2;
    bool useGroupActivityFilter = false;
    qal::base::CStringUtf8 style;
    bool isClubTable = false;
    bool needClubOwnerConfirm = false;
    std::uint32_t club = 0;
    // Seconds.
    std::uint64_t playTimeLimit = 0;
    long long minBuyinAmount = 0;
    long long maxBuyinAmount = 0;
    qal::base::CStringUtf8 mixedGameTypeName;
    qal::base::CStringUtf8 cashTableName;
    char ipRestrictionMode = '_';
    char gpsRestrictionMode = '_';
    char chineseContinuousPlay = '_';
    char watchersWriteToChatMode = '_';
    bool useFixedRake = false;
    double fixedRakePart = 0.0;
    long long fixedRakeCap = 0;
    char useFixedRakePerHand = '_';
    long long fixedRakePerHandValue = 0;
    // Date-time text.
    qal::base::CStringUtf8 expectingStopStamp;
    bool isAutoResumedByNumPlayers = false;
    std::uint32_t autoResumedNumPlayers = 0;
    char runItTwiceMode = '_';
    std::int32_t balancedMode = '_';
    std::uint64_t rummyCardsOnHand = 13;
    std::uint64_t rummyNumDeals = 1;
    std::int32_t rummyPoolType = 0;
    long long rabbitHuntingPrice = 0;
    char tbtRakeSchema = '_';
    std::int32_t gameAnteType = '_';
    std::int32_t betDealJackpotType = '_';
    std::uint32_t jackpotBankId = 0;
    double vpipMinValue = 0.0;
    std::uint64_t vpipMinHands = 0;
    std::uint64_t numOfTables = 1;
    std::uint64_t callTimeSec = 0;
    std::uint64_t freezeCallTimeSec = 0;
    std::uint64_t freezeCallTimeThresholdSec = 0;
    std::uint32_t callBreakNumRounds = 0;
    double callBreakSecondWinnerPrizePart = 0.0;
    long long maxBetThreshold = 0;
    std::uint32_t big2ScoreType = 0;
    std::uint32_t big2MaxScorePoints = 0;
    std::uint32_t insuranceType = 0;
    std::uint32_t bombPotMode = 0;
    std::uint32_t bombPotHands1 = 0;
    std::uint32_t bombPotHands2 = 0;
    long long bombPotAnte1 = 0;
    long long bombPotAnte2 = 0;
    std::uint32_t bombPotPlrs = 0;
};

} // namespace Vivor
