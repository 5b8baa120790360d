#pragma once

// The tournament record with what a tournament lobby needs on top: levels and
// the level rule, play and break times, start funds, the second prize, rebuy
// and add-on terms, prize progress, stack statistics and the logged-in
// player's standing.

#include "base/strings/StringUtf8.h"
#include "protocol/records/TournamentInfo.h"

#include <cstdint>

namespace Vivor {

// The versions from which gated fields of the extended part travel (fields
// of the base part that older peers expect here travel below the base part's
// own versions, see tournamentversions).
namespace tournamentexversions {
constexpr std::uint32_t kStackStatistics = 223;
constexpr std::uint32_t kSecondPrizeTokenPoolStep = 237;
constexpr std::uint32_t kSngCancelDate = 244;
constexpr std::uint32_t kSecondPrizeGrantTicket = 252;
constexpr std::uint32_t kSecondPrizeGrantTicketPrice = 298;
constexpr std::uint32_t kPrizeProgress = 377;
constexpr std::uint32_t kIsTerminating = 402;
} // namespace tournamentexversions

// The geometric level rule: both 0 means the named level table is used.
struct CLevelChange
{
    long long amount = 0;
    std::uint32_t multiplier = 0;

    bool isGeometric() const noexcept { return amount != 0 || multiplier != 0; }
    bool operator==(const CLevelChange& other) const noexcept
    {
        return amount == other.amount && multiplier == other.multiplier;
    }
    bool operator!=(const CLevelChange& other) const noexcept { return !(*this == other); }
};

class CTournamentInfoEx : public CTournamentInfo
{
public:
    CTournamentInfoEx();
    // The plain record as the base part, with the extended defaults (updateKind
    // 1 and bountyPrizePool 0 included).
    explicit CTournamentInfoEx(const CTournamentInfo& info);

    // The base part's wire form, then, unless the record is unchanged, the
    // extended fields.
    void write(CBinaryOutStream& out) const override;
    void read(CBinaryInStream& in) override;
    std::uint64_t serializedSize(std::uint32_t version) const override;
    // "CTournamentInfoEx( ", the compact text, " )".
    qal::base::CStringUtf8 dump(std::uint32_t version) const override;
    qal::base::CStringUtf8 dumpCompact() const override;

    // The base equality, then every extended field but ticketLeftoverSuppressed.
    bool operator==(const CTournamentInfoEx& other) const;
    bool operator!=(const CTournamentInfoEx& other) const { return !(*this == other); }

    // Prize pool, chips and rebuy/add-on rules; defined with the tournament
    // rules (protocol/tournaments/TournamentExRules.cpp).
    long long prizePool() const;
    // The virtual pool when asked for or set, else 0 with an extra buy-in, else prizePool.
    long long distributedPrizePool(bool useVirtual) const;
    bool isPrizePoolOverGuarantee() const;
    bool hasSngCancelDate() const;
    long long chipsInPlay() const;
    long long knockoutPrizePool() const;
    // The cost of that many chips at the rebuy or add-on rate; 0 when the
    // rate's chip amount is 0.
    long long rebuyCostForChips(long long chips) const;
    long long addonCostForChips(long long chips) const;
    // Kinds: '2' double rebuy, 'R' rebuy, 'A' add-on; any other kind gives 0.
    long long chipsCostFor(char kind) const;
    long long chipsFor(char kind) const;
    long long feeFor(char kind) const;

    std::uint32_t lvl = 0;
    qal::base::CStringUtf8 le;
    std::uint32_t playTime = 1800;
    std::uint32_t brTime = 240;
    std::uint32_t regPeriod = 0;
    long long startFunds = 100000;
    // Date-time text; the zero date means none.
    qal::base::CStringUtf8 sngCancelDate;
    std::uint32_t extraValue1 = 0;
    // A fixed count or a percentage of the entries, by ticketDistribution.
    std::uint32_t ticketPlacesValue = 1;
    std::uint32_t extraValue2 = 0;
    std::uint32_t extraVarValue = 0;
    std::uint32_t prize2Param = 0;
    std::uint32_t prize2TokenPoolStep = 0;
    std::uint32_t prize2GrantTicketPlaces = 0;
    std::uint32_t p2grantTicketTId = 0;
    long long prize2GrantTicketPrice = 0;
    std::int32_t prize2Distribution = 'S';
    qal::base::CStringUtf8 extraText;
    qal::base::CStringUtf8 tag;
    bool requirePlayerTag = false;
    CLevelChange levelChange;
    std::uint32_t numRebuyAllowed = 0;
    long long rebuyHiChipsAmountThreshold = 0;
    long long rebuyChipsAmount = 0;
    long long rebuyChipsCost = 0;
    std::uint32_t addonTimeLimit = 0;
    long long addonChipsAmount = 0;
    long long addonChipsCost = 0;
    bool finishLRAfterFPLT = true;
    bool finishLRAfterBubble = false;
    qal::base::CStringUtf8 levelTableName = "Default";
    qal::base::CStringUtf8 specialPrizeDescription;
    std::int32_t sharedPrizeType = '_';
    std::int32_t playingTimeoutPrizeType = '_';
    std::uint32_t ownerId = 0;
    std::uint32_t ownerGuaranteedPrizeTransactionId = 0;
    std::uint32_t ownerPrize2TransactionId = 0;
    qal::base::CStringUtf8 lstBegDate;
    std::int32_t lstEndDuration = 0;
    std::int32_t lstCancelDuration = 0;
    long long spinTotalPrizeAmount = 0;
    std::int32_t spinSelectedPrizeItemIndex = -1;
    long long rebuyFee = 0;
    long long addonFee = 0;
    std::uint64_t rummyCardsOnHand = 13;
    std::uint64_t rummyNumDeals = 1;
    std::uint64_t numDecks = 1;
    std::uint32_t shootoutRoundNumber = 0;
    // In memory only: when set, the cash left after the tickets is 0.
    bool ticketLeftoverSuppressed = false;
    bool isTerminating = false;
    long long minCash = 0;
    long long maxCash = 0;
    long long avgCash = 0;
    std::uint32_t numberOfRebuyMade = 0;
    std::uint32_t numberOfAddonMade = 0;
    std::uint32_t numTables = 0;
    long long prizePaidAmount = 0;
    long long prize2PaidAmount = 0;
    long long nextPlacePrize = 0;
    long long nextPlacePrize2 = 0;
    long long nextPrizeStep = 0;
    long long nextPrize2Step = 0;
    std::int32_t placeForNextPrizeStep = -1;
    std::int32_t placeForNextPrize2Step = -1;
    std::int32_t playerPlace = -1;
    std::int32_t playerPlace2 = -1;
    std::int32_t playerExpectedPlace = -1;
    std::uint32_t playerEntryCnt = 0;
    long long extraBuyIn = 0;
    long long virtualPrizePool = 0;

private:
    void applyExtendedDefaults();
};

// The extended record with a text kept in memory only.
class CPersistentLikeTournamentInfoEx : public CTournamentInfoEx
{
public:
    bool operator==(const CPersistentLikeTournamentInfoEx& other) const;
    bool operator!=(const CPersistentLikeTournamentInfoEx& other) const { return !(*this == other); }

    qal::base::CStringUtf8 persistentText;
};

// The extended record as the servers' tournaments cache exchanges it: four
// texts follow the extended part.
class CInterserverTournamentsCacheTournamentInfoEx : public CTournamentInfoEx
{
public:
    void write(CBinaryOutStream& out) const override;
    void read(CBinaryInStream& in) override;
    std::uint64_t serializedSize(std::uint32_t version) const override;
    qal::base::CStringUtf8 dump(std::uint32_t version) const override;
    qal::base::CStringUtf8 dumpCompact() const override;

    bool operator==(const CInterserverTournamentsCacheTournamentInfoEx& other) const;
    bool operator!=(const CInterserverTournamentsCacheTournamentInfoEx& other) const { return !(*this == other); }

    qal::base::CStringUtf8 originalStartDate;
    qal::base::CStringUtf8 originalCreatedStamp;
    qal::base::CStringUtf8 originalStartedStamp;
    qal::base::CStringUtf8 originalEndedStamp;
};

} // namespace Vivor
