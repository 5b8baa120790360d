#include "protocol/records/TournamentInfo.h"

#include "protocol/records/LegacyFieldTransfer.h"
#include "protocol/records/RecordText.h"

#include <cstddef>

namespace Vivor {

using qal::base::CStringUtf8;
namespace v = tournamentversions;

namespace {

// The tournament's fields after id and updateKind, in wire order.
template <typename TRecord, typename TTransfer>
void transferTournamentFields(TRecord& r, TTransfer& t)
{
    const std::uint32_t version = t.version();
    t.text(r.name);
    t.charCode(r.state);
    t.text(r.start);
    if (version >= v::kRegistrationTimes) {
        t.text(r.regDate);
        t.u32(r.seatTime);
        t.u32(r.lateRegistrationTimeLimit);
        t.u32(r.rebuyTimeLimit);
    } else {
        t.absent(r.regDate, CStringUtf8());
        t.absent(r.seatTime, 0u);
        t.absent(r.lateRegistrationTimeLimit, 0u);
        t.absent(r.rebuyTimeLimit, 0u);
    }
    t.money(r.buyIn);
    t.money(r.entryFee);
    t.u32(r.numEntries);
    if (version >= v::kNumReEntries)
        t.u32(r.numReEntries);
    else
        t.absent(r.numReEntries, 0u);
    t.u32(r.numPlayersLeft);
    t.charCode(r.GT);
    t.charCode(r.MT);
    t.u32AsU8(r.speed);
    t.charCode(r.PT);
    t.charCode(r.TT);
    if (version >= v::kMinPlayers)
        t.u32(r.minPlrs);
    else
        t.absent(r.minPlrs, 2u);
    t.u32(r.maxPl);
    t.u32(r.flags);
    if (version >= v::kFlags2)
        t.u32(r.flags2);
    else
        t.absent(r.flags2, 0u);
    t.money(r.guaranteedPrize);
    t.u32(r.tblSize);
    t.u32(r.numPlayersWithTickets);
    t.u32(r.numPlayersNotParticipated);
    t.u32(r.numPlayersKicked);
    t.charCode(r.prizeDistribution);
    t.charCode(r.extraCode);
    t.u32(r.entryFeeSharePercent);
    t.flag(r.playerRegistered);
    t.flag(r.playerReEntryPossible);
    t.text(r.grantTicketTName);
    if (version >= v::kSecondGrantTicketName)
        t.text(r.p2grantTicketTName);
    else
        t.absent(r.p2grantTicketTName, CStringUtf8());
    t.charCode(r.entryMethod);
    t.text(r.colorMark);
    t.u32(r.grantTicketTId);
    t.u32(r.lvlTime);
    if (version >= v::kPostAddonLvlTime)
        t.u32(r.postAddonLvlTime);
    else
        t.absent(r.postAddonLvlTime, 0u);
    t.text(r.style);
    t.flag(r.bnty_useKnockout);
    t.money(r.bnty_knockoutValue);
    t.flag(r.bnty_useProgressiveKnockout);
    t.f64(r.bnty_progressiveKnockoutPart);
    t.flag(r.bnty_useBounty);
    t.money(r.bnty_bountyValue);
    t.flag(r.bnty_useBountyPro);
    t.money(r.bnty_bountyProValue);
    t.charCode(r.bnty_MoneyType);
    t.u32(r.maxEntries);
    t.u32(r.entryUnionNumPlayers);
    t.u32(r.fastFoldOccupancy);
    t.u32(r.fastFoldMinPlayers);
    t.u32(r.fastFoldFinalStageNumPlayers);
    t.u32(r.reEntryTimeLimit);
    if (version >= v::kSeparateReEntryFees) {
        t.flag(r.useSeparateBuyInForReEntry);
        t.money(r.reEntryBuyIn);
        t.flag(r.useSeparateEntryFeeForReEntry);
        t.money(r.reEntryEntryFee);
    } else {
        t.absent(r.useSeparateBuyInForReEntry, false);
        t.absent(r.reEntryBuyIn, 0LL);
        t.absent(r.useSeparateEntryFeeForReEntry, false);
        t.absent(r.reEntryEntryFee, 0LL);
    }
    t.u32(r.gameServerId);
    t.idSet(r.groupActivities);
    t.text(r.mixedGameTypeName);
    t.character(r.ipRestrictionMode);
    t.character(r.gpsRestrictionMode);
    t.character(r.chineseContinuousPlay);
    if (version >= v::kHandForHandMode)
        t.character(r.handForHandMode);
    else
        t.absent(r.handForHandMode, '_');
    t.flag(r.needClubOwnerConfirm);
    t.u32(r.club);
    t.money(r.clubBuyinCommission);
    if (version >= v::kPlayingTimeLimitInLevels) {
        t.u32(r.playingTimeLimitInLevels);
    } else {
        // Older peers expect a zero word here; whatever it holds is dropped.
        t.zeroU32();
        t.absent(r.playingTimeLimitInLevels, 0u);
    }
    t.charCode(r.gameAnteType);
    if (version >= v::kMultiPhase) {
        t.u32(r.mphTemplateTournamentId);
        if (version < v::kMultiPhaseFinal)
            t.zeroU32();
        t.u32(r.mphPeriodBetweenSubphases);
        t.u32(r.mphPhaseNumber);
        t.u32(r.mphSubphaseNumber);
        t.u32(r.mphNumSubphases);
        if (version < v::kPlayingTimeLimitInLevels)
            t.zeroU32();
        if (version < v::kMultiPhaseFinal)
            t.zeroU32();
    } else {
        t.absent(r.mphTemplateTournamentId, 0u);
        t.absent(r.mphPeriodBetweenSubphases, 0u);
        t.absent(r.mphPhaseNumber, 0u);
        t.absent(r.mphSubphaseNumber, 0u);
        t.absent(r.mphNumSubphases, 0u);
    }
    if (version >= v::kMultiPhaseFinal) {
        t.u32(r.mphFinalTournamentId);
        t.text(r.mphSubphasesFinalDate);
    } else {
        t.absent(r.mphFinalTournamentId, 0u);
        t.absent(r.mphSubphasesFinalDate, CStringUtf8());
    }
    if (version >= v::kPrizeTableName)
        t.text(r.prizeTableName);
    else
        t.absent(r.prizeTableName, CStringUtf8("Default"));
    if (version >= v::kTokenPrize) {
        t.charCode(r.tokenPrizeMoneyType);
        t.money(r.tokenPrizeAmount);
        t.money(r.tokenPrizeTicketPrice);
    } else {
        t.absent(r.tokenPrizeMoneyType, std::int32_t('_'));
        t.absent(r.tokenPrizeAmount, 0LL);
        t.absent(r.tokenPrizeTicketPrice, 0LL);
    }
    if (version >= v::kTicketDistribution) {
        t.charCode(r.ticketDistribution);
        t.money(r.ticketPrice);
    } else {
        t.absent(r.ticketDistribution, std::int32_t(' '));
        t.absent(r.ticketPrice, 0LL);
    }
    // Below its version the bag is left as it was.
    if (version >= v::kAttributes)
        t.attributes(r);
    if (version >= v::kRabbitHunting) {
        t.flag(r.rabbitHuntingAllowed);
        t.money(r.rabbitHuntingPrice);
    } else {
        t.absent(r.rabbitHuntingAllowed, false);
        t.absent(r.rabbitHuntingPrice, 0LL);
    }
    if (version >= v::kShadowCopyPrizePool)
        t.money(r.shadowCopyPrizePool);
    else
        t.absent(r.shadowCopyPrizePool, 0LL);
    if (version >= v::kSecondPrizeFund) {
        t.charCode(r.prize2MoneyType);
        t.money(r.prize2);
    } else {
        t.absent(r.prize2MoneyType, std::int32_t('_'));
        t.absent(r.prize2, 0LL);
    }
    if (version >= v::kBountyPrizePool)
        t.money(r.bountyPrizePool);
    else
        t.absent(r.bountyPrizePool, 0LL);
    if (version >= v::kUnregisterDisabledPeriod)
        t.varU32(r.unregisterDisabledPeriod);
    else
        t.absent(r.unregisterDisabledPeriod, 0u);
    if (version >= v::kNumPrizePlaces)
        t.varU32(r.numPrizePlaces);
    else
        t.absent(r.numPrizePlaces, 0u);
    if (version >= v::kNumUniquePlayers)
        t.varU32(r.numUniquePlayers);
    else
        t.absent(r.numUniquePlayers, 0u);
    if (version >= v::kSuspend) {
        t.varU32(r.remainingPlayersToSuspend);
        t.varU32(r.numLevelsToSuspend);
        t.text(r.resumeDate);
    } else {
        t.absent(r.remainingPlayersToSuspend, 0u);
        t.absent(r.numLevelsToSuspend, 0u);
        t.absent(r.resumeDate, CStringUtf8());
    }
    if (version >= v::kCallBreak) {
        t.varU32(r.callBreakNumRounds);
        t.f64(r.callBreakSecondWinnerPrizePart);
    } else {
        t.absent(r.callBreakNumRounds, 0u);
        t.absent(r.callBreakSecondWinnerPrizePart, 0.0);
    }
    // Below its version balanced is left as it was.
    if (version >= v::kBalanced)
        t.varU32(r.balanced);
    if (version >= v::kTemplateTournamentId)
        t.u32(r.templateTournamentId);
    else
        t.absent(r.templateTournamentId, 0u);
}

// The flag letters in the order the log text shows them.
struct SFlagLetters
{
    std::uint32_t bit;
    const char* letters;
};

constexpr SFlagLetters kFlagLetters[] = {
    {0x2, "Pr"},    {0x1, "Br"},    {0x4, "Re"},    {0x10, "Ac"},       {0x20, "Ap"},
    {0x40, "Sa"},   {0x80, "Pa"},   {0x400, "So"},  {0x1000, "Rb"},     {0x2000, "R2"},
    {0x4000, "Ad"}, {0x200, "Lr"},  {0x20000000, "Tc"}, {0x40000000, "Fm"}, {0x80000000, "Fr"},
};

constexpr SFlagLetters kFlag2Letters[] = {
    {0x1, "Cp"}, {0x10, "St"}, {0x20, "Rt"}, {0x80, "Bh"}, {0x100, "Hp"},
};

void appendFlagSlots(CRecordText& text, std::uint32_t value, const SFlagLetters* letters, std::size_t count)
{
    for (std::size_t i = 0; i < count; ++i)
        text.raw((value & letters[i].bit) != 0 ? letters[i].letters : "_");
}

} // namespace

CTournamentInfo::CTournamentInfo() = default;

CTournamentInfo::~CTournamentInfo() = default;

void CTournamentInfo::write(CBinaryOutStream& out) const
{
    wire::u32().write(out, id);
    wire::i32AsI8().write(out, updateKind);
    if (isUnchanged())
        return;
    wire::CLegacyFieldWriter writer(out);
    transferTournamentFields(*this, writer);
}

void CTournamentInfo::read(CBinaryInStream& in)
{
    wire::u32().read(in, id);
    wire::i32AsI8().read(in, updateKind);
    if (isUnchanged())
        return;
    wire::CLegacyFieldReader reader(in);
    transferTournamentFields(*this, reader);
}

std::uint64_t CTournamentInfo::serializedSize(std::uint32_t version) const
{
    if (isUnchanged())
        return 5;
    wire::CLegacyFieldSizer sizer(version);
    transferTournamentFields(*this, sizer);
    return 5 + sizer.size();
}

CStringUtf8 CTournamentInfo::dump(std::uint32_t /*version*/) const
{
    return CRecordText("CTournamentInfo( ").raw(dumpCompact()).raw(" )").take();
}

CStringUtf8 CTournamentInfo::dumpCompact() const
{
    CRecordText text;
    if (isUnchanged())
        return text.number("id=", id).raw(" [UNCHANGED]").take();

    text.number("id=", id)
        .text(" name=", name)
        .charCode(" state=", state)
        .number(" plrs=", numPlayersLeft)
        .number("/", numEntries)
        .number("/", numReEntries)
        .number(" gameServerId=", gameServerId)
        .number(" numPlayersWithTickets=", numPlayersWithTickets)
        .number(" numPlayersNotParticipated=", numPlayersNotParticipated)
        .number(" numPlayersKicked=", numPlayersKicked)
        .charCode(" TT=", TT)
        .charCode(" GT=", GT)
        .charCode(" PT=", PT)
        .charCode(" MT=", MT)
        .number(" minPlrs=", minPlrs)
        .number(" maxPl=", maxPl)
        .number(" balanced=", balanced)
        .number(" guaranteedPrize=", guaranteedPrize)
        .text(" start=", start)
        .text(" regDate=", regDate)
        .number(" seatTime=", seatTime)
        .number(" lateRegistrationTimeLimit=", lateRegistrationTimeLimit)
        .number(" rebuyTimeLimit=", rebuyTimeLimit)
        .number(" tblSize=", tblSize)
        .number(" prizeDistribution=", prizeDistribution)
        .digit(" playerRegistered=", playerRegistered)
        .digit(" playerReEntryPossible=", playerReEntryPossible)
        .text(" grantTicketTName=", grantTicketTName)
        .text(" p2grantTicketTName=", p2grantTicketTName)
        .number(" entryMethod=", entryMethod)
        .text(" colorMark=", colorMark)
        .number(" grantTicketTId=", grantTicketTId)
        .number(" lvlTime=", lvlTime)
        .number(" postAddonLvlTime=", postAddonLvlTime)
        .text(" style=", style)
        .digit(" bnty_useKnockout=", bnty_useKnockout)
        .number(" bnty_knockoutValue=", bnty_knockoutValue)
        .digit(" bnty_useProgressiveKnockout=", bnty_useProgressiveKnockout)
        .real(" bnty_progressiveKnockoutPart=", bnty_progressiveKnockoutPart)
        .digit(" bnty_useBounty=", bnty_useBounty)
        .number(" bnty_bountyValue=", bnty_bountyValue)
        .digit(" bnty_useBountyPro=", bnty_useBountyPro)
        .number(" bnty_bountyProValue=", bnty_bountyProValue)
        .charCode(" bnty_MoneyType=", bnty_MoneyType)
        .number(" bountyPrizePool=", bountyPrizePool)
        .number(" maxEntries=", maxEntries)
        .number(" entryUnionNumPlayers=", entryUnionNumPlayers)
        .number(" fastFoldOccupancy=", fastFoldOccupancy)
        .number(" fastFoldMinPlayers=", fastFoldMinPlayers)
        .number(" fastFoldFinalStageNumPlayers=", fastFoldFinalStageNumPlayers)
        .number(" reEntryTimeLimit=", reEntryTimeLimit)
        .digit(" useSeparateBuyInForReEntry=", useSeparateBuyInForReEntry)
        .number(" reEntryBuyIn=", reEntryBuyIn)
        .digit(" useSeparateEntryFeeForReEntry=", useSeparateEntryFeeForReEntry)
        .number(" reEntryEntryFee=", reEntryEntryFee)
        .text(" mixedGameTypeName=", mixedGameTypeName)
        .charCode(" ipRestrictionMode=", ipRestrictionMode)
        .charCode(" gpsRestrictionMode=", gpsRestrictionMode)
        .charCode(" chineseContinuousPlay=", chineseContinuousPlay)
        .charCode(" handForHandMode=", handForHandMode)
        .digit(" needClubOwnerConfirm=", needClubOwnerConfirm)
        .number(" club=", club)
        .number(" clubBuyinCommission=", clubBuyinCommission)
        .number(" playingTimeLimitInLevels=", playingTimeLimitInLevels)
        .charCode(" gameAnteType=", gameAnteType)
        .number(" mphTemplateTournamentId=", mphTemplateTournamentId)
        .number(" mphPeriodBetweenSubphases=", mphPeriodBetweenSubphases)
        .number(" mphPhaseNumber=", mphPhaseNumber)
        .number(" mphSubphaseNumber=", mphSubphaseNumber)
        .number(" mphNumSubphases=", mphNumSubphases)
        .number(" mphFinalTournamentId=", mphFinalTournamentId)
        .text(" mphSubphasesFinalDate=", mphSubphasesFinalDate)
        .text(" prizeTableName=", prizeTableName)
        .charCode(" tokenPrizeMoneyType=", tokenPrizeMoneyType)
        .number(" tokenPrizeAmount=", tokenPrizeAmount)
        .number(" tokenPrizeTicketPrice=", tokenPrizeTicketPrice)
        .number(" ticketDistribution=", ticketDistribution)
        .number(" ticketPrice=", ticketPrice)
        .digit(" rabbitHuntingAllowed=", rabbitHuntingAllowed)
        .number(" rabbitHuntingPrice=", rabbitHuntingPrice)
        .number(" shadowCopyPrizePool=", shadowCopyPrizePool)
        .number(" prize2=", prize2)
        .charCode(" prize2MoneyType=", prize2MoneyType)
        .number(" unregisterDisabledPeriod=", unregisterDisabledPeriod)
        .number(" numPrizePlaces=", numPrizePlaces)
        .number(" numUniquePlayers=", numUniquePlayers)
        .number(" templateTournamentId=", templateTournamentId)
        .number(" remainingPlayersToSuspend=", remainingPlayersToSuspend)
        .number(" numLevelsToSuspend=", numLevelsToSuspend)
        .text(" resumeDate=", resumeDate)
        .number(" callBreakNumRounds=", callBreakNumRounds)
        .real(" callBreakSecondWinnerPrizePart=", callBreakSecondWinnerPrizePart);

    text.raw(" groupActivities=");
    bool first = true;
    for (std::uint32_t activity : groupActivities) {
        text.number(first ? "" : ",", activity);
        first = false;
    }
    text.text(" attributes=", dumpAttributes(kFullProtocolVersion));
    text.raw(" flags=[0x").raw(CStringUtf8::fromUInt32(flags, 16)).raw(":");
    appendFlagSlots(text, flags, kFlagLetters, std::size(kFlagLetters));
    appendFlagSlots(text, flags2, kFlag2Letters, std::size(kFlag2Letters));
    text.raw("]");
    return text.take();
}

bool CTournamentInfo::operator==(const CTournamentInfo& o) const
{
    return static_cast<const CAttributesMixin&>(*this) == static_cast<const CAttributesMixin&>(o) &&
        id == o.id && name == o.name && TT == o.TT && state == o.state && start == o.start &&
        regDate == o.regDate && seatTime == o.seatTime && lateRegistrationTimeLimit == o.lateRegistrationTimeLimit &&
        rebuyTimeLimit == o.rebuyTimeLimit && buyIn == o.buyIn && entryFee == o.entryFee &&
        extraCode == o.extraCode && numEntries == o.numEntries && numReEntries == o.numReEntries &&
        numPlayersLeft == o.numPlayersLeft && GT == o.GT && MT == o.MT && PT == o.PT && speed == o.speed &&
        minPlrs == o.minPlrs && maxPl == o.maxPl && guaranteedPrize == o.guaranteedPrize && flags == o.flags &&
        flags2 == o.flags2 && tblSize == o.tblSize && numPlayersWithTickets == o.numPlayersWithTickets &&
        numPlayersNotParticipated == o.numPlayersNotParticipated && numPlayersKicked == o.numPlayersKicked &&
        prizeDistribution == o.prizeDistribution && entryFeeSharePercent == o.entryFeeSharePercent &&
        entryMethod == o.entryMethod && playerRegistered == o.playerRegistered &&
        playerReEntryPossible == o.playerReEntryPossible && grantTicketTName == o.grantTicketTName &&
        p2grantTicketTName == o.p2grantTicketTName && colorMark == o.colorMark &&
        grantTicketTId == o.grantTicketTId && lvlTime == o.lvlTime && postAddonLvlTime == o.postAddonLvlTime &&
        style == o.style && bnty_useKnockout == o.bnty_useKnockout && bnty_knockoutValue == o.bnty_knockoutValue &&
        bnty_useProgressiveKnockout == o.bnty_useProgressiveKnockout &&
        bnty_progressiveKnockoutPart == o.bnty_progressiveKnockoutPart && bnty_useBounty == o.bnty_useBounty &&
        bnty_bountyValue == o.bnty_bountyValue && bnty_useBountyPro == o.bnty_useBountyPro &&
        bnty_bountyProValue == o.bnty_bountyProValue && bnty_MoneyType == o.bnty_MoneyType &&
        bountyPrizePool == o.bountyPrizePool && maxEntries == o.maxEntries &&
        entryUnionNumPlayers == o.entryUnionNumPlayers && fastFoldOccupancy == o.fastFoldOccupancy &&
        fastFoldMinPlayers == o.fastFoldMinPlayers && fastFoldFinalStageNumPlayers == o.fastFoldFinalStageNumPlayers &&
        reEntryTimeLimit == o.reEntryTimeLimit && useSeparateBuyInForReEntry == o.useSeparateBuyInForReEntry &&
        reEntryBuyIn == o.reEntryBuyIn && useSeparateEntryFeeForReEntry == o.useSeparateEntryFeeForReEntry &&
        reEntryEntryFee == o.reEntryEntryFee && gameServerId == o.gameServerId &&
        groupActivities == o.groupActivities && mixedGameTypeName == o.mixedGameTypeName &&
        ipRestrictionMode == o.ipRestrictionMode && gpsRestrictionMode == o.gpsRestrictionMode &&
        chineseContinuousPlay == o.chineseContinuousPlay && handForHandMode == o.handForHandMode &&
        needClubOwnerConfirm == o.needClubOwnerConfirm && club == o.club &&
        clubBuyinCommission == o.clubBuyinCommission && playingTimeLimitInLevels == o.playingTimeLimitInLevels &&
        gameAnteType == o.gameAnteType && mphTemplateTournamentId == o.mphTemplateTournamentId &&
        mphPeriodBetweenSubphases == o.mphPeriodBetweenSubphases && mphPhaseNumber == o.mphPhaseNumber &&
        mphSubphaseNumber == o.mphSubphaseNumber && mphNumSubphases == o.mphNumSubphases &&
        mphFinalTournamentId == o.mphFinalTournamentId && mphSubphasesFinalDate == o.mphSubphasesFinalDate &&
        prizeTableName == o.prizeTableName && tokenPrizeMoneyType == o.tokenPrizeMoneyType &&
        tokenPrizeAmount == o.tokenPrizeAmount && tokenPrizeTicketPrice == o.tokenPrizeTicketPrice &&
        ticketDistribution == o.ticketDistribution && ticketPrice == o.ticketPrice &&
        rabbitHuntingAllowed == o.rabbitHuntingAllowed && rabbitHuntingPrice == o.rabbitHuntingPrice &&
        prize2MoneyType == o.prize2MoneyType && prize2 == o.prize2 &&
        unregisterDisabledPeriod == o.unregisterDisabledPeriod &&
        remainingPlayersToSuspend == o.remainingPlayersToSuspend && numLevelsToSuspend == o.numLevelsToSuspend &&
        resumeDate == o.resumeDate && callBreakNumRounds == o.callBreakNumRounds &&
        callBreakSecondWinnerPrizePart == o.callBreakSecondWinnerPrizePart && balanced == o.balanced &&
        shadowCopyPrizePool == o.shadowCopyPrizePool && numPrizePlaces == o.numPrizePlaces &&
        numUniquePlayers == o.numUniquePlayers && templateTournamentId == o.templateTournamentId;
}

} // namespace Vivor
