#pragma once

// The field lists of the table record's parts (see FieldTransfer.h): the id,
// the fixed part, the changing part and the group activities. The part
// records and the whole table record are made of them.

#include "protocol/records/FieldDumper.h"
#include "protocol/records/TableInfoBase.h"
#include "protocol/records/TableInfoGroupActivity.h"
#include "protocol/records/TableInfoPermanent.h"
#include "protocol/records/TableInfoState.h"
#include "protocol/text/ValueKeys.h"

#include <cstdint>
#include <set>

namespace Vivor::tablefields {

using namespace fields;

// "Table[" id "]".
inline void appendTableId(CRecordText& text, std::uint32_t id)
{
    text.number("Table[", id).raw("]");
}

inline constexpr auto kId = [](auto& r, auto& t) { t.u32("tableId", r.tableId, dumpedRaw(appendTableId)); };

// The flag word. Peers that do not know insuranceType learn that it is 1 from
// the insurance bit; a read clears that bit and hands the word as sent to
// wireFlags, for the insurance type of such peers.
struct SFlagWord
{
    using Value = std::uint32_t;
    using DefaultForm = SNotDumped;

    bool insuranceIsOne;
    std::uint32_t* wireFlags;

    void write(CBinaryOutStream& out, std::uint32_t flags) const
    {
        wire::u32().write(out, insuranceIsOne ? (flags | CTableFlagsMixin::kFlagInsurance) : flags);
    }
    void read(CBinaryInStream& in, std::uint32_t& flags) const
    {
        *wireFlags = flags;
        wire::u32().read(in, *wireFlags);
        flags = *wireFlags & ~CTableFlagsMixin::kFlagInsurance;
    }
    static std::uint64_t size(std::uint32_t, std::uint32_t) { return 4; }
};

// The bomb pot's player count closes its braces.
inline void appendBombPotPlayers(CRecordText& text, std::uint32_t players)
{
    text.number("", players).raw("}");
}

// The fixed part's log text shows its first fields, the ante and the decks in
// an order of their own.
inline constexpr const char* kPermanentDumpOrder[] = {
    "tableId",
    "tour",
    "name",
    "GT",
    "PType",
    "MT",
    "blinds",
    "bigBlind",
    "speed",
    "seats",
    "ante",
    "decks",
    "tag",
    "requirePlayerTag",
    "templateTableId",
    "numRestraddleAllowed",
    "creatorId",
    "rakeTN",
    "ffMaxEntries",
    "ffOccupancy",
    "ffMinPlayers",
    "useGroupActivityFilter",
    "style",
    "isClubTable",
    "needClubOwnerConfirm",
    "club",
    "playTimeLimit",
    "minBuyinAmount",
    "maxBuyinAmount",
    "mixedGameTypeName",
    "cashTableName",
    "ipRestrictionMode",
    "gpsRestrictionMode",
    "chineseContinuousPlay",
    "watchersWriteToChatMode",
    "useFixedRake",
    "fixedRakePart",
    "fixedRakeCap",
    "useFixedRakePerHand",
    "fixedRakePerHandValue",
    "expectingStopStamp",
    "isAutoResumedByNumPlayers",
    "autoResumedNumPlayers",
    "runItTwiceMode",
    "balancedMode",
    "rummyCardsOnHand",
    "rummyNumDeals",
    "rummyPoolType",
};

// The fixed part after the id; its log text ends with the flag piece.
inline constexpr auto kPermanentBody = [](auto& r, auto& t) {
    namespace v = tableversions;
    t.dumpSeparator(" ");
    t.u32("tour", r.tour, label(", tour="));
    t.charCode("GT", r.GT, asKey(converters::kGameType), label(", GT="));
    t.text("name", r.name, label(", name="));
    t.money("blinds", r.smallBlind, asFunds(r.MT), label(", blinds="));
    t.money("bigBlind", r.bigBlind, asFunds(r.MT), label("/"));
    t.money("ante", r.ante);
    t.charCode("PType", r.PType, asKey(converters::kPotType), label(", PType="));
    t.charCode("MT", r.MT, asKey(converters::kMoneyType), label(", MT="));
    t.u32AsU8("speed", r.speed, asKey(converters::kGameSpeed), label(", speed="));
    t.u64AsU8("seats", r.seats, label(", seats="));
    std::uint32_t wireFlags = 0;
    t.field("flags", r.m_tableFlags, SFlagWord{r.insuranceType == 1, &wireFlags});
    t.text("tag", r.tag);
    t.flag("requirePlayerTag", r.requirePlayerTag);
    t.u32("templateTableId", r.templateTableId);
    t.u32("numRestraddleAllowed", r.numRestraddleAllowed);
    t.u32("creatorId", r.creatorId);
    t.text("rakeTN", r.rakeTN);
    t.u64AsU8("decks", r.decks);
    t.u64AsU8("ffMaxEntries", r.ffMaxEntries);
    t.u64AsU8("ffOccupancy", r.ffOccupancy);
    t.u64AsU32("ffMinPlayers", r.ffMinPlayers);
    t.flag("useGroupActivityFilter", r.useGroupActivityFilter);
    t.text("style", r.style);
    t.flag("isClubTable", r.isClubTable);
    t.flag("needClubOwnerConfirm", r.needClubOwnerConfirm);
    t.u32("club", r.club);
    t.u64AsU32("playTimeLimit", r.playTimeLimit);
    t.money("minBuyinAmount", r.minBuyinAmount);
    t.money("maxBuyinAmount", r.maxBuyinAmount);
    t.text("mixedGameTypeName", r.mixedGameTypeName);
    t.text("cashTableName", r.cashTableName);
    t.character("ipRestrictionMode", r.ipRestrictionMode);
    t.character("gpsRestrictionMode", r.gpsRestrictionMode);
    t.character("watchersWriteToChatMode", r.watchersWriteToChatMode,
                since(v::kWatchersWriteToChat, '_').dumpedAlways());
    t.flag("useFixedRake", r.useFixedRake);
    t.f64("fixedRakePart", r.fixedRakePart);
    t.money("fixedRakeCap", r.fixedRakeCap);
    t.character("useFixedRakePerHand", r.useFixedRakePerHand, since(v::kUseFixedRakePerHand, '_'));
    t.money("fixedRakePerHandValue", r.fixedRakePerHandValue, since(v::kFixedRakePerHandValue));
    t.character("chineseContinuousPlay", r.chineseContinuousPlay);
    t.text("expectingStopStamp", r.expectingStopStamp);
    t.flag("isAutoResumedByNumPlayers", r.isAutoResumedByNumPlayers);
    t.u32AsU8("autoResumedNumPlayers", r.autoResumedNumPlayers);
    t.character("runItTwiceMode", r.runItTwiceMode);
    t.charCode("balancedMode", r.balancedMode, asChar);
    t.u64AsVarU32("rummyCardsOnHand", r.rummyCardsOnHand);
    t.u64AsVarU32("rummyNumDeals", r.rummyNumDeals);
    t.money("rabbitHuntingPrice", r.rabbitHuntingPrice);
    t.charCode("rummyPoolType", r.rummyPoolType);
    t.character("tbtRakeSchema", r.tbtRakeSchema);
    t.charCode("gameAnteType", r.gameAnteType, asChar);
    t.charCode("betDealJackpotType", r.betDealJackpotType, asChar);
    t.u32("jackpotBankId", r.jackpotBankId);
    t.f64("vpipMinValue", r.vpipMinValue, since(v::kVpip));
    t.u64AsVarU32("vpipMinHands", r.vpipMinHands, since(v::kVpip));
    t.u64AsVarU32("numOfTables", r.numOfTables, since(v::kNumOfTables, std::uint64_t(1)));
    t.u64AsVarU32("callTimeSec", r.callTimeSec, since(v::kCallTime));
    t.u64AsVarU32("freezeCallTimeSec", r.freezeCallTimeSec, since(v::kCallTime));
    t.u64AsVarU32("freezeCallTimeThresholdSec", r.freezeCallTimeThresholdSec, since(v::kFreezeCallTimeThreshold));
    t.varU32("callBreakNumRounds", r.callBreakNumRounds, since(v::kCallBreakNumRounds));
    t.f64("callBreakSecondWinnerPrizePart", r.callBreakSecondWinnerPrizePart,
          since(v::kCallBreakSecondWinnerPrizePart));
    t.money("maxBetThreshold", r.maxBetThreshold, since(v::kMaxBetThreshold));
    t.varU32("big2ScoreType", r.big2ScoreType, since(v::kBig2Score));
    t.varU32("big2MaxScorePoints", r.big2MaxScorePoints, since(v::kBig2Score));
    const std::uint32_t insuranceFromFlag = (wireFlags & CTableFlagsMixin::kFlagInsurance) != 0 ? 1 : 0;
    t.varU32("insuranceType", r.insuranceType, since(v::kInsuranceType, insuranceFromFlag));
    t.varU32("bombPotMode", r.bombPotMode, since(v::kBombPot), label(" bombPot={mode="));
    t.varU32("bombPotHands1", r.bombPotHands1, since(v::kBombPot), label("hands="));
    t.varU32("bombPotHands2", r.bombPotHands2, since(v::kBombPot), label("/"));
    t.money("bombPotAnte1", r.bombPotAnte1, since(v::kBombPot), label(" ante="));
    t.money("bombPotAnte2", r.bombPotAnte2, since(v::kBombPot), label("/"));
    t.varU32("bombPotPlrs", r.bombPotPlrs, since(v::kBombPot), label(" plrs="), dumpedAs(appendBombPotPlayers));
    t.dumpPiece([&r](CRecordText& text) { text.raw(r.dumpTableFlags()); });
};

// The changing part after the id. Its amounts show without a money type.
inline constexpr std::int32_t kNoMoneyTypeForDump = -1;

inline constexpr auto kStateBody = [](auto& r, auto& t) {
    namespace v = tableversions;
    t.dumpSeparator(", ");
    // One byte before version 241.
    t.u64AsVarU32("plrs", r.plrs, since(v::kPlayersAsVarInt).keep());
    t.u64AsU8("plrs", r.plrs, before(v::kPlayersAsVarInt).keep());
    t.money("cash", r.cash[0], asFunds(kNoMoneyTypeForDump));
    t.money("cash1", r.cash[1], asFunds(kNoMoneyTypeForDump), label("-"));
    t.money("cash2", r.cash[2], asFunds(kNoMoneyTypeForDump), label("-"));
    t.flag("chDisabled", r.chDisabled, asTrueFalse);
    t.flag("paused", r.paused, asTrueFalse);
    t.flag("adminPaused", r.adminPaused, asTrueFalse);
    t.u32AsU8("H/hr", r.handsPerHour);
    t.money("avgPot", r.avgPot, asFunds(kNoMoneyTypeForDump));
    t.u32("numAwaitingPlrs", r.numAwaitingPlrs);
    t.u32("gameServerId", r.gameServerId);
    t.flag("doneAutoResumeByNumPlayers", r.doneAutoResumeByNumPlayers);
    t.flag("doneManualResume", r.doneManualResume);
    t.text("resumeStamp", r.resumeStamp);
    t.money("rummyPrizePool", r.rummyPrizePool);
    t.i32AsU8("tableState", r.tableState, since(v::kTableState));
    t.u32AsU8("numRemainingBatch", r.numRemainingBatch, since(v::kTableState));
    t.varU32("secPerMove", r.secPerMove, since(v::kMoveTimes));
    t.varU32("secTimeBank", r.secTimeBank, since(v::kMoveTimes));
    t.flag("isFinalTournamentTable", r.isFinalTournamentTable, since(v::kFinalTournamentTable));
    t.flag("isTerminating", r.isTerminating, since(v::kTerminating));
};

// The group activities: a u32 count (at most 10000), then each activity as a
// u32 in ascending order. A read replaces the set; each activity read counts,
// also one the input cut short.
struct SGroupActivities
{
    using Value = std::set<std::uint32_t>;
    using DefaultForm = SNoDefaultForm;

    static void write(CBinaryOutStream& out, const std::set<std::uint32_t>& activities)
    {
        wire::u32().writeCount(out, static_cast<unsigned int>(activities.size()), 0);
        for (std::uint32_t activity : activities)
            wire::u32().write(out, activity);
    }
    static void read(CBinaryInStream& in, std::set<std::uint32_t>& activities)
    {
        activities.clear();
        unsigned int count = 0;
        wire::u32().readCount(in, count, 0, 0);
        for (unsigned int i = 0; i < count; ++i) {
            std::uint32_t activity = 0;
            wire::u32().read(in, activity);
            activities.insert(activity);
        }
    }
    static std::uint64_t size(const std::set<std::uint32_t>& activities, std::uint32_t)
    {
        return 4 + 4 * static_cast<std::uint64_t>(activities.size());
    }
};

// The count and, when there are any, a line feed and one line "[index]
// (value)" per activity.
inline void appendGroupActivities(CRecordText& text, const std::set<std::uint32_t>& activities)
{
    text.number("", activities.size());
    if (activities.empty())
        return;
    text.raw("\n");
    std::size_t index = 0;
    for (std::uint32_t activity : activities)
        text.number("[", index++).number("] (", activity).raw(")\n");
}

inline constexpr auto kGroupActivity = [](auto& r, auto& t) {
    t.dumpSeparator(", ");
    t.u32("gaFlags", r.gaFlags, label(", gaFlags="));
    t.field("gactivities", r.gactivities, SGroupActivities{}, dumpedAs(appendGroupActivities));
};

} // namespace Vivor::tablefields
