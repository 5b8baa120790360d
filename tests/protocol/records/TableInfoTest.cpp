#include "support/ScopedTimeSource.h"
#include "support/WireBytes.h"

#include "base/errors/Exception.h"
#include "protocol/records/TableInfo.h"

#include <gtest/gtest.h>

#include <string>

using namespace testsupport;
using namespace Vivor;
using namespace Vivor::tableversions;

namespace tableinfotest {
namespace {

constexpr std::uint32_t kCurrentVersion = 412;

template <typename TRecord>
TBytes bytesOf(const TRecord& record, std::uint32_t version)
{
    return writtenBytes(version, [&](CBinaryOutStream& out) { record.write(out); });
}

template <typename TRecord>
void readInto(TRecord& record, const TBytes& bytes, std::uint32_t version)
{
    CWireInput input(bytes, version);
    record.read(input.in());
    EXPECT_FALSE(input.failed());
    EXPECT_EQ(input.bytesRead(), bytes.size());
}

std::string text(const qal::base::CStringUtf8& value)
{
    return value.c_str();
}

CTableInfo tableWithData()
{
    CTableInfo table;
    table.tableId = 7;
    table.name = "Holdem 1";
    table.plrs = 5;
    table.gaFlags = 3;
    table.gactivities = {1, 2, 3};
    table.setAttribute("color", "red");
    return table;
}

const char* const kDefaultStateBody =
    ", plrs=0, cash=0-0-0, chDisabled=false, paused=false, adminPaused=false, H/hr=0, avgPot=0, "
    "numAwaitingPlrs=0, gameServerId=0, doneAutoResumeByNumPlayers=0, doneManualResume=0, "
    "resumeStamp=0000-00-00 00:00:00, rummyPrizePool=0, tableState=0, numRemainingBatch=0, secPerMove=0, "
    "secTimeBank=0, isFinalTournamentTable=0, isTerminating=0";

TEST(TableInfo, NewRecordDumpsEveryPartInOrder)
{
    const CTableInfo table;
    const CTableInfoPermanent permanent;
    const std::string permanentText = text(permanent.dump(kCurrentVersion));
    EXPECT_EQ(text(table.dump(kCurrentVersion)),
              permanentText + kDefaultStateBody + ", gaFlags=0, gactivities=0, attributes=[]");
}

TEST(TableInfo, StateOnItsOwnDumpsAfterTheIdAndHidesGatedFields)
{
    CTableInfoState state;
    state.tableId = 5;
    EXPECT_EQ(text(state.dump(kCurrentVersion)), std::string("Table[5]") + kDefaultStateBody);
    const std::string old = text(state.dump(186));
    EXPECT_EQ(old.substr(old.size() - 18), ", rummyPrizePool=0") << old;
    const std::string at362 = text(state.dump(362));
    EXPECT_NE(at362.find(", secTimeBank=0"), std::string::npos);
    EXPECT_EQ(at362.find("isFinalTournamentTable"), std::string::npos);
}

TEST(TableInfo, UnchangedRecordIsFiveBytesAndKeepsWhatTheReaderHolds)
{
    CTableInfo unchanged = tableWithData();
    unchanged.tableId = 9;
    unchanged.updateKind = CTableInfo::kUpdateUnchanged;
    for (std::uint32_t version : {0u, 216u, kCurrentVersion, kFullProtocolVersion}) {
        SCOPED_TRACE(version);
        const TBytes bytes = bytesOf(unchanged, version);
        EXPECT_EQ(hexText(bytes), "09 00 00 00 02");
        EXPECT_EQ(unchanged.serializedSize(version), 5u);

        CTableInfo reader = tableWithData();
        readInto(reader, bytes, version);
        EXPECT_EQ(reader.tableId, 9u);
        EXPECT_TRUE(reader.isUnchanged());
        EXPECT_EQ(text(reader.name), "Holdem 1");
        EXPECT_EQ(reader.plrs, 5u);
        EXPECT_EQ(reader.gactivities.size(), 3u);
        EXPECT_EQ(text(reader.attributeValue("color", "")), "red");
    }
    EXPECT_EQ(text(unchanged.dump(kCurrentVersion)), "Table[9] [UNCHANGED]");
}

TEST(TableInfo, AttributeBagTravelsFromVersion217)
{
    const CTableInfo source = tableWithData();
    const TBytes at216 = bytesOf(source, 216);
    const TBytes at217 = bytesOf(source, 217);
    EXPECT_EQ(at217.size(), at216.size() + source.attributesSerializedSize(217));

    CTableInfo reader;
    reader.setAttribute("kept", "yes");
    readInto(reader, at216, 216);
    EXPECT_EQ(text(reader.attributeValue("kept", "")), "yes");
    EXPECT_FALSE(reader.hasAttribute("color"));

    readInto(reader, at217, 217);
    EXPECT_FALSE(reader.hasAttribute("kept"));
    EXPECT_EQ(text(reader.attributeValue("color", "")), "red");
}

// Re-reading a table replaces its group activities: an activity the table has
// left must not stay in the set.
TEST(TableInfo, ReadingGroupActivitiesReplacesTheSetHeld)
{
    CTableInfo source = tableWithData();
    source.gactivities = {7};
    CTableInfo reader = tableWithData();
    ASSERT_EQ(reader.gactivities, (std::set<std::uint32_t>{1, 2, 3}));
    readInto(reader, bytesOf(source, kCurrentVersion), kCurrentVersion);
    EXPECT_EQ(reader.gactivities, (std::set<std::uint32_t>{7}));
    EXPECT_FALSE(reader.hasGroupActivity(1));
    EXPECT_TRUE(reader == source);

    source.clearGroupActivities();
    readInto(reader, bytesOf(source, kCurrentVersion), kCurrentVersion);
    EXPECT_TRUE(reader.gactivities.empty());
}

TEST(TableInfo, RepeatedGroupActivitiesOnTheWireAreStoredOnce)
{
    CTableInfoGroupActivity part;
    CWireInput input(fromHex("05 00 00 00 03 00 00 00 07 00 00 00 03 00 00 00 07 00 00 00"));
    part.read(input.in());
    EXPECT_EQ(part.gaFlags, 5u);
    EXPECT_EQ(part.gactivities, (std::set<std::uint32_t>{3, 7}));
}

TEST(TableInfo, GroupActivityDumpListsEachActivityOnItsOwnLine)
{
    CTableInfoGroupActivity part;
    EXPECT_EQ(text(part.dump(kCurrentVersion)), ", gaFlags=0, gactivities=0");
    part.gaFlags = 5;
    part.addGroupActivity(7);
    part.addGroupActivity(3);
    part.addGroupActivity(7);
    EXPECT_EQ(text(part.dump(kCurrentVersion)), ", gaFlags=5, gactivities=2\n[0] (3)\n[1] (7)\n");
    EXPECT_EQ(hexText(bytesOf(part, kCurrentVersion)), "05 00 00 00 02 00 00 00 03 00 00 00 07 00 00 00");
    EXPECT_EQ(part.serializedSize(kCurrentVersion), 16u);
}

TEST(TableInfo, MoreThanTenThousandGroupActivitiesAreRefusedBeforeAnyIsWritten)
{
    CTableInfoGroupActivity part;
    for (std::uint32_t i = 0; i <= 10000; ++i)
        part.addGroupActivity(i);
    const TBytes bytes = writtenBytes(kCurrentVersion, [&](CBinaryOutStream& out) {
        EXPECT_THROW(part.write(out), qal::base::EVectorMaxSizeExceed);
    });
    EXPECT_EQ(bytes.size(), 4u) << "only the flag word";

    CWireInput input(fromHex("00 00 00 00 11 27 00 00"));
    EXPECT_THROW(part.read(input.in()), qal::base::EVectorMaxSizeExceed);
}

TEST(TableInfo, GroupActivityFlagsWrapAt32AndRefuseLargerValues)
{
    struct SRow
    {
        std::uint32_t value;
        std::uint32_t flags;
    };
    const SRow rows[] = {{0, 0x1}, {5, 0x20}, {31, 0x80000000u}, {32, 0x1}};
    for (const SRow& row : rows) {
        CTableInfoGroupActivity part;
        part.setGroupActivityFlag(row.value);
        EXPECT_EQ(part.gaFlags, row.flags) << row.value;
        EXPECT_TRUE(part.hasGroupActivityFlag(row.value));
    }
    CTableInfoGroupActivity part;
    part.gaFlags = 6;
    try {
        part.setGroupActivityFlag(33);
        ADD_FAILURE() << "33 accepted";
    } catch (const qal::base::ELogicError& e) {
        EXPECT_STREQ(e.what(), "Wrong group activity value");
    }
    EXPECT_EQ(part.gaFlags, 6u);
    part.clearGroupActivityFlags();
    EXPECT_EQ(part.gaFlags, 0u);
    EXPECT_EQ(CTableInfoGroupActivity::maxGroupActivityValue(), 32u);
}

TEST(TableInfo, PlayersTravelAsOneByteBeforeVersion241)
{
    CTableInfoState state;
    state.plrs = 300;
    const TBytes at240 = bytesOf(state, 240);
    const TBytes at241 = bytesOf(state, 241);
    EXPECT_EQ(hexText(TBytes(at240.begin() + 4, at240.begin() + 5)), "2C");
    EXPECT_EQ(hexText(TBytes(at241.begin() + 4, at241.begin() + 6)), "AC 02");
    EXPECT_EQ(state.serializedSize(240), at240.size());
    EXPECT_EQ(state.serializedSize(241), at241.size());

    CTableInfoState reader;
    readInto(reader, at240, 240);
    EXPECT_EQ(reader.plrs, 44u);
    readInto(reader, at241, 241);
    EXPECT_EQ(reader.plrs, 300u);
}

TEST(TableInfo, StateFieldsAbsentAtAVersionTakeTheirDefaults)
{
    CTableInfoState source;
    source.tableState = -1;
    source.numRemainingBatch = 4;
    source.secPerMove = 15;
    source.secTimeBank = 90;
    source.isFinalTournamentTable = true;
    source.isTerminating = true;

    CTableInfoState reader;
    readInto(reader, bytesOf(source, 187), 187);
    EXPECT_EQ(reader.tableState, 255) << "one byte, widened without sign";
    EXPECT_EQ(reader.numRemainingBatch, 4u);
    EXPECT_EQ(reader.secPerMove, 0u);

    CTableInfoState full;
    readInto(full, bytesOf(source, kCurrentVersion), kCurrentVersion);
    readInto(full, bytesOf(source, 186), 186);
    EXPECT_EQ(full.tableState, 0);
    EXPECT_EQ(full.numRemainingBatch, 0u);
    EXPECT_EQ(full.secPerMove, 0u);
    EXPECT_EQ(full.secTimeBank, 0u);
    EXPECT_FALSE(full.isFinalTournamentTable);
    EXPECT_FALSE(full.isTerminating);

    readInto(full, bytesOf(source, 399), 399);
    EXPECT_TRUE(full.isFinalTournamentTable);
    EXPECT_FALSE(full.isTerminating);
}

TEST(TableInfo, EveryBaseReachesTheWholeRecord)
{
    CTableInfo table = tableWithData();
    table.insuranceType = 1;
    const TBytes whole = bytesOf(table, kCurrentVersion);
    const ISerializable& asRecord = static_cast<const CTableInfoBase&>(table);
    const CTableInfoPermanent& asPermanent = table;
    const CTableInfoState& asState = table;
    const CTableInfoGroupActivity& asGroup = table;
    EXPECT_EQ(bytesOf(asRecord, kCurrentVersion), whole);
    EXPECT_EQ(bytesOf(asPermanent, kCurrentVersion), whole);
    EXPECT_EQ(bytesOf(asState, kCurrentVersion), whole);
    EXPECT_EQ(bytesOf(asGroup, kCurrentVersion), whole);
    EXPECT_EQ(asState.serializedSize(kCurrentVersion), whole.size());
    EXPECT_EQ(text(asGroup.dump(kCurrentVersion)), text(table.dump(kCurrentVersion)));

    CTableInfo copy;
    copyThroughWireForm(table, copy);
    EXPECT_TRUE(copy == table);
}

TEST(TableInfo, CopiesAreDeepAndEqualityIgnoresTheUpdateKind)
{
    CTableInfo original = tableWithData();
    CTableInfo copy = original;
    copy.setAttribute("color", "blue");
    EXPECT_EQ(text(original.attributeValue("color", "")), "red");
    EXPECT_FALSE(copy == original);

    CTableInfo assigned;
    assigned = original;
    EXPECT_EQ(assigned.tableId, 7u);
    EXPECT_TRUE(assigned == original);
    assigned.updateKind = CTableInfo::kUpdateUnchanged;
    EXPECT_TRUE(assigned == original);
    assigned.gactivities.insert(99);
    EXPECT_FALSE(assigned == original);
    assigned = original;
    assigned.resumeStamp = "2024-01-01 00:00:00";
    EXPECT_FALSE(assigned == original);
}

TEST(TableInfo, RemainingPlayTimeCountsFromTheResumeStamp)
{
    CScopedTimeSource clock("2024-06-01 12:00:00");
    struct SRow
    {
        bool limitFlag;
        std::uint64_t limit;
        const char* resumeStamp;
        std::int32_t remaining;
    };
    const SRow rows[] = {
        {false, 3600, "2024-06-01 11:59:00", -1},
        {true, 0, "2024-06-01 11:59:00", -1},
        {true, 3600, "0000-00-00 00:00:00", 3600},
        {true, 3600, "2024-06-01 11:58:20", 3500},
        {true, 3600, "2024-06-01 10:00:00", -3600},
    };
    for (const SRow& row : rows) {
        CTableInfo table;
        if (row.limitFlag)
            table.m_tableFlags |= CTableFlagsMixin::kFlagPlayTimeLimit;
        table.playTimeLimit = row.limit;
        table.resumeStamp = row.resumeStamp;
        EXPECT_EQ(table.remainingPlayTime(), row.remaining) << row.limitFlag << " " << row.resumeStamp;
    }
}

TEST(TableInfo, DetachingFromAClubForgetsTheClubAndTheResumeState)
{
    CTableInfo table = tableWithData();
    table.isClubTable = true;
    table.club = 12;
    table.doneAutoResumeByNumPlayers = true;
    table.doneManualResume = true;
    table.resumeStamp = "2024-01-01 00:00:00";
    table.detachFromClub();
    EXPECT_FALSE(table.isClubTable);
    EXPECT_EQ(table.club, 0u);
    EXPECT_FALSE(table.doneAutoResumeByNumPlayers);
    EXPECT_FALSE(table.doneManualResume);
    EXPECT_EQ(text(table.resumeStamp), "0000-00-00 00:00:00");
    EXPECT_EQ(text(table.name), "Holdem 1");
}

} // namespace
} // namespace tableinfotest
