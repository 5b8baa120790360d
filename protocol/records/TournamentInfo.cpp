#include "protocol/records/TournamentInfo.h"

#include "protocol/records/FieldDumper.h"
#include "protocol/records/RecordText.h"

#include <cstddef>

namespace Vivor {

using qal::base::CStringUtf8;
namespace v = tournamentversions;

namespace {

using namespace fields;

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

// " flags=[0x" the first word in hexadecimal ":" the letters of both words "]".
void appendFlags(CRecordText& text, const CTournamentInfo& r)
{
    text.raw("[0x").raw(CStringUtf8::fromUInt32(r.flags, 16)).raw(":");
    appendFlagSlots(text, r.flags, kFlagLetters, std::size(kFlagLetters));
    appendFlagSlots(text, r.flags2, kFlag2Letters, std::size(kFlag2Letters));
    text.raw("]");
}

// The ids joined by ",".
void appendIds(CRecordText& text, const std::set<std::uint32_t>& ids)
{
    bool first = true;
    for (std::uint32_t id : ids) {
        text.number(first ? "" : ",", id);
        first = false;
    }
}

// The id, the kind byte and, unless the record is unchanged, the tournament's
// fields in wire order.
constexpr auto kFields = [](auto& r, auto& t) {
    t.u32("id", r.id);
    t.charCode("updateKind", r.updateKind, notDumped);
    if (r.isUnchanged()) {
        t.dumpText(" [UNCHANGED]");
        return;
    }
    t.text("name", r.name);
    t.charCode("state", r.state, asChar);
    t.text("start", r.start);
    t.text("regDate", r.regDate, since(v::kRegistrationTimes));
    t.u32("seatTime", r.seatTime, since(v::kRegistrationTimes));
    t.u32("lateRegistrationTimeLimit", r.lateRegistrationTimeLimit, since(v::kRegistrationTimes));
    t.u32("rebuyTimeLimit", r.rebuyTimeLimit, since(v::kRegistrationTimes));
    t.money("buyIn", r.buyIn, notDumped);
    t.money("entryFee", r.entryFee, notDumped);
    t.u32("numEntries", r.numEntries, label("/"));
    t.u32("numReEntries", r.numReEntries, since(v::kNumReEntries), label("/"));
    t.u32("plrs", r.numPlayersLeft);
    t.charCode("GT", r.GT, asChar);
    t.charCode("MT", r.MT, asChar);
    t.u32AsU8("speed", r.speed, notDumped);
    t.charCode("PT", r.PT, asChar);
    t.charCode("TT", r.TT, asChar);
    t.u32("minPlrs", r.minPlrs, since(v::kMinPlayers, 2u));
    t.u32("maxPl", r.maxPl);
    t.u32("flags", r.flags, dumpedAs([&r](CRecordText& text, std::uint32_t) { appendFlags(text, r); }));
    t.u32("flags2", r.flags2, since(v::kFlags2), notDumped);
    t.money("guaranteedPrize", r.guaranteedPrize);
    t.u32("tblSize", r.tblSize);
    t.u32("numPlayersWithTickets", r.numPlayersWithTickets);
    t.u32("numPlayersNotParticipated", r.numPlayersNotParticipated);
    t.u32("numPlayersKicked", r.numPlayersKicked);
    t.charCode("prizeDistribution", r.prizeDistribution);
    t.charCode("extraCode", r.extraCode, notDumped);
    t.u32("entryFeeSharePercent", r.entryFeeSharePercent, notDumped);
    t.flag("playerRegistered", r.playerRegistered);
    t.flag("playerReEntryPossible", r.playerReEntryPossible);
    t.text("grantTicketTName", r.grantTicketTName);
    t.text("p2grantTicketTName", r.p2grantTicketTName, since(v::kSecondGrantTicketName));
    t.charCode("entryMethod", r.entryMethod);
    t.text("colorMark", r.colorMark);
    t.u32("grantTicketTId", r.grantTicketTId);
    t.u32("lvlTime", r.lvlTime);
    t.u32("postAddonLvlTime", r.postAddonLvlTime, since(v::kPostAddonLvlTime));
    t.text("style", r.style);
    t.flag("bnty_useKnockout", r.bnty_useKnockout);
    t.money("bnty_knockoutValue", r.bnty_knockoutValue);
    t.flag("bnty_useProgressiveKnockout", r.bnty_useProgressiveKnockout);
    t.f64("bnty_progressiveKnockoutPart", r.bnty_progressiveKnockoutPart);
    t.flag("bnty_useBounty", r.bnty_useBounty);
    t.money("bnty_bountyValue", r.bnty_bountyValue);
    t.flag("bnty_useBountyPro", r.bnty_useBountyPro);
    t.money("bnty_bountyProValue", r.bnty_bountyProValue);
    t.charCode("bnty_MoneyType", r.bnty_MoneyType, asChar);
    t.u32("maxEntries", r.maxEntries);
    t.u32("entryUnionNumPlayers", r.entryUnionNumPlayers);
    t.u32("fastFoldOccupancy", r.fastFoldOccupancy);
    t.u32("fastFoldMinPlayers", r.fastFoldMinPlayers);
    t.u32("fastFoldFinalStageNumPlayers", r.fastFoldFinalStageNumPlayers);
    t.u32("reEntryTimeLimit", r.reEntryTimeLimit);
    t.flag("useSeparateBuyInForReEntry", r.useSeparateBuyInForReEntry, since(v::kSeparateReEntryFees));
    t.money("reEntryBuyIn", r.reEntryBuyIn, since(v::kSeparateReEntryFees));
    t.flag("useSeparateEntryFeeForReEntry", r.useSeparateEntryFeeForReEntry, since(v::kSeparateReEntryFees));
    t.money("reEntryEntryFee", r.reEntryEntryFee, since(v::kSeparateReEntryFees));
    t.u32("gameServerId", r.gameServerId);
    t.idSet("groupActivities", r.groupActivities, dumpedAs(appendIds));
    t.text("mixedGameTypeName", r.mixedGameTypeName);
    t.character("ipRestrictionMode", r.ipRestrictionMode);
    t.character("gpsRestrictionMode", r.gpsRestrictionMode);
    t.character("chineseContinuousPlay", r.chineseContinuousPlay);
    t.character("handForHandMode", r.handForHandMode, since(v::kHandForHandMode, '_'));
    t.flag("needClubOwnerConfirm", r.needClubOwnerConfirm);
    t.u32("club", r.club);
    t.money("clubBuyinCommission", r.clubBuyinCommission);
    t.u32("playingTimeLimitInLevels", r.playingTimeLimitInLevels, since(v::kPlayingTimeLimitInLevels));
    // Older peers expect a zero word in its place; whatever it holds is dropped.
    t.zeroU32(before(v::kPlayingTimeLimitInLevels));
    t.charCode("gameAnteType", r.gameAnteType, asChar);
    t.u32("mphTemplateTournamentId", r.mphTemplateTournamentId, since(v::kMultiPhase));
    t.zeroU32(since(v::kMultiPhase).until(v::kMultiPhaseFinal));
    t.u32("mphPeriodBetweenSubphases", r.mphPeriodBetweenSubphases, since(v::kMultiPhase));
    t.u32("mphPhaseNumber", r.mphPhaseNumber, since(v::kMultiPhase));
    t.u32("mphSubphaseNumber", r.mphSubphaseNumber, since(v::kMultiPhase));
    t.u32("mphNumSubphases", r.mphNumSubphases, since(v::kMultiPhase));
    t.zeroU32(since(v::kMultiPhase).until(v::kPlayingTimeLimitInLevels));
    t.zeroU32(since(v::kMultiPhase).until(v::kMultiPhaseFinal));
    t.u32("mphFinalTournamentId", r.mphFinalTournamentId, since(v::kMultiPhaseFinal));
    t.text("mphSubphasesFinalDate", r.mphSubphasesFinalDate, since(v::kMultiPhaseFinal));
    t.text("prizeTableName", r.prizeTableName, since(v::kPrizeTableName, "Default"));
    t.charCode("tokenPrizeMoneyType", r.tokenPrizeMoneyType, since(v::kTokenPrize, std::int32_t('_')), asChar);
    t.money("tokenPrizeAmount", r.tokenPrizeAmount, since(v::kTokenPrize));
    t.money("tokenPrizeTicketPrice", r.tokenPrizeTicketPrice, since(v::kTokenPrize));
    t.charCode("ticketDistribution", r.ticketDistribution, since(v::kTicketDistribution, std::int32_t(' ')));
    t.money("ticketPrice", r.ticketPrice, since(v::kTicketDistribution));
    // Below its version the bag is left as it was.
    t.attributes("attributes", r, since(v::kAttributes).keep());
    t.flag("rabbitHuntingAllowed", r.rabbitHuntingAllowed, since(v::kRabbitHunting));
    t.money("rabbitHuntingPrice", r.rabbitHuntingPrice, since(v::kRabbitHunting));
    t.money("shadowCopyPrizePool", r.shadowCopyPrizePool, since(v::kShadowCopyPrizePool));
    t.charCode("prize2MoneyType", r.prize2MoneyType, since(v::kSecondPrizeFund, std::int32_t('_')), asChar);
    t.money("prize2", r.prize2, since(v::kSecondPrizeFund));
    t.money("bountyPrizePool", r.bountyPrizePool, since(v::kBountyPrizePool));
    t.varU32("unregisterDisabledPeriod", r.unregisterDisabledPeriod, since(v::kUnregisterDisabledPeriod));
    t.varU32("numPrizePlaces", r.numPrizePlaces, since(v::kNumPrizePlaces));
    t.varU32("numUniquePlayers", r.numUniquePlayers, since(v::kNumUniquePlayers));
    t.varU32("remainingPlayersToSuspend", r.remainingPlayersToSuspend, since(v::kSuspend));
    t.varU32("numLevelsToSuspend", r.numLevelsToSuspend, since(v::kSuspend));
    t.text("resumeDate", r.resumeDate, since(v::kSuspend));
    t.varU32("callBreakNumRounds", r.callBreakNumRounds, since(v::kCallBreak));
    t.f64("callBreakSecondWinnerPrizePart", r.callBreakSecondWinnerPrizePart, since(v::kCallBreak));
    // Below its version balanced is left as it was.
    t.varU32("balanced", r.balanced, since(v::kBalanced).keep());
    t.u32("templateTournamentId", r.templateTournamentId, since(v::kTemplateTournamentId));
};

// The log text: the players and the kinds first, the stakes and times next;
// the group activities, the attributes and the flags close it.
constexpr const char* kDumpOrder[] = {
    "id",
    "name",
    "state",
    "plrs",
    "numEntries",
    "numReEntries",
    "gameServerId",
    "numPlayersWithTickets",
    "numPlayersNotParticipated",
    "numPlayersKicked",
    "TT",
    "GT",
    "PT",
    "MT",
    "minPlrs",
    "maxPl",
    "balanced",
    "guaranteedPrize",
    "start",
    "regDate",
    "seatTime",
    "lateRegistrationTimeLimit",
    "rebuyTimeLimit",
    "tblSize",
    "prizeDistribution",
    "playerRegistered",
    "playerReEntryPossible",
    "grantTicketTName",
    "p2grantTicketTName",
    "entryMethod",
    "colorMark",
    "grantTicketTId",
    "lvlTime",
    "postAddonLvlTime",
    "style",
    "bnty_useKnockout",
    "bnty_knockoutValue",
    "bnty_useProgressiveKnockout",
    "bnty_progressiveKnockoutPart",
    "bnty_useBounty",
    "bnty_bountyValue",
    "bnty_useBountyPro",
    "bnty_bountyProValue",
    "bnty_MoneyType",
    "bountyPrizePool",
    "maxEntries",
    "entryUnionNumPlayers",
    "fastFoldOccupancy",
    "fastFoldMinPlayers",
    "fastFoldFinalStageNumPlayers",
    "reEntryTimeLimit",
    "useSeparateBuyInForReEntry",
    "reEntryBuyIn",
    "useSeparateEntryFeeForReEntry",
    "reEntryEntryFee",
    "mixedGameTypeName",
    "ipRestrictionMode",
    "gpsRestrictionMode",
    "chineseContinuousPlay",
    "handForHandMode",
    "needClubOwnerConfirm",
    "club",
    "clubBuyinCommission",
    "playingTimeLimitInLevels",
    "gameAnteType",
    "mphTemplateTournamentId",
    "mphPeriodBetweenSubphases",
    "mphPhaseNumber",
    "mphSubphaseNumber",
    "mphNumSubphases",
    "mphFinalTournamentId",
    "mphSubphasesFinalDate",
    "prizeTableName",
    "tokenPrizeMoneyType",
    "tokenPrizeAmount",
    "tokenPrizeTicketPrice",
    "ticketDistribution",
    "ticketPrice",
    "rabbitHuntingAllowed",
    "rabbitHuntingPrice",
    "shadowCopyPrizePool",
    "prize2",
    "prize2MoneyType",
    "unregisterDisabledPeriod",
    "numPrizePlaces",
    "numUniquePlayers",
    "templateTournamentId",
    "remainingPlayersToSuspend",
    "numLevelsToSuspend",
    "resumeDate",
    "callBreakNumRounds",
    "callBreakSecondWinnerPrizePart",
    "groupActivities",
    "attributes",
    "flags",
};

// Every field whatever the version.
constexpr wire::SDumpStyle kCompactDump = wire::SDumpStyle().unframed().separatedBy(" ").ordered(kDumpOrder);

} // namespace

CTournamentInfo::CTournamentInfo() = default;

CTournamentInfo::~CTournamentInfo() = default;

void CTournamentInfo::write(CBinaryOutStream& out) const
{
    wire::writeFields(*this, out, kFields);
}

void CTournamentInfo::read(CBinaryInStream& in)
{
    wire::readFields(*this, in, kFields);
}

std::uint64_t CTournamentInfo::serializedSize(std::uint32_t version) const
{
    return wire::fieldsSize(*this, version, kFields);
}

CStringUtf8 CTournamentInfo::dump(std::uint32_t /*version*/) const
{
    return CRecordText("CTournamentInfo( ").raw(dumpCompact()).raw(" )").take();
}

CStringUtf8 CTournamentInfo::dumpCompact() const
{
    return wire::dumpFields(*this, kFullProtocolVersion, kCompactDump, kFields);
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
