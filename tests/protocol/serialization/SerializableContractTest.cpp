#include "support/WireBytes.h"

#include "base/format/FormatText.h"
#include "protocol/serialization/SharedSerializers.h"

#include <gtest/gtest.h>

#include <sstream>

using namespace testsupport;
using qal::base::CStringUtf8;
using Vivor::CBinaryInStream;
using Vivor::CBinaryOutStream;
using Vivor::CSerializer;
using Vivor::sharedSerializer;

namespace {

// A record in the shape the protocol's records take: a fixed field, a text, an
// amount, a field present from version 300 (7 when absent) and one present
// only below version 200.
class CSampleRecord : public Vivor::ISerializable
{
public:
    static constexpr std::uint32_t kBonusSince = 300;
    static constexpr std::uint32_t kLegacyBelow = 200;

    unsigned int id = 0;
    CStringUtf8 name;
    long long amount = 0;
    int bonus = 7;
    unsigned int legacy = 0;

    void write(CBinaryOutStream& out) const override
    {
        sharedSerializer<CSerializer<unsigned int>>.write(out, id);
        sharedSerializer<CSerializer<CStringUtf8>>.write(out, name);
        sharedSerializer<CSerializer<long long>>.write(out, amount);
        sharedSerializer<Vivor::CVarSignIntMSBSerializer<int, unsigned int>>.writeSince(out, bonus, kBonusSince);
        if (out.version() < kLegacyBelow)
            sharedSerializer<Vivor::CAsSerializer<unsigned int, unsigned char>>.write(out, legacy);
    }

    void read(CBinaryInStream& in) override
    {
        sharedSerializer<CSerializer<unsigned int>>.read(in, id);
        sharedSerializer<CSerializer<CStringUtf8>>.read(in, name);
        sharedSerializer<CSerializer<long long>>.read(in, amount);
        sharedSerializer<Vivor::CVarSignIntMSBSerializer<int, unsigned int>>.readSince(in, bonus, 7, kBonusSince);
        if (in.version() < kLegacyBelow)
            sharedSerializer<Vivor::CAsSerializer<unsigned int, unsigned char>>.read(in, legacy);
    }

    std::uint64_t serializedSize(std::uint32_t version) const override
    {
        std::uint64_t size = 4 + sharedSerializer<CSerializer<CStringUtf8>>.size(name) +
            sharedSerializer<CSerializer<long long>>.size(amount);
        if (version >= kBonusSince)
            size += sharedSerializer<Vivor::CVarSignIntMSBSerializer<int, unsigned int>>.size(bonus);
        if (version < kLegacyBelow)
            size += 1;
        return size;
    }

    CStringUtf8 dump(std::uint32_t /*version*/) const override
    {
        return qal::base::formatText("CSampleRecord( id=%1, name=%2 )", id, name);
    }

    bool operator==(const CSampleRecord& other) const
    {
        return id == other.id && name == other.name && amount == other.amount && bonus == other.bonus &&
            legacy == other.legacy;
    }
};

CSampleRecord sample()
{
    CSampleRecord record;
    record.id = 300;
    record.name = "abc";
    record.amount = -5;
    record.bonus = -3;
    record.legacy = 9;
    return record;
}

TBytes bytesOf(const Vivor::ISerializable& record, std::uint32_t version)
{
    return writtenBytes(version, [&](CBinaryOutStream& out) { record.write(out); });
}

TEST(SerializableContract, VersionGatesDecideWhichFieldsTravel)
{
    struct SRow
    {
        std::uint32_t version;
        const char* bytes;
        int bonusBack;
        unsigned int legacyBack;
    };
    const SRow rows[] = {
        {199, "2C 01 00 00 03 00 61 62 63 25 09", 7, 9},
        {200, "2C 01 00 00 03 00 61 62 63 25", 7, 0},
        {299, "2C 01 00 00 03 00 61 62 63 25", 7, 0},
        {300, "2C 01 00 00 03 00 61 62 63 25 05", -3, 0},
        {Vivor::kFullProtocolVersion, "2C 01 00 00 03 00 61 62 63 25 05", -3, 0},
    };
    const CSampleRecord record = sample();
    for (const SRow& row : rows) {
        SCOPED_TRACE(row.version);
        const TBytes bytes = bytesOf(record, row.version);
        EXPECT_EQ(hexText(bytes), row.bytes);
        EXPECT_EQ(record.serializedSize(row.version), bytes.size());

        CWireInput input(bytes, row.version);
        CSampleRecord back;
        back.bonus = 55;
        back.read(input.in());
        EXPECT_EQ(input.bytesRead(), bytes.size());
        EXPECT_FALSE(input.failed());
        EXPECT_EQ(back.id, record.id);
        EXPECT_TRUE(back.name == record.name);
        EXPECT_EQ(back.amount, record.amount);
        EXPECT_EQ(back.bonus, row.bonusBack);
        EXPECT_EQ(back.legacy, row.legacyBack);
    }
}

TEST(SerializableContract, CopyThroughTheWireFormGivesAnEqualRecord)
{
    const CSampleRecord source = [] {
        CSampleRecord record = sample();
        record.legacy = 0; // absent at the full version
        return record;
    }();
    CSampleRecord target;
    Vivor::copyThroughWireForm(source, target);
    EXPECT_TRUE(target == source);
}

TEST(SerializableContract, ReadWithOptionsReadsExactlyWhatReadReads)
{
    const TBytes bytes = bytesOf(sample(), 300);
    CWireInput viaRead(bytes, 300);
    CWireInput viaOptions(bytes, 300);
    CSampleRecord first;
    CSampleRecord second;
    first.read(viaRead.in());
    second.readWithOptions(viaOptions.in(), "skipBase");
    EXPECT_TRUE(first == second);
    EXPECT_EQ(viaRead.bytesRead(), viaOptions.bytesRead());
}

TEST(RecordSerializer, ForwardsToTheRecordAndGatesByVersion)
{
    const auto& records = sharedSerializer<Vivor::CSerializer<Vivor::ISerializable>>;
    const auto& asNonObject = sharedSerializer<Vivor::CSerializerAsNonObject>;
    const CSampleRecord record = sample();

    EXPECT_EQ(hexText(writtenBytes(300, [&](CBinaryOutStream& out) { records.write(out, record); })),
              hexText(bytesOf(record, 300)));
    EXPECT_EQ(hexText(writtenBytes(300, [&](CBinaryOutStream& out) { asNonObject.write(out, record); })),
              hexText(bytesOf(record, 300)));
    EXPECT_EQ(records.size(record, 300), record.serializedSize(300));
    EXPECT_STREQ(records.dump(record, 300).c_str(), "CSampleRecord( id=300, name=abc )");
    EXPECT_TRUE(writtenBytes(299, [&](CBinaryOutStream& out) { records.writeSince(out, record, 300); }).empty());

    // Below the bound: without a default the record stays, with one it becomes a copy.
    CWireInput below(bytesOf(record, 299), 299);
    CSampleRecord target;
    target.id = 42;
    records.readSince(below.in(), target, 300);
    EXPECT_EQ(target.id, 42u);
    records.readSince(below.in(), target, record, 300);
    EXPECT_EQ(target.id, 300u);
    EXPECT_EQ(target.bonus, -3);
    EXPECT_EQ(below.bytesRead(), 0u);

    CWireInput atBound(bytesOf(record, 300), 300);
    CSampleRecord read;
    records.readSince(atBound.in(), read, CSampleRecord(), 300);
    EXPECT_EQ(read.bonus, -3);
    EXPECT_FALSE(atBound.failed());
}

// Fixed-width, money and record values interleave in one stream and come back
// in order: the version-gated forms consume nothing below their bound.
TEST(VersionGatedForms, BelowTheBoundTheDefaultIsTakenAndNothingConsumed)
{
    const TBytes bytes = writtenBytes(299, [](CBinaryOutStream& out) {
        sharedSerializer<CSerializer<unsigned int>>.writeSince(out, 1u, 300);
        sharedSerializer<CSerializer<long long>>.writeSince(out, 2, 300);
        sharedSerializer<CSerializer<char>>.writeSince(out, 'x', 300);
        sharedSerializer<CSerializer<bool>>.writeSince(out, true, 300);
        sharedSerializer<CSerializer<unsigned int>>.writeSince(out, 5u, 299);
    });
    EXPECT_EQ(hexText(bytes), "05 00 00 00");

    CWireInput input(bytes, 299);
    unsigned int number = 0;
    long long amount = 0;
    char code = 0;
    bool flag = false;
    unsigned int present = 0;
    sharedSerializer<CSerializer<unsigned int>>.readSince(input.in(), number, 11u, 300);
    sharedSerializer<CSerializer<long long>>.readSince(input.in(), amount, 12, 300);
    sharedSerializer<CSerializer<char>>.readSince(input.in(), code, '_', 300);
    sharedSerializer<CSerializer<bool>>.readSince(input.in(), flag, true, 300);
    sharedSerializer<CSerializer<unsigned int>>.readSince(input.in(), present, 0u, 299);
    EXPECT_EQ(number, 11u);
    EXPECT_EQ(amount, 12);
    EXPECT_EQ(code, '_');
    EXPECT_TRUE(flag);
    EXPECT_EQ(present, 5u);
    EXPECT_EQ(input.bytesRead(), 4u);
}

} // namespace
