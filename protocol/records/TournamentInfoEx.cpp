#include "protocol/records/TournamentInfoEx.h"

#include "protocol/records/FieldDumper.h"
#include "protocol/records/RecordText.h"

namespace Vivor {

using qal::base::CStringUtf8;
namespace v = tournamentversions;
namespace ve = tournamentexversions;

namespace {

using namespace fields;

// The base record's own text, without its frame.
void appendTournament(CRecordText& text, const CTournamentInfo& r)
{
    text.raw(r.CTournamentInfo::dumpCompact());
}

void appendExtended(CRecordText& text, const CTournamentInfoEx& r)
{
    text.raw(r.CTournamentInfoEx::dumpCompact());
}

// The tournament record, then unless it is unchanged the extended fields in
// wire order. Fields of the base part travel here again for peers below the
// version from which the base part carries them; the log text shows them with
// the base part.
constexpr auto kFields = [](auto& r, auto& t) {
    t.field("tournament", r, wire::baseRecord<CTournamentInfo>, dumpedRaw(appendTournament));
    if (r.isUnchanged())
        return;
    const auto older = [](std::uint32_t version) { return before(version).keep(); };
    t.u32AsU8("lvl", r.lvl);
    t.text("le", r.le);
    t.u32("seatTime", r.seatTime, older(v::kRegistrationTimes), notDumped);
    t.u32("playTime", r.playTime);
    t.u32("brTime", r.brTime);
    t.u32("regPeriod", r.regPeriod);
    t.u32("minPlrs", r.minPlrs, older(v::kMinPlayers), notDumped);
    t.money("startFunds", r.startFunds);
    t.text("regDate", r.regDate, older(v::kRegistrationTimes), notDumped);
    t.text("sngCancelDate", r.sngCancelDate, since(ve::kSngCancelDate));
    t.u32("extraValue1", r.extraValue1, notDumped);
    t.u32AsU16("ticketPlacesValue", r.ticketPlacesValue, notDumped);
    t.u32("extraValue2", r.extraValue2, notDumped);
    t.varU32("extraVarValue", r.extraVarValue, notDumped);
    t.charCode("prize2MoneyType", r.prize2MoneyType, older(v::kSecondPrizeFund), notDumped);
    t.money("prize2", r.prize2, older(v::kSecondPrizeFund), notDumped);
    t.u32("prize2Param", r.prize2Param, notDumped);
    t.u32("prize2TokenPoolStep", r.prize2TokenPoolStep, since(ve::kSecondPrizeTokenPoolStep), notDumped);
    t.u32("prize2GrantTicketPlaces", r.prize2GrantTicketPlaces, since(ve::kSecondPrizeGrantTicket), notDumped);
    t.u32("p2grantTicketTId", r.p2grantTicketTId, since(ve::kSecondPrizeGrantTicket), notDumped);
    t.money("prize2GrantTicketPrice", r.prize2GrantTicketPrice, since(ve::kSecondPrizeGrantTicketPrice));
    t.text("extraText", r.extraText, notDumped);
    t.charCode("prize2Distribution", r.prize2Distribution, notDumped);
    t.flag("requirePlayerTag", r.requirePlayerTag);
    t.text("tag", r.tag);
    t.money("levelChangeAmount", r.levelChange.amount, notDumped);
    t.u32("levelChangeMultiplier", r.levelChange.multiplier, notDumped);
    // The kind of level rule: 'C' geometric, 'T' the level table.
    t.shown("levelChange", [&r] { return r.levelChange.isGeometric() ? std::int32_t('C') : std::int32_t('T'); });
    t.u32("numRebuyAllowed", r.numRebuyAllowed);
    t.u32("rebuyTimeLimit", r.rebuyTimeLimit, older(v::kRegistrationTimes), notDumped);
    t.money("rebuyHiChipsAmountThreshold", r.rebuyHiChipsAmountThreshold);
    t.money("rebuyChipsAmount", r.rebuyChipsAmount);
    t.money("rebuyChipsCost", r.rebuyChipsCost);
    t.u32("addonTimeLimit", r.addonTimeLimit);
    t.money("addonChipsAmount", r.addonChipsAmount);
    t.money("addonChipsCost", r.addonChipsCost);
    t.money("extraBuyIn", r.extraBuyIn);
    t.money("virtualPrizePool", r.virtualPrizePool);
    t.u32("numberOfRebuyMade", r.numberOfRebuyMade);
    t.u32("numberOfAddonMade", r.numberOfAddonMade);
    t.u32("lateRegistrationTimeLimit", r.lateRegistrationTimeLimit, older(v::kRegistrationTimes), notDumped);
    t.charCode("ticketDistribution", r.ticketDistribution, older(v::kTicketDistribution), notDumped);
    t.money("ticketPrice", r.ticketPrice, older(v::kTicketDistribution), notDumped);
    t.text("prizeTableName", r.prizeTableName, older(v::kPrizeTableName), notDumped);
    t.text("specialPrizeDescription", r.specialPrizeDescription);
    t.charCode("sharedPrizeType", r.sharedPrizeType, asChar);
    t.charCode("playingTimeoutPrizeType", r.playingTimeoutPrizeType, asChar);
    t.u32("ownerId", r.ownerId);
    t.u32("ownerGuaranteedPrizeTransactionId", r.ownerGuaranteedPrizeTransactionId);
    t.u32("ownerPrize2TransactionId", r.ownerPrize2TransactionId);
    t.flag("finishLRAfterFPLT", r.finishLRAfterFPLT);
    t.flag("finishLRAfterBubble", r.finishLRAfterBubble);
    t.u32("templateTournamentId", r.templateTournamentId, older(v::kTemplateTournamentId), notDumped);
    t.text("lstBegDate", r.lstBegDate);
    t.i32("lstEndDuration", r.lstEndDuration);
    t.i32("lstCancelDuration", r.lstCancelDuration);
    t.money("shadowCopyPrizePool", r.shadowCopyPrizePool, older(v::kShadowCopyPrizePool), notDumped);
    t.money("spinTotalPrizeAmount", r.spinTotalPrizeAmount);
    t.i32("spinSelectedPrizeItemIndex", r.spinSelectedPrizeItemIndex);
    t.money("rebuyFee", r.rebuyFee);
    t.money("addonFee", r.addonFee);
    t.text("levelTableName", r.levelTableName);
    t.money("bountyPrizePool", r.bountyPrizePool, older(v::kBountyPrizePool));
    t.u64AsU32("rummyCardsOnHand", r.rummyCardsOnHand);
    t.u64AsU32("rummyNumDeals", r.rummyNumDeals);
    t.u64AsU32("numDecks", r.numDecks);
    t.varU32("shootoutRoundNumber", r.shootoutRoundNumber);
    t.money("minCash", r.minCash, since(ve::kStackStatistics));
    t.money("maxCash", r.maxCash, since(ve::kStackStatistics));
    t.money("avgCash", r.avgCash, since(ve::kStackStatistics));
    t.varU32("numTables", r.numTables, since(ve::kStackStatistics));
    t.varI32("playerPlace", r.playerPlace, since(ve::kStackStatistics, -1));
    t.varI32("playerPlace2", r.playerPlace2, since(ve::kStackStatistics, -1), label("/"));
    t.varI32("playerExpectedPlace", r.playerExpectedPlace, since(ve::kStackStatistics, -1));
    t.varU32("playerEntryCnt", r.playerEntryCnt, since(ve::kStackStatistics));
    t.money("prizePaidAmount", r.prizePaidAmount, since(ve::kPrizeProgress));
    t.money("prize2PaidAmount", r.prize2PaidAmount, since(ve::kPrizeProgress));
    t.money("nextPlacePrize", r.nextPlacePrize, since(ve::kPrizeProgress));
    t.money("nextPlacePrize2", r.nextPlacePrize2, since(ve::kPrizeProgress));
    t.money("nextPrizeStep", r.nextPrizeStep, since(ve::kPrizeProgress));
    t.money("nextPrize2Step", r.nextPrize2Step, since(ve::kPrizeProgress));
    t.varI32("placeForNextPrizeStep", r.placeForNextPrizeStep, since(ve::kPrizeProgress, -1));
    t.varI32("placeForNextPrize2Step", r.placeForNextPrize2Step, since(ve::kPrizeProgress, -1));
    t.flag("isTerminating", r.isTerminating, since(ve::kIsTerminating));
};

// The extended record, then unless it is unchanged the texts the servers'
// cache adds.
constexpr auto kCacheFields = [](auto& r, auto& t) {
    t.field("extended", r, wire::baseRecord<CTournamentInfoEx>, dumpedRaw(appendExtended));
    if (r.isUnchanged())
        return;
    t.text("originalStartDate", r.originalStartDate);
    t.text("originalCreatedStamp", r.originalCreatedStamp);
    t.text("originalStartedStamp", r.originalStartedStamp);
    t.text("originalEndedStamp", r.originalEndedStamp);
};

// The log text after the base part's: the times and the rebuy and add-on
// terms first, the stack and prize figures last.
constexpr const char* kDumpOrder[] = {
    "tournament",
    "lvl",
    "le",
    "playTime",
    "brTime",
    "regPeriod",
    "startFunds",
    "sngCancelDate",
    "lstBegDate",
    "lstEndDuration",
    "lstCancelDuration",
    "tag",
    "requirePlayerTag",
    "levelChange",
    "numRebuyAllowed",
    "rebuyHiChipsAmountThreshold",
    "rebuyChipsAmount",
    "rebuyChipsCost",
    "addonTimeLimit",
    "addonChipsAmount",
    "addonChipsCost",
    "extraBuyIn",
    "virtualPrizePool",
    "numberOfRebuyMade",
    "numberOfAddonMade",
    "levelTableName",
    "specialPrizeDescription",
    "sharedPrizeType",
    "playingTimeoutPrizeType",
    "ownerId",
    "ownerGuaranteedPrizeTransactionId",
    "ownerPrize2TransactionId",
    "finishLRAfterFPLT",
    "finishLRAfterBubble",
    "spinTotalPrizeAmount",
    "spinSelectedPrizeItemIndex",
    "rebuyFee",
    "addonFee",
    "bountyPrizePool",
    "numDecks",
    "rummyCardsOnHand",
    "rummyNumDeals",
    "shootoutRoundNumber",
    "minCash",
    "maxCash",
    "avgCash",
    "numTables",
    "prizePaidAmount",
    "prize2PaidAmount",
    "nextPlacePrize",
    "nextPlacePrize2",
    "nextPrizeStep",
    "nextPrize2Step",
    "placeForNextPrizeStep",
    "placeForNextPrize2Step",
    "playerPlace",
    "playerPlace2",
    "playerExpectedPlace",
    "playerEntryCnt",
    "prize2GrantTicketPrice",
};

// Every field whatever the version.
constexpr wire::SDumpStyle kCompactDump =
    wire::SDumpStyle().unframed().separatedBy(" ").showingAbsentFields().ordered(kDumpOrder);

constexpr wire::SDumpStyle kCacheCompactDump = wire::SDumpStyle().unframed().separatedBy(" ").assignedBy(" =");

} // namespace

CTournamentInfoEx::CTournamentInfoEx() = default;

CTournamentInfoEx::CTournamentInfoEx(const CTournamentInfo& info) : CTournamentInfo(info)
{
    applyExtendedDefaults();
}

void CTournamentInfoEx::applyExtendedDefaults()
{
    updateKind = 1;
    bountyPrizePool = 0;
}

void CTournamentInfoEx::write(CBinaryOutStream& out) const
{
    wire::writeFields(*this, out, kFields);
}

void CTournamentInfoEx::read(CBinaryInStream& in)
{
    wire::readFields(*this, in, kFields);
}

std::uint64_t CTournamentInfoEx::serializedSize(std::uint32_t version) const
{
    return wire::fieldsSize(*this, version, kFields);
}

CStringUtf8 CTournamentInfoEx::dump(std::uint32_t /*version*/) const
{
    return CRecordText("CTournamentInfoEx( ").raw(dumpCompact()).raw(" )").take();
}

CStringUtf8 CTournamentInfoEx::dumpCompact() const
{
    return wire::dumpFields(*this, kFullProtocolVersion, kCompactDump, kFields);
}

bool CTournamentInfoEx::operator==(const CTournamentInfoEx& o) const
{
    return CTournamentInfo::operator==(o) && lvl == o.lvl && le == o.le && playTime == o.playTime &&
        brTime == o.brTime && regPeriod == o.regPeriod && startFunds == o.startFunds &&
        sngCancelDate == o.sngCancelDate && extraValue1 == o.extraValue1 &&
        ticketPlacesValue == o.ticketPlacesValue && extraValue2 == o.extraValue2 &&
        extraVarValue == o.extraVarValue && prize2Param == o.prize2Param &&
        prize2TokenPoolStep == o.prize2TokenPoolStep && prize2GrantTicketPlaces == o.prize2GrantTicketPlaces &&
        p2grantTicketTId == o.p2grantTicketTId && prize2GrantTicketPrice == o.prize2GrantTicketPrice &&
        prize2Distribution == o.prize2Distribution && extraText == o.extraText && tag == o.tag &&
        requirePlayerTag == o.requirePlayerTag && levelChange == o.levelChange &&
        numRebuyAllowed == o.numRebuyAllowed && rebuyHiChipsAmountThreshold == o.rebuyHiChipsAmountThreshold &&
        rebuyChipsAmount == o.rebuyChipsAmount && rebuyChipsCost == o.rebuyChipsCost &&
        addonTimeLimit == o.addonTimeLimit && addonChipsAmount == o.addonChipsAmount &&
        addonChipsCost == o.addonChipsCost && finishLRAfterFPLT == o.finishLRAfterFPLT &&
        finishLRAfterBubble == o.finishLRAfterBubble && levelTableName == o.levelTableName &&
        specialPrizeDescription == o.specialPrizeDescription && sharedPrizeType == o.sharedPrizeType &&
        playingTimeoutPrizeType == o.playingTimeoutPrizeType && ownerId == o.ownerId &&
        ownerGuaranteedPrizeTransactionId == o.ownerGuaranteedPrizeTransactionId &&
        ownerPrize2TransactionId == o.ownerPrize2TransactionId && lstBegDate == o.lstBegDate &&
        lstEndDuration == o.lstEndDuration && lstCancelDuration == o.lstCancelDuration &&
        spinTotalPrizeAmount == o.spinTotalPrizeAmount && spinSelectedPrizeItemIndex == o.spinSelectedPrizeItemIndex &&
        rebuyFee == o.rebuyFee && addonFee == o.addonFee && rummyCardsOnHand == o.rummyCardsOnHand &&
        rummyNumDeals == o.rummyNumDeals && numDecks == o.numDecks && shootoutRoundNumber == o.shootoutRoundNumber &&
        isTerminating == o.isTerminating && minCash == o.minCash && maxCash == o.maxCash && avgCash == o.avgCash &&
        numberOfRebuyMade == o.numberOfRebuyMade && numberOfAddonMade == o.numberOfAddonMade &&
        numTables == o.numTables && prizePaidAmount == o.prizePaidAmount && prize2PaidAmount == o.prize2PaidAmount &&
        nextPlacePrize == o.nextPlacePrize && nextPlacePrize2 == o.nextPlacePrize2 &&
        nextPrizeStep == o.nextPrizeStep && nextPrize2Step == o.nextPrize2Step &&
        placeForNextPrizeStep == o.placeForNextPrizeStep && placeForNextPrize2Step == o.placeForNextPrize2Step &&
        playerPlace == o.playerPlace && playerPlace2 == o.playerPlace2 &&
        playerExpectedPlace == o.playerExpectedPlace && playerEntryCnt == o.playerEntryCnt &&
        extraBuyIn == o.extraBuyIn && virtualPrizePool == o.virtualPrizePool && bountyPrizePool == o.bountyPrizePool;
}

bool CPersistentLikeTournamentInfoEx::operator==(const CPersistentLikeTournamentInfoEx& other) const
{
    return CTournamentInfoEx::operator==(other) && persistentText == other.persistentText;
}

void CInterserverTournamentsCacheTournamentInfoEx::write(CBinaryOutStream& out) const
{
    wire::writeFields(*this, out, kCacheFields);
}

void CInterserverTournamentsCacheTournamentInfoEx::read(CBinaryInStream& in)
{
    wire::readFields(*this, in, kCacheFields);
}

std::uint64_t CInterserverTournamentsCacheTournamentInfoEx::serializedSize(std::uint32_t version) const
{
    return wire::fieldsSize(*this, version, kCacheFields);
}

CStringUtf8 CInterserverTournamentsCacheTournamentInfoEx::dump(std::uint32_t /*version*/) const
{
    return CRecordText("CInterserverTournamentsCacheTournamentInfoEx( ").raw(dumpCompact()).raw(" )").take();
}

CStringUtf8 CInterserverTournamentsCacheTournamentInfoEx::dumpCompact() const
{
    return wire::dumpFields(*this, kFullProtocolVersion, kCacheCompactDump, kCacheFields);
}

bool CInterserverTournamentsCacheTournamentInfoEx::operator==(
    const CInterserverTournamentsCacheTournamentInfoEx& other) const
{
    return CTournamentInfoEx::operator==(other) && originalStartDate == other.originalStartDate &&
        originalCreatedStamp == other.originalCreatedStamp && originalStartedStamp == other.originalStartedStamp &&
        originalEndedStamp == other.originalEndedStamp;
}

} // namespace Vivor
