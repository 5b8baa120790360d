// The small records: table events, translations, seated-down entries, servers
// and random blocks.

#include "support/WireBytes.h"

#include "base/errors/Exception.h"
#include "protocol/records/RndBlock.h"
#include "protocol/records/ServerInfo.h"
#include "protocol/records/TableEvent.h"
#include "protocol/records/TournamentPlayerSeatedDown.h"
#include "protocol/records/Translation.h"

#include <gtest/gtest.h>

#include <string>

using namespace testsupport;
using namespace Vivor;

namespace smalltablerecordstest {
namespace {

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

TEST(SmallTableRecords, NewRecordsDumpTheirDefaults)
{
    struct SRow
    {
        std::string dumped;
        const char* expected;
    };
    const SRow rows[] = {
        {text(CTableEvent().dump(412)), "CTableEvent( tableId=0, playerEntryIdx=0, eventType=0, text= )"},
        {text(CTranslation().dump(412)), "CTranslation(  :=  )"},
        {text(CTournamentPlayerSeatedDown().dump(412)),
         "CTournamentPlayerSeatedDown( tableId=0 playerId=0 playerEntryIdx=0 playerInTournamentId=0 causeCode=0 )"},
        {text(CServerInfo().dump(412)),
         "CServerInfo( id=0, slot=, terminating=no, upTime=0, isAppServer=no, host=, port=0, wsURI=, type= , "
         "gameTypes= )"},
        {text(CRndBlock().dump(412)), "CRndBlock( empty )"},
    };
    for (const SRow& row : rows)
        EXPECT_EQ(row.dumped, row.expected);
}

TEST(TableEvent, NarrowFieldsAndDump)
{
    CTableEvent event;
    event.tableId = 1;
    event.playerEntryIdx = 300;
    event.eventType = -1;
    event.text = "hi";
    const TBytes bytes = bytesOf(event, 0);
    EXPECT_EQ(hexText(bytes), "01 00 00 00 2C FF 02 00 68 69");
    EXPECT_EQ(event.serializedSize(0), bytes.size());
    CTableEvent back;
    readInto(back, bytes, 0);
    EXPECT_EQ(back.playerEntryIdx, 44u);
    EXPECT_EQ(back.eventType, -1);
    EXPECT_EQ(text(back.dump(0)), "CTableEvent( tableId=1, playerEntryIdx=44, eventType=-1, text=hi )");
    EXPECT_FALSE(back == event);
    back.playerEntryIdx = 300;
    EXPECT_TRUE(back == event);
}

TEST(TableEvent, LongTextsTakeAFourByteLength)
{
    for (std::size_t length : {std::size_t(32767), std::size_t(32768)}) {
        CTableEvent event;
        event.text = std::string(length, 'x').c_str();
        // tableId, entry index, type and a two- or four-byte length before the text.
        EXPECT_EQ(event.serializedSize(0), 8 + length + (length >= 32768 ? 2 : 0));
        EXPECT_EQ(event.serializedSize(0), bytesOf(event, 0).size());
    }
}

TEST(Translation, WireFormAndDump)
{
    const CTranslation translation("a", "bc");
    const TBytes bytes = bytesOf(translation, 0);
    EXPECT_EQ(hexText(bytes), "01 00 61 02 00 62 63");
    EXPECT_EQ(translation.serializedSize(0), 7u);
    EXPECT_EQ(text(translation.dump(0)), "CTranslation( a := bc )");
    CTranslation back;
    readInto(back, bytes, 0);
    EXPECT_EQ(text(back.key), "a");
    EXPECT_EQ(text(back.text), "bc");
}

TEST(TournamentPlayerSeatedDown, FieldsAndDumpGrowWithTheVersion)
{
    const CTournamentPlayerSeatedDown seated(1, 2, 300, -1, 5);
    struct SRow
    {
        std::uint32_t version;
        const char* bytes;
        const char* dump;
    };
    const SRow rows[] = {
        {398, "01 00 00 00 02 00 00 00 2C", "CTournamentPlayerSeatedDown( tableId=1 playerId=2 playerEntryIdx=300 )"},
        {400, "01 00 00 00 02 00 00 00 2C 05 00 00 00",
         "CTournamentPlayerSeatedDown( tableId=1 playerId=2 playerEntryIdx=300 playerInTournamentId=5 )"},
        {401, "01 00 00 00 02 00 00 00 2C 05 00 00 00 FF FF FF FF",
         "CTournamentPlayerSeatedDown( tableId=1 playerId=2 playerEntryIdx=300 playerInTournamentId=5 "
         "causeCode=-1 )"},
    };
    for (const SRow& row : rows) {
        SCOPED_TRACE(row.version);
        const TBytes bytes = bytesOf(seated, row.version);
        EXPECT_EQ(hexText(bytes), row.bytes);
        EXPECT_EQ(seated.serializedSize(row.version), bytes.size());
        EXPECT_EQ(text(seated.dump(row.version)), row.dump);

        CTournamentPlayerSeatedDown back(9, 9, 9, 9, 9);
        readInto(back, bytes, row.version);
        EXPECT_EQ(back.playerEntryIdx, 44u);
        EXPECT_EQ(back.playerInTournamentId, row.version >= 399 ? 5u : 0u);
        EXPECT_EQ(back.causeCode, row.version >= 401 ? -1 : 0);
    }
}

CServerInfo filledServer()
{
    CServerInfo server;
    server.id = 3;
    server.slot = "s";
    server.terminating = true;
    server.upTime = 10;
    server.gameTypes = {'H', 'O'};
    server.host = "h";
    server.port = 80;
    server.wsURI = "ws";
    server.type = 'G';
    return server;
}

TEST(ServerInfo, AddressAndKindTravelFromTheirVersions)
{
    const CServerInfo server = filledServer();
    struct SRow
    {
        std::uint32_t version;
        const char* wsURI;
        std::int32_t type;
        std::size_t size;
    };
    const SRow rows[] = {{245, "", 32, 26}, {246, "ws", 32, 30}, {253, "ws", 32, 30}, {254, "ws", 'G', 31}};
    for (const SRow& row : rows) {
        SCOPED_TRACE(row.version);
        const TBytes bytes = bytesOf(server, row.version);
        EXPECT_EQ(bytes.size(), row.size);
        EXPECT_EQ(server.serializedSize(row.version), bytes.size());
        CServerInfo back = server;
        back.type = 'X';
        back.gameTypes = {1, 2, 3};
        readInto(back, bytes, row.version);
        EXPECT_EQ(text(back.wsURI), row.wsURI);
        EXPECT_EQ(back.type, row.type);
        EXPECT_EQ(back.gameTypes, server.gameTypes);
    }
    EXPECT_EQ(hexText(bytesOf(server, 254)),
              "03 00 00 00 01 00 73 01 00 0A 00 00 00 01 00 68 50 00 00 00 02 00 77 73 47 02 00 00 00 48 4F");
}

TEST(ServerInfo, GameTypesAreSignedBytesInOrder)
{
    CServerInfo server;
    server.gameTypes = {200, 'H'};
    CServerInfo back;
    readInto(back, bytesOf(server, 300), 300);
    EXPECT_EQ(back.gameTypes, (std::vector<std::int32_t>{-56, 'H'}));
    EXPECT_TRUE(back.hasGameType(-56));
    EXPECT_FALSE(back.hasGameType(200)) << "the code comes back negative";
    EXPECT_TRUE(back.hasGameType('H'));

    CServerInfo reversed = back;
    reversed.gameTypes = {'H', -56};
    EXPECT_FALSE(reversed == back);
    reversed.gameTypes = back.gameTypes;
    EXPECT_TRUE(reversed == back);
    reversed.terminating = true;
    EXPECT_FALSE(reversed == back);
}

TEST(ServerInfo, DumpShowsFlagsAsYesNoAndGameTypesAsKeys)
{
    CServerInfo server = filledServer();
    server.gameTypes = {'H', 'O', 'z'};
    EXPECT_EQ(text(server.dump(0)),
              "CServerInfo( id=3, slot=s, terminating=yes, upTime=10, isAppServer=no, host=h, port=80, wsURI=ws, "
              "type=G, gameTypes=gt.holdem,gt.omaha,default )");
    server.type = 0;
    server.gameTypes.clear();
    EXPECT_NE(text(server.dump(0)).find(", type=\\0, gameTypes= )"), std::string::npos);
    server.type = -56;
    EXPECT_NE(text(server.dump(0)).find(", type=200, "), std::string::npos) << "a received high byte";
}

TEST(ServerInfo, TooManyGameTypesAreRefused)
{
    CServerInfo server;
    server.gameTypes.assign(10001, 'H');
    const TBytes written = writtenBytes(300, [&](CBinaryOutStream& out) {
        EXPECT_THROW(server.write(out), qal::base::EVectorMaxSizeExceed);
    });
    EXPECT_EQ(written.size(), bytesOf(CServerInfo(), 300).size() - 4) << "nothing of the list is written";

    TBytes bytes = bytesOf(CServerInfo(), 300);
    bytes.resize(bytes.size() - 4);
    bytes = concatBytes(bytes, fromHex("11 27 00 00"));
    CServerInfo back;
    CWireInput input(bytes, 300);
    try {
        back.read(input.in());
        ADD_FAILURE() << "10001 game types accepted";
    } catch (const qal::base::EVectorMaxSizeExceed& e) {
        EXPECT_STREQ(e.what(), "Vector size too long: read 10001 of 10000");
    }
}

CRndBlock::TData blockData()
{
    CRndBlock::TData data{};
    for (std::size_t i = 0; i < data.size(); ++i)
        data[i] = static_cast<std::uint8_t>(i + 1);
    return data;
}

TEST(RndBlock, EmptyBlockHasNoValue)
{
    CRndBlock block;
    EXPECT_EQ(text(block.dump(0)), "CRndBlock( empty )");
    EXPECT_EQ(block.remainingValues(), 0u);
    try {
        block.nextValue();
        ADD_FAILURE() << "a value from an empty block";
    } catch (const qal::base::ELogicError& e) {
        EXPECT_STREQ(e.what(), "CRndBlock::nextValue invalid pos: pos=256, max=256");
    }
    EXPECT_EQ(block.position(), 256u);
    EXPECT_EQ(bytesOf(block, 0), TBytes(256, 0));
}

TEST(RndBlock, ABlockReadGivesSixtyFourValuesThenFails)
{
    const CRndBlock source(blockData());
    const TBytes bytes = bytesOf(source, 412);
    ASSERT_EQ(bytes.size(), 256u);
    EXPECT_EQ(source.serializedSize(0), 256u);

    CRndBlock block;
    readInto(block, bytes, 412);
    EXPECT_EQ(block.remainingValues(), 64u);
    EXPECT_EQ(block.nextValue(), 0x04030201u);
    for (int i = 1; i < 64; ++i)
        block.nextValue();
    EXPECT_EQ(block.remainingValues(), 0u);
    EXPECT_EQ(text(block.dump(0)), "CRndBlock( empty )");
    EXPECT_THROW(block.nextValue(), qal::base::ELogicError);
}

TEST(RndBlock, DumpShowsTheFirstAndLastFourBytesWhateverThePosition)
{
    CRndBlock::TData data = blockData();
    data[252] = 0xFD;
    data[253] = 0xFE;
    data[254] = 0xFF;
    data[255] = 0x00;
    CRndBlock block(data);
    EXPECT_EQ(text(block.dump(0)), "CRndBlock( 01020304...FDFEFF00 )");
    block.nextValue();
    EXPECT_EQ(text(block.dump(0)), "CRndBlock( 01020304...FDFEFF00 )");
}

} // namespace
} // namespace smalltablerecordstest
