#include "support/WireBytes.h"

#include "protocol/records/TableInfoPermanent.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

using namespace testsupport;
using namespace Vivor;
using namespace Vivor::tableversions;

namespace tableinfopermanenttest {
namespace {

constexpr std::uint32_t kCurrentVersion = 412;
// tableId, tour, GT, the 13-byte name with its prefix, three one-byte amounts,
// PType, MT, speed and seats come before the flag word of a new fixed part.
constexpr std::size_t kFlagWordOffset = 31;

TBytes bytesOf(const CTableInfoPermanent& table, std::uint32_t version)
{
    return writtenBytes(version, [&](CBinaryOutStream& out) { table.write(out); });
}

CTableInfoPermanent readBack(const TBytes& bytes, std::uint32_t version, CTableInfoPermanent reader = {})
{
    CWireInput input(bytes, version);
    reader.read(input.in());
    EXPECT_FALSE(input.failed());
    EXPECT_EQ(input.bytesRead(), bytes.size());
    return reader;
}

std::uint32_t wireFlagWord(const TBytes& bytes)
{
    return static_cast<std::uint32_t>(bytes[kFlagWordOffset]) | (std::uint32_t(bytes[kFlagWordOffset + 1]) << 8) |
        (std::uint32_t(bytes[kFlagWordOffset + 2]) << 16) | (std::uint32_t(bytes[kFlagWordOffset + 3]) << 24);
}

TEST(TableInfoPermanent, NewFixedPartWritesItsDefaultsInWireOrder)
{
    const std::string expected = std::string("00 00 00 00 ") // tableId
        + "00 00 00 00 "                                       // tour
        + "48 "                                                // GT 'H'
        + "0D 00 55 6E 6E 61 6D 65 64 20 74 61 62 6C 65 "      // name
        + "01 02 00 "                                          // smallBlind, bigBlind, ante
        + "46 50 05 06 "                                       // PType 'F', MT 'P', speed, seats
        + "00 00 04 00 "                                       // m_tableFlags
        + "00 00 00 "                                          // tag, requirePlayerTag
        + "00 00 00 00 00 00 00 00 00 00 00 00 "               // templateTableId, numRestraddleAllowed, creatorId
        + "00 00 "                                             // rakeTN
        + "01 04 32 02 00 00 00 "                              // decks, ffMaxEntries, ffOccupancy, ffMinPlayers
        + "00 00 00 00 00 "                                    // useGroupActivityFilter, style, isClubTable, needClubOwnerConfirm
        + "00 00 00 00 00 00 00 00 "                           // club, playTimeLimit
        + "00 00 00 00 00 00 "                                 // min/maxBuyinAmount, mixedGameTypeName, cashTableName
        + "5F 5F 5F "                                          // ip, gps, watchers modes
        + "00 00 00 00 00 00 00 00 00 00 "                     // useFixedRake, fixedRakePart, fixedRakeCap
        + "5F 00 5F "                              // useFixedRakePerHand, fixedRakePerHandValue, chineseContinuousPlay
        + "13 00 30 30 30 30 2D 30 30 2D 30 30 20 30 30 3A 30 30 3A 30 30 " // expectingStopStamp
        + "00 00 5F 5F "                           // isAutoResumedByNumPlayers, autoResumedNumPlayers, runItTwice, balanced
        + "0D 01 00 00 "                           // rummyCardsOnHand, rummyNumDeals, rabbitHuntingPrice, rummyPoolType
        + "5F 5F 5F 00 00 00 00 "                  // tbtRakeSchema, gameAnteType, betDealJackpotType, jackpotBankId
        + "00 00 00 00 00 00 00 00 00 "            // vpipMinValue, vpipMinHands
        + "01 00 00 00 00 "                        // numOfTables, callTimeSec, freeze..., threshold, callBreakNumRounds
        + "00 00 00 00 00 00 00 00 "               // callBreakSecondWinnerPrizePart
        + "00 00 00 00 "                           // maxBetThreshold, big2ScoreType, big2MaxScorePoints, insuranceType
        + "00 00 00 00 00 00";                     // bombPot mode, hands 1 and 2, antes 1 and 2, plrs
    const CTableInfoPermanent table;
    const TBytes bytes = bytesOf(table, kCurrentVersion);
    EXPECT_EQ(hexText(bytes), expected);
    EXPECT_EQ(table.serializedSize(kCurrentVersion), bytes.size());
}

TEST(TableInfoPermanent, NewFixedPartDumpsItsDefaults)
{
    const CTableInfoPermanent table;
    EXPECT_EQ(std::string(table.dump(kCurrentVersion).c_str()),
              "Table[0], tour=0, name=Unnamed table, GT=gt.holdem, PType=pt.fixed, MT=default, blinds=1/2, "
              "speed=default, seats=6 ante=0 decks=1 tag= requirePlayerTag=0 templateTableId=0 "
              "numRestraddleAllowed=0 creatorId=0 rakeTN= ffMaxEntries=4 ffOccupancy=50 ffMinPlayers=2 "
              "useGroupActivityFilter=0 style= isClubTable=0 needClubOwnerConfirm=0 club=0 playTimeLimit=0 "
              "minBuyinAmount=0 maxBuyinAmount=0 mixedGameTypeName= cashTableName= ipRestrictionMode=_ "
              "gpsRestrictionMode=_ chineseContinuousPlay=_ watchersWriteToChatMode=_ useFixedRake=0 "
              "fixedRakePart=0 fixedRakeCap=0 useFixedRakePerHand=_ fixedRakePerHandValue=0 "
              "expectingStopStamp=0000-00-00 00:00:00 isAutoResumedByNumPlayers=0 autoResumedNumPlayers=0 "
              "runItTwiceMode=_ balancedMode=_ rummyCardsOnHand=13 rummyNumDeals=1 rummyPoolType=0 "
              "rabbitHuntingPrice=0 tbtRakeSchema=_ gameAnteType=_ betDealJackpotType=_ jackpotBankId=0 "
              "vpipMinValue=0 vpipMinHands=0 numOfTables=1 callTimeSec=0 freezeCallTimeSec=0 "
              "freezeCallTimeThresholdSec=0 callBreakNumRounds=0 callBreakSecondWinnerPrizePart=0 "
              "maxBetThreshold=0 big2ScoreType=0 big2MaxScorePoints=0 insuranceType=0 "
              "bombPot={mode=0hands=0/0 ante=0/0 plrs=0} [_____Rj____]");
}

TEST(TableInfoPermanent, DumpShowsGatedPiecesOnlyFromTheirVersions)
{
    struct SRow
    {
        std::uint32_t version;
        const char* piece;
        bool shown;
    };
    const SRow rows[] = {
        {185, " vpipMinValue=", false},           {186, " vpipMinValue=0 vpipMinHands=0", true},
        {205, " numOfTables=", false},            {206, " numOfTables=1", true},
        {272, " fixedRakePerHandValue=", false},  {280, " fixedRakePerHandValue=0", true},
        {280, " useFixedRakePerHand=", false},    {282, " useFixedRakePerHand=_", true},
        {353, " insuranceType=", false},          {354, " insuranceType=0", true},
        {389, " bombPot=", false},                {185, " watchersWriteToChatMode=_", true},
        {185, "jackpotBankId=0 [_____Rj____]", true},
    };
    const CTableInfoPermanent table;
    for (const SRow& row : rows) {
        SCOPED_TRACE(::testing::Message() << row.version << " " << row.piece);
        const std::string text = table.dump(row.version).c_str();
        EXPECT_EQ(text.find(row.piece) != std::string::npos, row.shown) << text;
    }
}

TEST(TableInfoPermanent, FlagPieceShowsOneLetterGroupPerSetGroup)
{
    struct SRow
    {
        std::uint32_t flags;
        const char* piece;
    };
    const SRow rows[] = {
        {0, " [__________]"},
        {0xFFFFFFFFu, " [PMJSFRjTVSaCp]"},
        {0x1000000, " [__J_______]"}, // any bit of the J group
        {0x8, " [__J_______]"},
        {0x1 | 0x20 | 0x200000 | 0x20000000, " [P__S__T__Cp]"},
        {0x400 | 0x4000, " [__________]"}, // bits without a letter
    };
    for (const SRow& row : rows) {
        CTableInfoPermanent table;
        table.m_tableFlags = row.flags;
        const std::string text = table.dump(kCurrentVersion).c_str();
        EXPECT_EQ(text.substr(text.size() - std::string(row.piece).size()), row.piece) << std::hex << row.flags;
    }
}

// The insurance type reaches peers that do not know the field through bit 14
// of the flag word; the reader never keeps that bit.
TEST(TableInfoPermanent, InsuranceBitTravelsWheneverTheTypeIsOne)
{
    struct SRow
    {
        std::uint32_t insuranceType;
        std::uint32_t version;
        bool bitOnWire;
        std::uint32_t typeRead;
    };
    const SRow rows[] = {
        {1, 353, true, 1},  // the bit is the only carrier
        {2, 353, false, 0}, // other types cannot travel to such a peer
        {0, 353, false, 0},
        {1, 354, true, 1}, // both the bit and the field
        {2, 354, false, 2},
        {1, kFullProtocolVersion, true, 1},
    };
    for (const SRow& row : rows) {
        SCOPED_TRACE(::testing::Message() << "type " << row.insuranceType << " at " << row.version);
        CTableInfoPermanent table;
        table.insuranceType = row.insuranceType;
        const TBytes bytes = bytesOf(table, row.version);
        EXPECT_EQ((wireFlagWord(bytes) & CTableFlagsMixin::kFlagInsurance) != 0, row.bitOnWire);
        EXPECT_EQ(table.m_tableFlags, CTableFlagsMixin::kDefaultTableFlags) << "the writer's word is not changed";

        CTableInfoPermanent reader;
        reader.insuranceType = 7;
        const CTableInfoPermanent back = readBack(bytes, row.version, reader);
        EXPECT_EQ(back.insuranceType, row.typeRead);
        EXPECT_EQ(back.m_tableFlags, CTableFlagsMixin::kDefaultTableFlags);
    }
}

TEST(TableInfoPermanent, AReceivedInsuranceBitIsClearedEvenWhenTheFieldTravels)
{
    CTableInfoPermanent table;
    table.m_tableFlags |= CTableFlagsMixin::kFlagInsurance;
    table.insuranceType = 3;
    const CTableInfoPermanent back = readBack(bytesOf(table, kCurrentVersion), kCurrentVersion);
    EXPECT_EQ(back.insuranceType, 3u);
    EXPECT_FALSE(back.hasTableFlags(CTableFlagsMixin::kFlagInsurance));
}

TEST(TableInfoPermanent, FieldsAbsentAtAVersionTakeTheirStatedValues)
{
    CTableInfoPermanent source;
    source.watchersWriteToChatMode = 'W';
    source.useFixedRakePerHand = 'E';
    source.fixedRakePerHandValue = 40;
    source.vpipMinValue = 0.5;
    source.vpipMinHands = 9;
    source.numOfTables = 7;
    source.callTimeSec = 30;
    source.freezeCallTimeThresholdSec = 4;
    source.bombPotPlrs = 5;

    // A reader that holds other values for every gated field.
    CTableInfoPermanent reader = source;
    reader.watchersWriteToChatMode = 'X';
    reader.useFixedRakePerHand = 'X';

    const CTableInfoPermanent at203 = readBack(bytesOf(source, 203), 203, reader);
    EXPECT_EQ(at203.watchersWriteToChatMode, '_');
    EXPECT_EQ(at203.vpipMinValue, 0.5);

    const CTableInfoPermanent at205 = readBack(bytesOf(source, 205), 205, reader);
    EXPECT_EQ(at205.numOfTables, 1u) << "an old peer's table counts as one table";
    EXPECT_EQ(at205.watchersWriteToChatMode, 'W');

    const CTableInfoPermanent at280 = readBack(bytesOf(source, 280), 280, reader);
    EXPECT_EQ(at280.fixedRakePerHandValue, 40);
    EXPECT_EQ(at280.useFixedRakePerHand, '_');
    EXPECT_EQ(at280.bombPotPlrs, 0u);

    const CTableInfoPermanent at185 = readBack(bytesOf(source, 185), 185, reader);
    EXPECT_EQ(at185.vpipMinValue, 0.0);
    EXPECT_EQ(at185.vpipMinHands, 0u);
    EXPECT_EQ(at185.callTimeSec, 0u);
    EXPECT_EQ(at185.freezeCallTimeThresholdSec, 0u);
    EXPECT_EQ(at185.fixedRakePerHandValue, 0);
}

TEST(TableInfoPermanent, SizeCountsTwoAndFourByteTextPrefixes)
{
    for (std::size_t length : {std::size_t(32767), std::size_t(32768)}) {
        CTableInfoPermanent table;
        table.name = std::string(length, 'n').c_str();
        const TBytes bytes = bytesOf(table, kCurrentVersion);
        EXPECT_EQ(table.serializedSize(kCurrentVersion), bytes.size()) << length;
        EXPECT_EQ(readBack(bytes, kCurrentVersion).name.size(), length);
    }
}

TEST(TableInfoPermanent, NarrowFieldsWidenWithoutSignAndCodesWithSign)
{
    CTableInfoPermanent table;
    table.seats = 300;
    table.speed = 0x1FF;
    table.GT = -56;
    table.rummyPoolType = -1;
    table.ffMinPlayers = 0x100000002ull;
    const CTableInfoPermanent back = readBack(bytesOf(table, kCurrentVersion), kCurrentVersion);
    EXPECT_EQ(back.seats, 44u);
    EXPECT_EQ(back.speed, 255u);
    EXPECT_EQ(back.GT, -56);
    EXPECT_EQ(back.rummyPoolType, -1);
    EXPECT_EQ(back.ffMinPlayers, 2u);
    EXPECT_NE(std::string(back.dump(kCurrentVersion).c_str()).find("GT=default"), std::string::npos);
}

TEST(TableInfoPermanent, FixedRakePerHandNeedsTheFlagAValueAndTheMode)
{
    struct SRow
    {
        bool flag;
        long long value;
        char mode;
        bool activeWhenUnset;
        bool active;
    };
    const SRow rows[] = {
        {true, 10, 'E', false, true},  {true, 10, '_', true, true},  {true, 10, '_', false, false},
        {true, 10, 'D', true, false},  {false, 10, 'E', true, false}, {true, 0, 'E', true, false},
        {true, -5, 'E', true, false},
    };
    for (const SRow& row : rows) {
        CTableInfoPermanent table;
        if (row.flag)
            table.m_tableFlags |= CTableFlagsMixin::kFlagFixedRakePerHand;
        table.fixedRakePerHandValue = row.value;
        table.useFixedRakePerHand = row.mode;
        EXPECT_EQ(table.isFixedRakePerHandActive(row.activeWhenUnset), row.active)
            << row.flag << " " << row.value << " " << row.mode << " " << row.activeWhenUnset;
    }
}

TEST(TableInfoPermanent, AMixedGameNameMakesAMixedFixedPotGameExceptForCustomGames)
{
    CTableInfoPermanent mixed;
    mixed.GT = 'O';
    mixed.PType = 'P';
    mixed.mixedGameTypeName = "HORSE";
    mixed.normalizeMixedGameType();
    EXPECT_EQ(mixed.GT, '#');
    EXPECT_EQ(mixed.PType, 'F');

    CTableInfoPermanent custom = mixed;
    custom.GT = '"';
    custom.PType = 'P';
    custom.normalizeMixedGameType();
    EXPECT_EQ(custom.GT, '"');
    EXPECT_EQ(custom.PType, 'P');

    CTableInfoPermanent plain;
    plain.GT = 'O';
    plain.PType = 'P';
    plain.normalizeMixedGameType();
    EXPECT_EQ(plain.GT, 'O');
    EXPECT_EQ(plain.PType, 'P');
}

TEST(TableInfoPermanent, PlayerTagMismatchComparesTrimmedLowerCaseTags)
{
    struct SRow
    {
        bool required;
        const char* tableTag;
        const char* playerTag;
        bool mismatch;
    };
    const SRow rows[] = {
        {false, "vip", "other", false}, {true, "  \t", "other", false}, {true, " VIP ", "vip", false},
        {true, "vip", "\tViP\n", false}, {true, "vip", "vips", true},     {true, "vip", "", true},
    };
    for (const SRow& row : rows) {
        CTableInfoPermanent table;
        table.requirePlayerTag = row.required;
        table.tag = row.tableTag;
        EXPECT_EQ(table.isPlayerTagMismatch(row.playerTag), row.mismatch) << row.tableTag << "|" << row.playerTag;
    }
}

TEST(TableInfoPermanent, EqualityCoversIdFlagsAndFields)
{
    const CTableInfoPermanent base;
    CTableInfoPermanent other = base;
    EXPECT_TRUE(other == base);
    other.tableId = 1;
    EXPECT_FALSE(other == base);
    other = base;
    other.m_tableFlags = 0;
    EXPECT_FALSE(other == base);
    other = base;
    other.bombPotPlrs = 1;
    EXPECT_FALSE(other == base);
    other = base;
    other.fixedRakePart = std::numeric_limits<double>::quiet_NaN();
    EXPECT_FALSE(other == other) << "a NaN is never equal";
}

} // namespace
} // namespace tableinfopermanenttest
