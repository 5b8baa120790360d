#pragma once

// A tournament as the lobby describes it: identity, type and state letters,
// dates, buy-in and fees, player counts, limits, bounty and re-entry settings,
// multi-phase and club settings, prize settings and an attribute bag. In list
// updates a record with updateKind 2 stands for an unchanged tournament and
// carries only its id.

#include "base/strings/StringUtf8.h"
#include "protocol/records/AttributesMixin.h"
#include "protocol/serialization/Serializable.h"

#include <cstdint>
#include <set>

namespace Vivor {

// The versions from which gated fields of the tournament record travel.
namespace tournamentversions {
constexpr std::uint32_t kPostAddonLvlTime = 192;
constexpr std::uint32_t kMultiPhase = 194;
constexpr std::uint32_t kPrizeTableName = 215;
constexpr std::uint32_t kAttributes = 217;
constexpr std::uint32_t kSeparateReEntryFees = 221;
constexpr std::uint32_t kNumReEntries = 224;
// The multi-phase block lost a word and gained its final tournament fields.
constexpr std::uint32_t kMultiPhaseFinal = 234;
constexpr std::uint32_t kHandForHandMode = 239;
constexpr std::uint32_t kTokenPrize = 242;
constexpr std::uint32_t kFlags2 = 245;
// playingTimeLimitInLevels takes the place of a zero word.
constexpr std::uint32_t kPlayingTimeLimitInLevels = 249;
constexpr std::uint32_t kRabbitHunting = 250;
constexpr std::uint32_t kSecondGrantTicketName = 253;
constexpr std::uint32_t kShadowCopyPrizePool = 264;
constexpr std::uint32_t kSecondPrizeFund = 266;
constexpr std::uint32_t kBountyPrizePool = 270;
constexpr std::uint32_t kUnregisterDisabledPeriod = 290;
// Registration and late registration times moved here from the extended part.
constexpr std::uint32_t kRegistrationTimes = 293;
constexpr std::uint32_t kNumPrizePlaces = 316;
constexpr std::uint32_t kMinPlayers = 318;
constexpr std::uint32_t kTicketDistribution = 319;
constexpr std::uint32_t kNumUniquePlayers = 325;
constexpr std::uint32_t kSuspend = 326;
constexpr std::uint32_t kCallBreak = 369;
constexpr std::uint32_t kBalanced = 387;
constexpr std::uint32_t kTemplateTournamentId = 404;
} // namespace tournamentversions

class CTournamentInfo : public ISerializable, public CAttributesMixin
{
public:
    // The updateKind of a record that stands for an unchanged tournament.
    static constexpr std::int32_t kUnchanged = 2;

    // flags bits with a meaning of their own to the client.
    static constexpr std::uint32_t kFlagSatellite = 0x40;
    static constexpr std::uint32_t kFlagSpecialPrize = 0x100;
    static constexpr std::uint32_t kFlagLateRegistration = 0x200;
    static constexpr std::uint32_t kFlagSeparateReEntryBuyIn = 0x200000;
    static constexpr std::uint32_t kFlagShadowCopyPrizePool = 0x40000000;
    // flags2 bit: the bounty prize pool counts toward the guarantee.
    static constexpr std::uint32_t kFlag2BountyTowardGuarantee = 0x4;

    // The attribute that switches late registration on for sit-and-go tournaments.
    static constexpr const char* kUseLateRegisteringForSitAndGo = "UseLateRegisteringForSitAndGo";

    CTournamentInfo();
    CTournamentInfo(const CTournamentInfo&) = default;
    CTournamentInfo& operator=(const CTournamentInfo&) = default;
    CTournamentInfo(CTournamentInfo&&) = default;
    CTournamentInfo& operator=(CTournamentInfo&&) = default;
    ~CTournamentInfo() override;

    // id and updateKind, then, unless the record is unchanged, every field for
    // the versions that carry it.
    void write(CBinaryOutStream& out) const override;
    // An unchanged record read keeps every field but id and updateKind.
    void read(CBinaryInStream& in) override;
    std::uint64_t serializedSize(std::uint32_t version) const override;
    // "CTournamentInfo( ", the compact text, " )".
    qal::base::CStringUtf8 dump(std::uint32_t version) const override;
    // One line of label=value pairs; "id=<id> [UNCHANGED]" for an unchanged record.
    virtual qal::base::CStringUtf8 dumpCompact() const;

    bool isUnchanged() const noexcept { return updateKind == kUnchanged; }

    // The attribute bags and every field except updateKind.
    bool operator==(const CTournamentInfo& other) const;
    bool operator!=(const CTournamentInfo& other) const { return !(*this == other); }

    // Registration, late registration, prize entrants and fees; defined with
    // the tournament rules (protocol/tournaments/TournamentRules.cpp).
    bool isSitAndGoLateRegistering() const;
    bool isLateRegistrationOn() const;
    bool isRegistrationOpen() const;
    // The number of entrants the prize table is chosen by.
    std::uint32_t entrantsForPrizes() const;
    // The pool from the buy-ins, raised to the guarantee.
    long long buyInPrizePool() const;
    long long applyGuarantee(long long amount) const;
    long long buyInFor(bool reEntry) const;
    long long entryFeeFor(bool reEntry) const;
    // The entry fee split by entryFeeSharePercent: the share and the rest.
    long long entryFeeShareFor(bool reEntry) const;
    long long entryFeeRestFor(bool reEntry) const;

    // Unregistration timing on a tournament's values against the current time.
    // Seconds until unregistration unlocks; 2147483647 when the state is not
    // open for registration.
    static std::int32_t unregisterLockSeconds(std::int32_t type, std::int32_t state,
                                              const qal::base::CStringUtf8& start, std::uint32_t period,
                                              std::uint32_t sitAndGoPeriod,
                                              const qal::base::CStringUtf8& entryDate);
    static bool isUnregisterLocked(std::int32_t type, std::int32_t state, const qal::base::CStringUtf8& start,
                                   std::uint32_t period, std::uint32_t sitAndGoPeriod,
                                   const qal::base::CStringUtf8& entryDate);
    static bool isUnregisterClosed(std::int32_t type, std::int32_t state, const qal::base::CStringUtf8& start,
                                   std::uint32_t period);

    std::uint32_t id = 0;
    std::int32_t updateKind = 1;
    qal::base::CStringUtf8 name;
    std::int32_t TT = 'S';
    std::int32_t state = 'A';
    // Date-time texts.
    qal::base::CStringUtf8 start;
    qal::base::CStringUtf8 regDate;
    // Seconds; late registration ends seatTime + lateRegistrationTimeLimit after start.
    std::uint32_t seatTime = 90;
    std::uint32_t lateRegistrationTimeLimit = 0;
    std::uint32_t rebuyTimeLimit = 0;
    long long buyIn = 0;
    long long entryFee = -1;
    std::int32_t extraCode = 'P';
    std::uint32_t numEntries = 0;
    std::uint32_t numReEntries = 0;
    std::uint32_t numPlayersLeft = 0;
    std::int32_t GT = 'H';
    std::int32_t MT = 'P';
    std::int32_t PT = 'F';
    // Game speed value; travels as one byte.
    std::uint32_t speed = 5;
    std::uint32_t minPlrs = 2;
    std::uint32_t maxPl = 0;
    long long guaranteedPrize = 0;
    std::uint32_t flags = 0;
    std::uint32_t flags2 = 0;
    std::uint32_t tblSize = 6;
    std::uint32_t numPlayersWithTickets = 0;
    std::uint32_t numPlayersNotParticipated = 0;
    std::uint32_t numPlayersKicked = 0;
    std::int32_t prizeDistribution = 'T';
    std::uint32_t entryFeeSharePercent = 0;
    std::int32_t entryMethod = 'M';
    bool playerRegistered = false;
    bool playerReEntryPossible = false;
    qal::base::CStringUtf8 grantTicketTName;
    qal::base::CStringUtf8 p2grantTicketTName;
    qal::base::CStringUtf8 colorMark;
    std::uint32_t grantTicketTId = 0;
    // Seconds.
    std::uint32_t lvlTime = 300;
    std::uint32_t postAddonLvlTime = 0;
    qal::base::CStringUtf8 style;
    bool bnty_useKnockout = false;
    long long bnty_knockoutValue = 0;
    bool bnty_useProgressiveKnockout = false;
    double bnty_progressiveKnockoutPart = 0.0;
    bool bnty_useBounty = false;
    long long bnty_bountyValue = 0;
    bool bnty_useBountyPro = false;
    long long bnty_bountyProValue = 0;
    std::int32_t bnty_MoneyType = 'P';
    long long bountyPrizePool = 0;
    std::uint32_t maxEntries = 1;
    std::uint32_t entryUnionNumPlayers = 18;
    std::uint32_t fastFoldOccupancy = 10;
    std::uint32_t fastFoldMinPlayers = 2;
    std::uint32_t fastFoldFinalStageNumPlayers = 18;
    std::uint32_t reEntryTimeLimit = 0;
    bool useSeparateBuyInForReEntry = false;
    long long reEntryBuyIn = 0;
    bool useSeparateEntryFeeForReEntry = false;
    long long reEntryEntryFee = 0;
    std::uint32_t gameServerId = 0;
    std::set<std::uint32_t> groupActivities;
    qal::base::CStringUtf8 mixedGameTypeName;
    char ipRestrictionMode = '_';
    char gpsRestrictionMode = '_';
    char chineseContinuousPlay = '_';
    char handForHandMode = '_';
    bool needClubOwnerConfirm = false;
    // 0: not a club tournament.
    std::uint32_t club = 0;
    long long clubBuyinCommission = 0;
    std::uint32_t playingTimeLimitInLevels = 0;
    std::int32_t gameAnteType = '_';
    std::uint32_t mphTemplateTournamentId = 0;
    std::uint32_t mphPeriodBetweenSubphases = 0;
    std::uint32_t mphPhaseNumber = 0;
    std::uint32_t mphSubphaseNumber = 0;
    std::uint32_t mphNumSubphases = 0;
    std::uint32_t mphFinalTournamentId = 0;
    qal::base::CStringUtf8 mphSubphasesFinalDate;
    qal::base::CStringUtf8 prizeTableName = "Default";
    std::int32_t tokenPrizeMoneyType = '_';
    long long tokenPrizeAmount = 0;
    long long tokenPrizeTicketPrice = 0;
    std::int32_t ticketDistribution = ' ';
    long long ticketPrice = 0;
    bool rabbitHuntingAllowed = false;
    long long rabbitHuntingPrice = 0;
    std::int32_t prize2MoneyType = 'P';
    long long prize2 = 0;
    // Seconds before start during which unregistration is locked.
    std::uint32_t unregisterDisabledPeriod = 0;
    std::uint32_t remainingPlayersToSuspend = 0;
    std::uint32_t numLevelsToSuspend = 0;
    qal::base::CStringUtf8 resumeDate;
    std::uint32_t callBreakNumRounds = 0;
    double callBreakSecondWinnerPrizePart = 0.0;
    std::uint32_t balanced = 0;
    long long shadowCopyPrizePool = 0;
    std::uint32_t numPrizePlaces = 0;
    std::uint32_t numUniquePlayers = 0;
    std::uint32_t templateTournamentId = 0;

protected:
    // The attribute "UseLateRegisteringForSitAndGo" reads 1.
    bool usesSitAndGoLateRegistering() const;
    // The entrant count the buy-in pool is built from.
    std::uint32_t buyInEntrants() const;
};

} // namespace Vivor
