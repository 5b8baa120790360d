#include "protocol/fields/SelfHolder.h"
#include "protocol/fields/VecHolder.h"
#include "protocol/records/LobbyStatDetail.h"

#include "support/FieldTestRecords.h"
#include "support/WireBytes.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace Vivor;
using testsupport::CBoxedRecord;
using testsupport::CPointRecord;
using testsupport::CWireInput;
using testsupport::fromHex;
using testsupport::hexText;
using testsupport::writtenBytes;

template <typename H>
std::string bytesOf(const H& holder, std::uint32_t version)
{
    return hexText(writtenBytes(version, [&](CBinaryOutStream& out) { holder.write(out); }));
}

// A record field since 370 travels whole at 370, with exactly the record's own
// bytes, and not at all at 369.
TEST(SelfHolder, RecordTravelsWholeOnlyFromItsBound)
{
    CSelfHolder<CPointRecord> holder(370, false);
    holder.setValue(CPointRecord(1, 2));
    EXPECT_TRUE(holder.isSet());

    const std::string recordBytes = hexText(writtenBytes(370, [](CBinaryOutStream& out) { CPointRecord(1, 2).write(out); }));
    EXPECT_EQ(bytesOf(holder, 370), recordBytes);
    EXPECT_EQ(bytesOf(holder, 370), "01 00 00 00 02 00 00 00");
    EXPECT_EQ(holder.serializedSize(370), 8u);
    EXPECT_EQ(bytesOf(holder, 369), "");
    EXPECT_EQ(holder.serializedSize(369), 0u);
}

TEST(SelfHolder, ReadInPlaceOrKeepDefaultWhenAbsent)
{
    CSelfHolder<CPointRecord> absent(370, false);
    CWireInput absentInput(fromHex("01 00 00 00 02 00 00 00"), 369);
    absent.read(absentInput.in());
    EXPECT_EQ(absentInput.bytesRead(), 0u);
    EXPECT_EQ(absent.value().x(), 0);
    EXPECT_TRUE(absent.isSet());

    CSelfHolder<CPointRecord> present(370, false);
    CWireInput input(fromHex("01 00 00 00 02 00 00 00"), 370);
    present.readWithOptions(input.in(), "skipBase");
    EXPECT_EQ(present.value().x(), 1);
    EXPECT_EQ(present.value().y(), 2);
    EXPECT_TRUE(present.isSet());
}

// The record renders itself for the version asked, whether the field is present or not.
TEST(SelfHolder, DumpIsTheRecordsTextForTheVersion)
{
    CSelfHolder<CPointRecord> holder(370, false);
    holder.setValue(CPointRecord(4, 5));
    EXPECT_EQ(holder.dump(370), "Point(x=4;y=5)");
    EXPECT_EQ(holder.dump(299), "Point(x=4)");
    EXPECT_FALSE(holder.isDefault());
    EXPECT_FALSE(CSelfHolder<CPointRecord>(0, false).isDefault());
}

TEST(SelfHolder, CloneCopiesTheRecordAndSetFlag)
{
    CSelfHolder<CPointRecord> holder(0, true);
    holder.setValue(CPointRecord(7, 8));
    const auto copy = holder.clone();
    auto& typed = dynamic_cast<CSelfHolder<CPointRecord>&>(*copy);
    EXPECT_EQ(typed.value().y(), 8);
    EXPECT_TRUE(typed.isSet());
    EXPECT_TRUE(typed.isBeforeVersion());
    holder.setValue(CPointRecord(0, 0));
    EXPECT_EQ(typed.value().x(), 7);

    EXPECT_FALSE(CSelfHolder<CPointRecord>(0, false).clone()->isSet());
}

// A record without a value copy is copied through its wire form.
TEST(SelfHolder, CloneOfRecordWithoutValueCopyGoesThroughTheWire)
{
    CSelfHolder<CBoxedRecord> holder(0, false);
    holder.setValue(CBoxedRecord(77));
    const auto copy = holder.clone();
    auto& typed = dynamic_cast<CSelfHolder<CBoxedRecord>&>(*copy);
    EXPECT_EQ(typed.value().value(), 77u);
    EXPECT_TRUE(typed.isSet());
}

TEST(LobbyStatDetail, HasAnEmptyWireFormAndText)
{
    const CLobbyStatDetail detail;
    for (std::uint32_t version : {0u, 370u, 0xFFFFFFFFu}) {
        EXPECT_EQ(detail.serializedSize(version), 0u);
        EXPECT_EQ(detail.dump(version), "");
        EXPECT_EQ(hexText(writtenBytes(version, [&](CBinaryOutStream& out) { detail.write(out); })), "");
    }
}

// A list of empty entries occupies only its count: reading 03 00 gives three
// entries and consumes nothing more.
TEST(LobbyStatDetail, ListOfEntriesIsItsCountAlone)
{
    CVecHolder<CLobbyStatDetail, CSerializer<ISerializable>> sent(370, false);
    for (int i = 0; i < 3; ++i)
        sent.addValue(CLobbyStatDetail());
    EXPECT_EQ(bytesOf(sent, 370), "03 00");
    EXPECT_EQ(sent.serializedSize(370), 2u);

    CVecHolder<CLobbyStatDetail, CSerializer<ISerializable>> received(370, false);
    CWireInput input(fromHex("03 00 AA"), 370);
    received.read(input.in());
    EXPECT_EQ(received.values().size(), 3u);
    EXPECT_EQ(input.bytesRead(), 2u);
    EXPECT_TRUE(received.isSet());
}

} // namespace
