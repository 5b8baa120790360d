#include "protocol/records/TournamentInfoEx.h"

#include "protocol/records/LegacyFieldTransfer.h"
#include "protocol/records/RecordText.h"

namespace Vivor {

using qal::base::CStringUtf8;
namespace v = tournamentversions;
namespace ve = tournamentexversions;

namespace {

// The extended fields, in wire order. Fields of the base part travel here for
// peers below the version from which the base part carries them.
template <typename TRecord, typename TTransfer>
void transferExtendedFields(TRecord& r, TTransfer& t)
{
    const std::uint32_t version = t.version();
    t.u32AsU8(r.lvl);
    t.text(r.le);
    if (version < v::kRegistrationTimes)
        t.u32(r.seatTime);
    t.u32(r.playTime);
    t.u32(r.brTime);
    t.u32(r.regPeriod);
    if (version < v::kMinPlayers)
        t.u32(r.minPlrs);
    t.money(r.startFunds);
    if (version < v::kRegistrationTimes)
        t.text(r.regDate);
    if (version >= ve::kSngCancelDate)
        t.text(r.sngCancelDate);
    else
        t.absent(r.sngCancelDate, CStringUtf8());
    t.u32(r.extraValue1);
    t.u32AsU16(r.ticketPlacesValue);
    t.u32(r.extraValue2);
    t.varU32(r.extraVarValue);
    if (version < v::kSecondPrizeFund) {
        t.charCode(r.prize2MoneyType);
        t.money(r.prize2);
    }
    t.u32(r.prize2Param);
    if (version >= ve::kSecondPrizeTokenPoolStep)
        t.u32(r.prize2TokenPoolStep);
    else
        t.absent(r.prize2TokenPoolStep, 0u);
    if (version >= ve::kSecondPrizeGrantTicket) {
        t.u32(r.prize2GrantTicketPlaces);
        t.u32(r.p2grantTicketTId);
    } else {
        t.absent(r.prize2GrantTicketPlaces, 0u);
        t.absent(r.p2grantTicketTId, 0u);
    }
    if (version >= ve::kSecondPrizeGrantTicketPrice)
        t.money(r.prize2GrantTicketPrice);
    else
        t.absent(r.prize2GrantTicketPrice, 0LL);
    t.text(r.extraText);
    t.charCode(r.prize2Distribution);
    t.flag(r.requirePlayerTag);
    t.text(r.tag);
    t.money(r.levelChange.amount);
    t.u32(r.levelChange.multiplier);
    t.u32(r.numRebuyAllowed);
    if (version < v::kRegistrationTimes)
        t.u32(r.rebuyTimeLimit);
    t.money(r.rebuyHiChipsAmountThreshold);
    t.money(r.rebuyChipsAmount);
    t.money(r.rebuyChipsCost);
    t.u32(r.addonTimeLimit);
    t.money(r.addonChipsAmount);
    t.money(r.addonChipsCost);
    t.money(r.extraBuyIn);
    t.money(r.virtualPrizePool);
    t.u32(r.numberOfRebuyMade);
    t.u32(r.numberOfAddonMade);
    if (version < v::kRegistrationTimes)
        t.u32(r.lateRegistrationTimeLimit);
    if (version < v::kTicketDistribution) {
        t.charCode(r.ticketDistribution);
        t.money(r.ticketPrice);
    }
    if (version < v::kPrizeTableName)
        t.text(r.prizeTableName);
    t.text(r.specialPrizeDescription);
    t.charCode(r.sharedPrizeType);
    t.charCode(r.playingTimeoutPrizeType);
    t.u32(r.ownerId);
    t.u32(r.ownerGuaranteedPrizeTransactionId);
    t.u32(r.ownerPrize2TransactionId);
    t.flag(r.finishLRAfterFPLT);
    t.flag(r.finishLRAfterBubble);
    if (version < v::kTemplateTournamentId)
        t.u32(r.templateTournamentId);
    t.text(r.lstBegDate);
    t.i32(r.lstEndDuration);
    t.i32(r.lstCancelDuration);
    if (version < v::kShadowCopyPrizePool)
        t.money(r.shadowCopyPrizePool);
    t.money(r.spinTotalPrizeAmount);
    t.i32(r.spinSelectedPrizeItemIndex);
    t.money(r.rebuyFee);
    t.money(r.addonFee);
    t.text(r.levelTableName);
    if (version < v::kBountyPrizePool)
        t.money(r.bountyPrizePool);
    t.u64AsU32(r.rummyCardsOnHand);
    t.u64AsU32(r.rummyNumDeals);
    t.u64AsU32(r.numDecks);
    t.varU32(r.shootoutRoundNumber);
    if (version >= ve::kStackStatistics) {
        t.money(r.minCash);
        t.money(r.maxCash);
        t.money(r.avgCash);
        t.varU32(r.numTables);
        t.varI32(r.playerPlace);
        t.varI32(r.playerPlace2);
        t.varI32(r.playerExpectedPlace);
        t.varU32(r.playerEntryCnt);
    } else {
        t.absent(r.minCash, 0LL);
        t.absent(r.maxCash, 0LL);
        t.absent(r.avgCash, 0LL);
        t.absent(r.numTables, 0u);
        t.absent(r.playerPlace, -1);
        t.absent(r.playerPlace2, -1);
        t.absent(r.playerExpectedPlace, -1);
        t.absent(r.playerEntryCnt, 0u);
    }
    if (version >= ve::kPrizeProgress) {
        t.money(r.prizePaidAmount);
        t.money(r.prize2PaidAmount);
        t.money(r.nextPlacePrize);
        t.money(r.nextPlacePrize2);
        t.money(r.nextPrizeStep);
        t.money(r.nextPrize2Step);
        t.varI32(r.placeForNextPrizeStep);
        t.varI32(r.placeForNextPrize2Step);
    } else {
        t.absent(r.prizePaidAmount, 0LL);
        t.absent(r.prize2PaidAmount, 0LL);
        t.absent(r.nextPlacePrize, 0LL);
        t.absent(r.nextPlacePrize2, 0LL);
        t.absent(r.nextPrizeStep, 0LL);
        t.absent(r.nextPrize2Step, 0LL);
        t.absent(r.placeForNextPrizeStep, -1);
        t.absent(r.placeForNextPrize2Step, -1);
    }
    if (version >= ve::kIsTerminating)
        t.flag(r.isTerminating);
    else
        t.absent(r.isTerminating, false);
}

// The texts the servers' cache adds after the extended part.
template <typename TRecord, typename TTransfer>
void transferCacheTexts(TRecord& r, TTransfer& t)
{
    t.text(r.originalStartDate);
    t.text(r.originalCreatedStamp);
    t.text(r.originalStartedStamp);
    t.text(r.originalEndedStamp);
}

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
    CTournamentInfo::write(out);
    if (isUnchanged())
        return;
    wire::CLegacyFieldWriter writer(out);
    transferExtendedFields(*this, writer);
}

void CTournamentInfoEx::read(CBinaryInStream& in)
{
    CTournamentInfo::read(in);
    if (isUnchanged())
        return;
    wire::CLegacyFieldReader reader(in);
    transferExtendedFields(*this, reader);
}

std::uint64_t CTournamentInfoEx::serializedSize(std::uint32_t version) const
{
    const std::uint64_t baseSize = CTournamentInfo::serializedSize(version);
    if (isUnchanged())
        return baseSize;
    wire::CLegacyFieldSizer sizer(version);
    transferExtendedFields(*this, sizer);
    return baseSize + sizer.size();
}

CStringUtf8 CTournamentInfoEx::dump(std::uint32_t /*version*/) const
{
    return CRecordText("CTournamentInfoEx( ").raw(dumpCompact()).raw(" )").take();
}

CStringUtf8 CTournamentInfoEx::dumpCompact() const
{
    CRecordText text;
    text.raw(CTournamentInfo::dumpCompact());
    if (isUnchanged())
        return text.take();
    text.number(" lvl=", lvl)
        .text(" le=", le)
        .number(" playTime=", playTime)
        .number(" brTime=", brTime)
        .number(" regPeriod=", regPeriod)
        .number(" startFunds=", startFunds)
        .text(" sngCancelDate=", sngCancelDate)
        .text(" lstBegDate=", lstBegDate)
        .number(" lstEndDuration=", lstEndDuration)
        .number(" lstCancelDuration=", lstCancelDuration)
        .text(" tag=", tag)
        .digit(" requirePlayerTag=", requirePlayerTag)
        // The kind of level rule: 'C' geometric, 'T' the level table.
        .number(" levelChange=", levelChange.isGeometric() ? std::int32_t('C') : std::int32_t('T'))
        .number(" numRebuyAllowed=", numRebuyAllowed)
        .number(" rebuyHiChipsAmountThreshold=", rebuyHiChipsAmountThreshold)
        .number(" rebuyChipsAmount=", rebuyChipsAmount)
        .number(" rebuyChipsCost=", rebuyChipsCost)
        .number(" addonTimeLimit=", addonTimeLimit)
        .number(" addonChipsAmount=", addonChipsAmount)
        .number(" addonChipsCost=", addonChipsCost)
        .number(" extraBuyIn=", extraBuyIn)
        .number(" virtualPrizePool=", virtualPrizePool)
        .number(" numberOfRebuyMade=", numberOfRebuyMade)
        .number(" numberOfAddonMade=", numberOfAddonMade)
        .text(" levelTableName=", levelTableName)
        .text(" specialPrizeDescription=", specialPrizeDescription)
        .charCode(" sharedPrizeType=", sharedPrizeType)
        .charCode(" playingTimeoutPrizeType=", playingTimeoutPrizeType)
        .number(" ownerId=", ownerId)
        .number(" ownerGuaranteedPrizeTransactionId=", ownerGuaranteedPrizeTransactionId)
        .number(" ownerPrize2TransactionId=", ownerPrize2TransactionId)
        .digit(" finishLRAfterFPLT=", finishLRAfterFPLT)
        .digit(" finishLRAfterBubble=", finishLRAfterBubble)
        .number(" spinTotalPrizeAmount=", spinTotalPrizeAmount)
        .number(" spinSelectedPrizeItemIndex=", spinSelectedPrizeItemIndex)
        .number(" rebuyFee=", rebuyFee)
        .number(" addonFee=", addonFee)
        .number(" bountyPrizePool=", bountyPrizePool)
        .number(" numDecks=", numDecks)
        .number(" rummyCardsOnHand=", rummyCardsOnHand)
        .number(" rummyNumDeals=", rummyNumDeals)
        .number(" shootoutRoundNumber=", shootoutRoundNumber)
        .number(" minCash=", minCash)
        .number(" maxCash=", maxCash)
        .number(" avgCash=", avgCash)
        .number(" numTables=", numTables)
        .number(" prizePaidAmount=", prizePaidAmount)
        .number(" prize2PaidAmount=", prize2PaidAmount)
        .number(" nextPlacePrize=", nextPlacePrize)
        .number(" nextPlacePrize2=", nextPlacePrize2)
        .number(" nextPrizeStep=", nextPrizeStep)
        .number(" nextPrize2Step=", nextPrize2Step)
        .number(" placeForNextPrizeStep=", placeForNextPrizeStep)
        .number(" placeForNextPrize2Step=", placeForNextPrize2Step)
        .number(" playerPlace=", playerPlace)
        .number("/", playerPlace2)
        .number(" playerExpectedPlace=", playerExpectedPlace)
        .number(" playerEntryCnt=", playerEntryCnt)
        .number(" prize2GrantTicketPrice=", prize2GrantTicketPrice)
        .digit(" isTerminating=", isTerminating);
    return text.take();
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
    CTournamentInfoEx::write(out);
    if (isUnchanged())
        return;
    wire::CLegacyFieldWriter writer(out);
    transferCacheTexts(*this, writer);
}

void CInterserverTournamentsCacheTournamentInfoEx::read(CBinaryInStream& in)
{
    CTournamentInfoEx::read(in);
    if (isUnchanged())
        return;
    wire::CLegacyFieldReader reader(in);
    transferCacheTexts(*this, reader);
}

std::uint64_t CInterserverTournamentsCacheTournamentInfoEx::serializedSize(std::uint32_t version) const
{
    const std::uint64_t extendedSize = CTournamentInfoEx::serializedSize(version);
    if (isUnchanged())
        return extendedSize;
    wire::CLegacyFieldSizer sizer(version);
    transferCacheTexts(*this, sizer);
    return extendedSize + sizer.size();
}

CStringUtf8 CInterserverTournamentsCacheTournamentInfoEx::dump(std::uint32_t /*version*/) const
{
    return CRecordText("CInterserverTournamentsCacheTournamentInfoEx( ").raw(dumpCompact()).raw(" )").take();
}

CStringUtf8 CInterserverTournamentsCacheTournamentInfoEx::dumpCompact() const
{
    CRecordText text;
    text.raw(CTournamentInfoEx::dumpCompact());
    if (isUnchanged())
        return text.take();
    return text.text(" originalStartDate =", originalStartDate)
        .text(" originalCreatedStamp =", originalCreatedStamp)
        .text(" originalStartedStamp =", originalStartedStamp)
        .text(" originalEndedStamp =", originalEndedStamp)
        .take();
}

bool CInterserverTournamentsCacheTournamentInfoEx::operator==(
    const CInterserverTournamentsCacheTournamentInfoEx& other) const
{
    return CTournamentInfoEx::operator==(other) && originalStartDate == other.originalStartDate &&
        originalCreatedStamp == other.originalCreatedStamp && originalStartedStamp == other.originalStartedStamp &&
        originalEndedStamp == other.originalEndedStamp;
}

} // namespace Vivor
