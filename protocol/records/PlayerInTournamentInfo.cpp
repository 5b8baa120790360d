#include "protocol/records/PlayerInTournamentInfo.h"

#include "protocol/money/FundsText.h"
#include "protocol/money/MoneyTypes.h"
#include "protocol/records/LegacyFieldTransfer.h"
#include "protocol/records/RecordText.h"
#include "protocol/records/Tag2Attribute.h"

namespace Vivor {

using qal::base::CStringUtf8;
namespace v = entrantversions;

namespace {

// The entry's identity, which an unchanged entry carries alone: 15 bytes.
template <typename TRecord, typename TTransfer>
void transferIdentity(TRecord& r, TTransfer& t)
{
    t.u32(r.id);
    t.u32(r.playerId);
    t.u32(r.tournamentId);
    t.u64AsU8(r.plEntryIdx);
    t.u64AsU8(r.entryCnt);
    t.charCode(r.updateKind);
}

// From nick to playerFamilyName, where the "tag2" text of older peers follows.
template <typename TRecord, typename TTransfer>
void transferEntryHead(TRecord& r, TTransfer& t)
{
    t.text(r.nick);
    t.varU32(r.level);
    t.charCode(r.outLevel);
    t.money(r.cash);
    t.i32AsI16(r.place);
    t.i32AsI16(r.placeTo);
    t.flag(r.participated);
    t.u32(r.playerRate);
    t.u32(r.tableId);
    t.money(r.mainPrizeAmount);
    t.money(r.secondPrizeAmount);
    t.money(r.extraBuyIn);
    t.money(r.rebuyFee);
    t.money(r.addonFee);
    t.u32(r.numberRebuy);
    t.u32(r.numberAddon);
    t.i32AsI16(r.expectedPlace);
    t.i32AsI16(r.expectedPlaceTo);
    t.flag(r.withTicket);
    t.flag(r.pro);
    t.i32(r.proColor);
    t.u32(r.satelliteId);
    t.text(r.displayName);
    t.u32(r.playerCountryId);
    t.text(r.playerName);
    t.text(r.playerFamilyName);
}

// From tableIdAtLeavingTournament to sumHands, where the bag follows.
template <typename TRecord, typename TTransfer>
void transferEntryTail(TRecord& r, TTransfer& t)
{
    const std::uint32_t version = t.version();
    t.u32(r.tableIdAtLeavingTournament);
    t.flag(r.wonTicket);
    t.varU32(r.avatar);
    t.charCode(r.gender);
    t.u32(r.entryFeeTransactionId);
    t.u32(r.secondEntryFeeTransactionId);
    t.flag(r.wonGrantTicket);
    if (version >= v::kWonTokenPrize)
        t.flag(r.wonTokenPrize);
    else
        t.absent(r.wonTokenPrize, false);
    if (version >= v::kSecondPrizeWonGrantTicket)
        t.flag(r.secondPrizeWonGrantTicket);
    else
        t.absent(r.secondPrizeWonGrantTicket, false);
    t.flag(r.bounty);
    t.flag(r.tournamentKnockout);
    t.money(r.bntyKnockoutReward);
    t.money(r.bntyPrize);
    t.flag(r.isRabbitHuntingPurchased);
    t.varU32(r.shootoutRound);
    if (version >= v::kSubphase) {
        t.money(r.endingFunds);
        t.flag(r.subphaseWin);
    } else {
        t.absent(r.endingFunds, 0LL);
        t.absent(r.subphaseWin, false);
    }
    if (version >= v::kInitialFundsForShow)
        t.money(r.initialFundsForShow);
    else
        t.absent(r.initialFundsForShow, 0LL);
    if (version >= v::kSumHands)
        t.varU32(r.sumHands);
    else
        t.absent(r.sumHands, 0u);
}

} // namespace

CPlayerInTournamentInfo::CPlayerInTournamentInfo() = default;

CPlayerInTournamentInfo::~CPlayerInTournamentInfo() = default;

void CPlayerInTournamentInfo::write(CBinaryOutStream& out) const
{
    wire::CLegacyFieldWriter writer(out);
    transferIdentity(*this, writer);
    if (isUnchanged())
        return;
    transferEntryHead(*this, writer);
    writeTag2Text(out, *this);
    transferEntryTail(*this, writer);
    writeAttributeBag(out, *this);
}

void CPlayerInTournamentInfo::read(CBinaryInStream& in)
{
    wire::CLegacyFieldReader reader(in);
    transferIdentity(*this, reader);
    if (isUnchanged())
        return;
    transferEntryHead(*this, reader);
    readTag2Text(in, *this);
    transferEntryTail(*this, reader);
    readAttributeBag(in, *this);
}

std::uint64_t CPlayerInTournamentInfo::serializedSize(std::uint32_t version) const
{
    wire::CLegacyFieldSizer sizer(version);
    transferIdentity(*this, sizer);
    if (isUnchanged())
        return sizer.size();
    transferEntryHead(*this, sizer);
    transferEntryTail(*this, sizer);
    return sizer.size() + tag2TextSize(version, *this) + attributeBagSize(version, *this);
}

CStringUtf8 CPlayerInTournamentInfo::dumpNamed(const char* opening, std::uint32_t version) const
{
    return CRecordText(opening).raw(dumpCompact(version)).raw(" )").take();
}

CStringUtf8 CPlayerInTournamentInfo::dump(std::uint32_t version) const
{
    return dumpNamed("CPlayerInTournamentInfo( ", version);
}

CStringUtf8 CPlayerInTournamentInfo::dumpCompact(std::uint32_t version) const
{
    CRecordText text;
    if (isUnchanged())
        return text.number("id=", playerId).number(", plEntryIdx=", plEntryIdx).raw(" [UNCHANGED]").take();

    text.number("id=", id)
        .number(", playerId=", playerId)
        .number(", tournamentId=", tournamentId)
        .number(", plEntryIdx=", plEntryIdx)
        .number(", entryCnt=", entryCnt)
        .text(", nick=", nick)
        .number(", level=", level)
        .number(", outLevel=", outLevel)
        .text(", cash=", formatFunds(cash, -1, true, true, false, kNoMoneyType))
        .number(", place=", place)
        .number(", placeTo=", placeTo)
        .digit(", participated=", participated)
        .number(", playerRate=", playerRate)
        .number(", tableId=", tableId)
        .number(", mainPrizeAmount=", mainPrizeAmount)
        .number(", secondPrizeAmount=", secondPrizeAmount)
        .number(", extraBuyIn=", extraBuyIn)
        .number(", rebuyFee=", rebuyFee)
        .number(", addonFee=", addonFee)
        .number(", numberRebuy=", numberRebuy)
        .number(", numberAddon=", numberAddon)
        .number(", expectedPlace=", expectedPlace)
        .number(", expectedPlaceTo=", expectedPlaceTo)
        .digit(", withTicket=", withTicket)
        .trueFalse(", pro=", pro)
        .number(", proColor=", proColor)
        .number(", satelliteId=", satelliteId)
        .text(", displayName=", displayName)
        .number(", playerCountryId=", playerCountryId)
        .text(", playerName=", playerName)
        .text(", playerFamilyName=", playerFamilyName)
        .number(", tableIdAtLeavingTournament=", tableIdAtLeavingTournament)
        .digit(", wonTicket=", wonTicket)
        .number(", avatar=", avatar)
        .charCode(", gender=", gender)
        .number(", entryFeeTransactionId=", entryFeeTransactionId)
        .number(", secondEntryFeeTransactionId=", secondEntryFeeTransactionId)
        .digit(", wonGrantTicket=", wonGrantTicket)
        .digit(", wonTokenPrize=", wonTokenPrize)
        .digit(", secondPrizeWonGrantTicket=", secondPrizeWonGrantTicket)
        .digit(", bounty=", bounty)
        .digit(", tournament-knockout=", tournamentKnockout)
        .number(", bntyKnockoutReward=", bntyKnockoutReward)
        .number(", bntyPrize=", bntyPrize)
        .digit(", is-rabbit-hunting-purchased=", isRabbitHuntingPurchased)
        .number(", shootout-round=", shootoutRound)
        .number(", endingFunds=", endingFunds)
        .digit(", subphaseWin=", subphaseWin)
        .number(", initialFundsForShow=", initialFundsForShow)
        .number(", sumHands=", sumHands)
        .text(", attributes=", dumpAttributes(version));
    return text.take();
}

bool CPlayerInTournamentInfo::operator==(const CPlayerInTournamentInfo& o) const
{
    return id == o.id && playerId == o.playerId && plEntryIdx == o.plEntryIdx && entryCnt == o.entryCnt &&
        nick == o.nick && level == o.level && outLevel == o.outLevel && cash == o.cash && place == o.place &&
        placeTo == o.placeTo && participated == o.participated && playerRate == o.playerRate &&
        tableId == o.tableId && extraBuyIn == o.extraBuyIn && rebuyFee == o.rebuyFee && addonFee == o.addonFee &&
        numberRebuy == o.numberRebuy && numberAddon == o.numberAddon && mainPrizeAmount == o.mainPrizeAmount &&
        secondPrizeAmount == o.secondPrizeAmount && expectedPlace == o.expectedPlace &&
        expectedPlaceTo == o.expectedPlaceTo && withTicket == o.withTicket && pro == o.pro &&
        proColor == o.proColor && satelliteId == o.satelliteId && displayName == o.displayName &&
        playerCountryId == o.playerCountryId && playerName == o.playerName &&
        playerFamilyName == o.playerFamilyName && tableIdAtLeavingTournament == o.tableIdAtLeavingTournament &&
        wonTicket == o.wonTicket && avatar == o.avatar && gender == o.gender &&
        entryFeeTransactionId == o.entryFeeTransactionId &&
        secondEntryFeeTransactionId == o.secondEntryFeeTransactionId && wonGrantTicket == o.wonGrantTicket &&
        wonTokenPrize == o.wonTokenPrize && secondPrizeWonGrantTicket == o.secondPrizeWonGrantTicket &&
        bounty == o.bounty && tournamentKnockout == o.tournamentKnockout &&
        bntyKnockoutReward == o.bntyKnockoutReward && bntyPrize == o.bntyPrize &&
        isRabbitHuntingPurchased == o.isRabbitHuntingPurchased && shootoutRound == o.shootoutRound &&
        endingFunds == o.endingFunds && subphaseWin == o.subphaseWin &&
        initialFundsForShow == o.initialFundsForShow && sumHands == o.sumHands &&
        static_cast<const CAttributesMixin&>(*this) == static_cast<const CAttributesMixin&>(o);
}

void CInterserverTournamentsCachePlayerInTournamentInfo::write(CBinaryOutStream& out) const
{
    CPlayerInTournamentInfo::write(out);
    if (!isUnchanged())
        wire::text().write(out, registeredStamp);
}

void CInterserverTournamentsCachePlayerInTournamentInfo::read(CBinaryInStream& in)
{
    CPlayerInTournamentInfo::read(in);
    if (!isUnchanged())
        wire::text().read(in, registeredStamp);
}

std::uint64_t CInterserverTournamentsCachePlayerInTournamentInfo::serializedSize(std::uint32_t version) const
{
    const std::uint64_t entrySize = CPlayerInTournamentInfo::serializedSize(version);
    return isUnchanged() ? entrySize : entrySize + wire::text().size(registeredStamp);
}

CStringUtf8 CInterserverTournamentsCachePlayerInTournamentInfo::dump(std::uint32_t version) const
{
    return dumpNamed("CInterserverTournamentsCachePlayerInTournamentInfo( ", version);
}

CStringUtf8 CInterserverTournamentsCachePlayerInTournamentInfo::dumpCompact(std::uint32_t version) const
{
    CRecordText text;
    text.raw(CPlayerInTournamentInfo::dumpCompact(version));
    if (!isUnchanged())
        text.text(", registeredStamp=", registeredStamp);
    return text.take();
}

bool CInterserverTournamentsCachePlayerInTournamentInfo::operator==(
    const CInterserverTournamentsCachePlayerInTournamentInfo& other) const
{
    return CPlayerInTournamentInfo::operator==(other) && registeredStamp == other.registeredStamp;
}

} // namespace Vivor
