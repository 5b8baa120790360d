#include "protocol/fields/VecHolder.h"

#include "base/errors/Exception.h"

#include "support/FieldTestRecords.h"
#include "support/WireBytes.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace vecholdertest {
namespace {

using namespace Vivor;
using qal::base::CStringUtf8;
using testsupport::CBoxedRecord;
using testsupport::CPointRecord;
using testsupport::CWireInput;
using testsupport::fromHex;
using testsupport::hexText;
using testsupport::TBytes;
using testsupport::writtenBytes;

using TIntList = CVecHolder<int, CListSpecificSerializer<int>>;
using TUIntList = CVecHolder<unsigned int, CListSpecificSerializer<unsigned int>>;
using TStringList = CVecHolder<CStringUtf8, CSerializer<CStringUtf8>>;
using TFundsList = CVecHolder<long long, CListSpecificSerializer<long long>>;
using TPointList = CVecHolder<CPointRecord, CSerializer<ISerializable>>;

constexpr std::uint32_t kVersion = 412;

template <typename H>
std::string bytesOf(const H& holder, std::uint32_t version = kVersion)
{
    return hexText(writtenBytes(version, [&](CBinaryOutStream& out) { holder.write(out); }));
}

// Bytes of a count followed by that many 4-byte values 1, 2, 3, ...
TBytes countedUInts(unsigned count)
{
    TBytes bytes{static_cast<std::uint8_t>(count & 0xFF), static_cast<std::uint8_t>(count >> 8)};
    for (unsigned i = 1; i <= count; ++i) {
        bytes.push_back(static_cast<std::uint8_t>(i & 0xFF));
        bytes.push_back(static_cast<std::uint8_t>(i >> 8));
        bytes.push_back(0);
        bytes.push_back(0);
    }
    return bytes;
}

TEST(VecHolder, EmptyListIsAZeroCountAndCountsAsSetAndDefault)
{
    TIntList list(0, false);
    EXPECT_EQ(bytesOf(list), "00 00");
    EXPECT_EQ(list.serializedSize(kVersion), 2u);
    EXPECT_TRUE(list.isSet());
    EXPECT_TRUE(list.isDefault());
    EXPECT_EQ(list.dump(kVersion), "array[ 0 ]");
}

TEST(VecHolder, WritesCountThenElementsInTheirOwnForms)
{
    TFundsList funds(0, false);
    funds.addValue(-5);
    funds.addValue(40000);
    EXPECT_EQ(bytesOf(funds), "02 00 25 40 E2 04");
    EXPECT_EQ(funds.serializedSize(kVersion), 6u);

    TStringList texts(0, false);
    texts.addValue("ab");
    texts.addValue("");
    EXPECT_EQ(bytesOf(texts), "02 00 02 00 61 62 00 00");

    TPointList points(0, false);
    points.addValue(CPointRecord(1, 2));
    EXPECT_EQ(bytesOf(points, 299), "01 00 01 00 00 00");
    EXPECT_EQ(bytesOf(points, 300), "01 00 01 00 00 00 02 00 00 00");
    EXPECT_EQ(points.serializedSize(299), 6u);
    EXPECT_EQ(points.serializedSize(300), 10u);
}

TEST(VecHolder, CountTravelsLowByteFirst)
{
    TUIntList list(0, false);
    for (unsigned i = 0; i < 258; ++i)
        list.addValue(i);
    EXPECT_EQ(bytesOf(list).substr(0, 5), "02 01");
    EXPECT_EQ(list.serializedSize(kVersion), 2u + 258u * 4u);
}

struct SLimitRow
{
    unsigned count;
    bool accepted;
};

// 10,000 elements are read; 10,001 are refused before anything changes.
TEST(VecHolder, ReadAcceptsAtMostTenThousandElements)
{
    const SLimitRow rows[] = {{9999, true}, {10000, true}, {10001, false}, {65535, false}};
    for (const SLimitRow& row : rows) {
        SCOPED_TRACE(row.count);
        TUIntList list(0, false);
        list.addValue(99);
        CWireInput input(countedUInts(row.count), kVersion);
        if (row.accepted) {
            list.read(input.in());
            ASSERT_EQ(list.values().size(), row.count);
            EXPECT_EQ(list.values().back(), row.count);
            EXPECT_TRUE(list.isSet());
        } else {
            try {
                list.read(input.in());
                FAIL() << "no exception";
            } catch (const qal::base::EVectorMaxSizeExceed& e) {
                EXPECT_EQ(e.message(), "ERROR: The maximum length of serialized vector exceed");
            }
            ASSERT_EQ(list.values().size(), 1u);
            EXPECT_EQ(list.values()[0], 99u);
            EXPECT_EQ(list.itemMarks().size(), 1u);
            EXPECT_EQ(input.bytesRead(), 2u);
        }
    }
}

TEST(VecHolder, AddValueStopsAtTenThousand)
{
    TIntList list(0, false);
    for (int i = 0; i < 10000; ++i)
        list.addValue(i);
    try {
        list.addValue(1);
        FAIL() << "no exception";
    } catch (const qal::base::EVectorMaxSizeExceed& e) {
        EXPECT_EQ(e.message(), "Vector size too long: write 10000 of 10000");
    }
    EXPECT_EQ(list.values().size(), 10000u);
    EXPECT_TRUE(list.isSet());
}

struct SPresenceRow
{
    bool before;
    std::uint32_t streamVersion;
    bool present;
};

TEST(VecHolder, TakesPartOnlyAtVersionsItsBoundAdmits)
{
    const SPresenceRow rows[] = {{false, 300, true}, {false, 299, false}, {true, 299, true},
                                 {true, 300, false}, {false, 0xFFFFFFFF, true}, {true, 0xFFFFFFFF, false}};
    for (const SPresenceRow& row : rows) {
        SCOPED_TRACE(testing::Message() << (row.before ? "before " : "since ") << row.streamVersion);
        TIntList sent(300, row.before);
        sent.addValue(7);
        EXPECT_EQ(bytesOf(sent, row.streamVersion), row.present ? "01 00 07 00 00 00" : "");
        EXPECT_EQ(sent.serializedSize(row.streamVersion), row.present ? 6u : 0u);
        EXPECT_EQ(sent.dump(row.streamVersion), "array[ 1 ]\n      [0] => [i] 7") << "rendered even when absent";

        TIntList received(300, row.before);
        received.addValue(1);
        received.addValue(2);
        CWireInput input(fromHex("01 00 07 00 00 00"), row.streamVersion);
        received.read(input.in());
        EXPECT_EQ(received.values().size(), row.present ? 1u : 2u);
        EXPECT_EQ(received.values()[0], row.present ? 7 : 1);
        EXPECT_EQ(input.bytesRead(), row.present ? 6u : 0u);
    }
}

TEST(VecHolder, ReadReplacesTheWholeListAndMarksEveryElement)
{
    TIntList list(0, false);
    for (int i = 0; i < 5; ++i)
        list.addValue(100 + i);
    CWireInput input(fromHex("03 00 01 00 00 00 02 00 00 00 03 00 00 00"), kVersion);
    list.read(input.in());
    EXPECT_EQ(list.values(), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(list.itemMarks(), (std::vector<bool>{true, true, true}));

    CWireInput empty(fromHex("00 00"), kVersion);
    list.read(empty.in());
    EXPECT_TRUE(list.values().empty());
    EXPECT_TRUE(list.itemMarks().empty());
    EXPECT_TRUE(list.isSet());
    EXPECT_TRUE(list.isDefault());
}

// An element that fails ends the read: the elements before it are read and
// marked, the failing one and those after it are not marked.
TEST(VecHolder, ElementFailureLeavesEarlierElementsMarked)
{
    TStringList list(0, false);
    CWireInput input(fromHex("03 00 01 00 61 02 00 C3 28 01 00 62"), kVersion);
    EXPECT_THROW(list.read(input.in()), qal::base::EUtf8EncodingException);
    ASSERT_EQ(list.values().size(), 3u);
    EXPECT_EQ(list.values()[0], "a");
    EXPECT_EQ(list.itemMarks(), (std::vector<bool>{true, false, false}));
    EXPECT_FALSE(list.isSet());
}

TEST(VecHolder, DumpListsEveryElementWithItsIndex)
{
    TIntList list(0, false);
    list.addValue(7);
    list.addValue(-3);
    EXPECT_EQ(list.dump(kVersion), "array[ 2 ]\n      [0] => [i] 7\n      [1] => [i] -3");

    TPointList points(0, false);
    points.addValue(CPointRecord(1, 2));
    EXPECT_EQ(points.dump(299), "array[ 1 ]\n      [0] => Point(x=1)");
    EXPECT_EQ(points.dump(300), "array[ 1 ]\n      [0] => Point(x=1;y=2)");
}

TEST(VecHolder, CloneCopiesElementsAndMarks)
{
    TStringList list(500, true);
    CWireInput input(fromHex("02 00 01 00 61 02 00 C3 28"), kVersion);
    EXPECT_THROW(list.read(input.in()), qal::base::EUtf8EncodingException);

    const auto copy = list.clone();
    auto& typed = dynamic_cast<TStringList&>(*copy);
    EXPECT_EQ(typed.values().size(), 2u);
    EXPECT_EQ(typed.values()[0], "a");
    EXPECT_EQ(typed.itemMarks(), (std::vector<bool>{true, false}));
    EXPECT_FALSE(typed.isSet());
    EXPECT_TRUE(typed.isBeforeVersion());

    CVecHolder<CBoxedRecord, CSerializer<ISerializable>> boxes(0, false);
    // CBoxedRecord has no value copy, so addValue cannot take one: fill it by reading.
    CWireInput boxInput(fromHex("02 00 05 00 00 00 06 00 00 00"), kVersion);
    boxes.read(boxInput.in());
    const auto boxCopy = boxes.clone();
    auto& typedBoxes = dynamic_cast<CVecHolder<CBoxedRecord, CSerializer<ISerializable>>&>(*boxCopy);
    ASSERT_EQ(typedBoxes.values().size(), 2u);
    EXPECT_EQ(typedBoxes.values()[1].value(), 6u);
    EXPECT_TRUE(typedBoxes.isSet());
}

} // namespace
} // namespace vecholdertest
