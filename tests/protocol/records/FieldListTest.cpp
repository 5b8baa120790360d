// One field list drives write, read, serializedSize and the log text of a
// record: a small record of the test's own, with a version bound, a word
// older peers expect, a field an earlier field switches on, a value of the
// log text alone and a log order of its own, at versions around its bounds.

#include "support/WireBytes.h"

#include "protocol/records/FieldComparer.h"
#include "protocol/records/FieldDumper.h"
#include "protocol/serialization/Serializable.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>

namespace {

using qal::base::CStringUtf8;
using testsupport::CWireInput;
using testsupport::TBytes;
using namespace Vivor::fields;

constexpr std::uint32_t kAmountSince = 200;
constexpr std::uint32_t kLegacyWordBefore = 150;

class CSampleRecord : public Vivor::ISerializable
{
public:
    void write(Vivor::CBinaryOutStream& out) const override;
    void read(Vivor::CBinaryInStream& in) override;
    std::uint64_t serializedSize(std::uint32_t version) const override;
    CStringUtf8 dump(std::uint32_t version) const override;
    bool operator==(const CSampleRecord& other) const;

    std::uint32_t id = 0;
    CStringUtf8 name;
    long long amount = 0;
    bool hasNote = false;
    CStringUtf8 note;
    double ratio = 0.0;
};

constexpr auto kFields = [](auto& r, auto& t) {
    t.u32("id", r.id);
    t.text("name", r.name, label(" name:"));
    t.money("amount", r.amount, since(kAmountSince, 7LL));
    t.zeroU32(before(kLegacyWordBefore));
    t.flag("hasNote", r.hasNote, notDumped);
    t.text("note", r.note, onlyIf(r.hasNote));
    t.f64("ratio", r.ratio);
    t.shown("nameBytes", r.name.length());
};

constexpr const char* kDumpOrder[] = {"note", "id"};

constexpr Vivor::wire::SDumpStyle kDump = Vivor::wire::dumpStyle("Sample( ").ordered(kDumpOrder);

void CSampleRecord::write(Vivor::CBinaryOutStream& out) const
{
    Vivor::wire::writeFields(*this, out, kFields);
}

void CSampleRecord::read(Vivor::CBinaryInStream& in)
{
    Vivor::wire::readFields(*this, in, kFields);
}

std::uint64_t CSampleRecord::serializedSize(std::uint32_t version) const
{
    return Vivor::wire::fieldsSize(*this, version, kFields);
}

CStringUtf8 CSampleRecord::dump(std::uint32_t version) const
{
    return Vivor::wire::dumpFields(*this, version, kDump, kFields);
}

bool CSampleRecord::operator==(const CSampleRecord& other) const
{
    return Vivor::wire::fieldsEqual(*this, other, kFields);
}

CSampleRecord filledSample()
{
    CSampleRecord sample;
    sample.id = 5;
    sample.name = "ab";
    sample.amount = -300;
    sample.hasNote = true;
    sample.note = "x";
    sample.ratio = 0.5;
    return sample;
}

TBytes bytesOf(const CSampleRecord& record, std::uint32_t version)
{
    return testsupport::writtenBytes(version, [&](Vivor::CBinaryOutStream& out) { record.write(out); });
}

struct SVersionRow
{
    std::uint32_t version;
    // id 4, name 4, amount 3 from 200, the zero word 4 below 150, the flag 1,
    // the note 3, the ratio 8.
    std::size_t byteCount;
    long long amountRead;
    const char* dump;
};

TEST(FieldListTest, OneListWritesReadsSizesAndLogsAlikeAtEveryVersion)
{
    const SVersionRow rows[] = {
        {149, 4 + 4 + 4 + 1 + 3 + 8, 7, "Sample( note=x, id=5 name:ab, ratio=0.5, nameBytes=2 )"},
        {150, 4 + 4 + 1 + 3 + 8, 7, "Sample( note=x, id=5 name:ab, ratio=0.5, nameBytes=2 )"},
        {199, 4 + 4 + 1 + 3 + 8, 7, "Sample( note=x, id=5 name:ab, ratio=0.5, nameBytes=2 )"},
        {200, 4 + 4 + 3 + 1 + 3 + 8, -300, "Sample( note=x, id=5 name:ab, amount=-300, ratio=0.5, nameBytes=2 )"},
        {Vivor::kFullProtocolVersion, 4 + 4 + 3 + 1 + 3 + 8, -300,
         "Sample( note=x, id=5 name:ab, amount=-300, ratio=0.5, nameBytes=2 )"},
    };
    const CSampleRecord sample = filledSample();
    for (const SVersionRow& row : rows) {
        SCOPED_TRACE(row.version);
        const TBytes bytes = bytesOf(sample, row.version);
        EXPECT_EQ(bytes.size(), row.byteCount);
        EXPECT_EQ(sample.serializedSize(row.version), bytes.size());

        CSampleRecord back;
        CWireInput input(bytes, row.version);
        back.read(input.in());
        EXPECT_FALSE(input.failed());
        EXPECT_EQ(input.bytesRead(), bytes.size());
        EXPECT_EQ(back.amount, row.amountRead);
        EXPECT_EQ(back.note, "x");
        EXPECT_EQ(testsupport::hexText(bytesOf(back, row.version)), testsupport::hexText(bytes));
        EXPECT_EQ(std::string(sample.dump(row.version).c_str()), row.dump);
    }
}

TEST(FieldListTest, AFieldAnEarlierOneSwitchesOffNeitherTravelsNorShowsAndKeepsItsValue)
{
    CSampleRecord sample = filledSample();
    sample.hasNote = false;
    const TBytes bytes = bytesOf(sample, Vivor::kFullProtocolVersion);
    EXPECT_EQ(bytes.size(), bytesOf(filledSample(), Vivor::kFullProtocolVersion).size() - 3);
    EXPECT_EQ(std::string(sample.dump(Vivor::kFullProtocolVersion).c_str()),
              "Sample( id=5 name:ab, amount=-300, ratio=0.5, nameBytes=2 )");

    CSampleRecord back;
    back.note = "kept";
    CWireInput input(bytes, Vivor::kFullProtocolVersion);
    back.read(input.in());
    EXPECT_EQ(input.bytesRead(), bytes.size());
    EXPECT_FALSE(back.hasNote);
    EXPECT_EQ(back.note, "kept");
}

TEST(FieldListTest, EqualityComparesEveryFieldOfTheList)
{
    const std::function<void(CSampleRecord&)> changes[] = {
        [](CSampleRecord& r) { r.id = 6; },
        [](CSampleRecord& r) { r.name = "ac"; },
        [](CSampleRecord& r) { r.amount = 1; },
        [](CSampleRecord& r) { r.hasNote = false; },
        [](CSampleRecord& r) { r.note = "y"; },
        [](CSampleRecord& r) { r.ratio = 0.25; },
    };
    EXPECT_TRUE(filledSample() == filledSample());
    for (std::size_t i = 0; i < std::size(changes); ++i) {
        SCOPED_TRACE(i);
        CSampleRecord changed = filledSample();
        changes[i](changed);
        EXPECT_FALSE(changed == filledSample());
        EXPECT_FALSE(filledSample() == changed);
    }
    CSampleRecord withNaN = filledSample();
    withNaN.ratio = std::numeric_limits<double>::quiet_NaN();
    EXPECT_FALSE(withNaN == withNaN);
}

} // namespace
