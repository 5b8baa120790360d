#include "support/RecordHarness.h"

#include "protocol/records/AttributeInfo.h"
#include "protocol/serialization/SharedSerializers.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

using namespace testsupport;

namespace {

// A record with one field present from version 10, with a fault chosen by the test.
class CFaultyRecord : public Vivor::ISerializable
{
public:
    enum EFault { kNone, kSizeOffByOne, kReadGateOffByOne, kGateIgnored, kTruncationUnnoticed };

    explicit CFaultyRecord(EFault fault = kNone) : m_fault(fault) {}

    void write(Vivor::CBinaryOutStream& out) const override
    {
        serializer().write(out, m_always);
        if (m_fault != kGateIgnored)
            serializer().writeSince(out, m_gated, 10);
    }

    void read(Vivor::CBinaryInStream& in) override
    {
        if (m_fault == kTruncationUnnoticed) {
            // Reads only what is there and never lets the stream fail.
            std::uint8_t byte = 0;
            while (in.bytesLeft() != 0)
                in.read(byte);
            return;
        }
        serializer().read(in, m_always);
        if (m_fault != kGateIgnored)
            serializer().readSince(in, m_gated, 0, m_fault == kReadGateOffByOne ? 11 : 10);
    }

    std::uint64_t serializedSize(std::uint32_t version) const override
    {
        std::uint64_t size = 4;
        if (m_fault != kGateIgnored && version >= 10)
            size += 4;
        return m_fault == kSizeOffByOne ? size + 1 : size;
    }

    qal::base::CStringUtf8 dump(std::uint32_t) const override { return "CFaultyRecord"; }

    bool operator==(const CFaultyRecord& other) const
    {
        return m_always == other.m_always && m_gated == other.m_gated;
    }

    unsigned int m_always = 0;
    unsigned int m_gated = 0;
    EFault m_fault;

private:
    static const Vivor::CSerializer<unsigned int>& serializer()
    {
        return Vivor::sharedSerializer<Vivor::CSerializer<unsigned int>>;
    }
};

SRecordSweep faultySweep(CFaultyRecord::EFault fault)
{
    SRecordSweep sweep = makeRecordSweep<CFaultyRecord>(
        "faulty",
        [fault](CFaultyRecord& record) {
            record.m_fault = fault;
            record.m_always = 7;
            record.m_gated = 9;
        },
        {10});
    sweep.blank = [fault]() { return std::make_unique<CFaultyRecord>(fault); };
    return sweep;
}

TEST(RecordHarness, PassesASoundRecord)
{
    sweepVersionGates(faultySweep(CFaultyRecord::kNone));
    sweepVersionGates(makeRecordSweep<Vivor::CAttributeInfo>(
        "CAttributeInfo",
        [](Vivor::CAttributeInfo& attribute) {
            attribute.setType(3);
            attribute.setName("tag2");
            attribute.setValue("vip");
        },
        {Vivor::kAttributeTypeSinceVersion}));
}

// The messages of the failures the sweep reports, joined; empty when it passes.
std::string sweepFailures(const SRecordSweep& sweep)
{
    ::testing::TestPartResultArray results;
    {
        ::testing::ScopedFakeTestPartResultReporter reporter(
            ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &results);
        sweepVersionGates(sweep);
    }
    std::string messages;
    for (int i = 0; i < results.size(); ++i)
        messages += std::string(results.GetTestPartResult(i).message()) + "\n";
    return messages;
}

TEST(RecordHarness, CatchesEachKindOfFault)
{
    struct SRow
    {
        CFaultyRecord::EFault fault;
        const char* report;
    };
    const SRow rows[] = {
        {CFaultyRecord::kSizeOffByOne, "serializedSize"},
        {CFaultyRecord::kReadGateOffByOne, "read 4 of 8 bytes"},
        {CFaultyRecord::kGateIgnored, "the gate does not change the wire form"},
        {CFaultyRecord::kTruncationUnnoticed, "went unnoticed"},
    };
    for (const SRow& row : rows) {
        SCOPED_TRACE(row.report);
        EXPECT_NE(sweepFailures(faultySweep(row.fault)).find(row.report), std::string::npos);
    }
    EXPECT_EQ(sweepFailures(faultySweep(CFaultyRecord::kNone)), "");
}

TEST(RecordHarness, VisitsBothSidesOfEveryGateAndTheFullVersion)
{
    EXPECT_EQ(sweepVersions({299, 243, 300}),
              (std::vector<std::uint32_t>{242, 243, 298, 299, 300, Vivor::kFullProtocolVersion}));
    EXPECT_EQ(sweepVersions({0}), (std::vector<std::uint32_t>{0, Vivor::kFullProtocolVersion}));
}

} // namespace
