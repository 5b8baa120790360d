#include "protocol/fields/ValueHolder.h"

#include "base/errors/Exception.h"

#include "support/WireBytes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>

namespace valueholdertest {
namespace {

using namespace Vivor;
using TIntAsByte = CAsHolder<int, char>;
using TBoolAsByte = CAsHolder<bool, char>;
using qal::base::CStringUtf8;
using testsupport::CWireInput;
using testsupport::fromHex;
using testsupport::hexText;
using testsupport::writtenBytes;

constexpr std::uint32_t kVersion = 412;

template <typename H>
std::string bytesOf(const H& holder, std::uint32_t version = kVersion)
{
    return hexText(writtenBytes(version, [&](CBinaryOutStream& out) { holder.write(out); }));
}

struct SValueRow
{
    const char* kind;
    std::function<std::unique_ptr<CHolder>()> make;
    const char* wire;
    const char* dump;
};

// The wire form, size and log text of each value kind, and the value that
// reading the same bytes gives back (its log text again).
TEST(ValueHolder, WritesSizesDumpsAndReadsBackEachKind)
{
    const SValueRow rows[] = {
        {"u32", [] { return std::make_unique<CVHolder<unsigned int>>(0, false, 4294967295u); }, "FF FF FF FF",
         "[j] 4294967295"},
        {"i32 7", [] { return std::make_unique<CVHolder<int>>(0, false, 7); }, "07 00 00 00", "[i] 7"},
        {"i32 min", [] { return std::make_unique<CVHolder<int>>(0, false, std::numeric_limits<int>::min()); },
         "00 00 00 80", "[i] -2147483648"},
        {"i64 -5", [] { return std::make_unique<CVHolder<long long>>(0, false, -5); }, "25", "-5"},
        {"i64 40000", [] { return std::make_unique<CVHolder<long long>>(0, false, 40000); }, "40 E2 04",
         "40000"},
        {"double", [] { return std::make_unique<CVHolder<double>>(0, false, 1.5); }, "00 00 00 00 00 00 F8 3F",
         "[d] 1.5"},
        {"string", [] { return std::make_unique<CVHolder<CStringUtf8>>(0, false, "ab"); }, "02 00 61 62", "ab"},
        {"bool8", [] { return std::make_unique<CAsHolder<bool, char>>(0, false, true); }, "01", "true"},
        {"int8 -1", [] { return std::make_unique<CAsHolder<int, char>>(0, false, -1); }, "FF", "[i] -1"},
        {"password", [] { return std::make_unique<CPasswordStringHolder>(0, false); }, "00 00", ""},
    };

    for (const SValueRow& row : rows) {
        SCOPED_TRACE(row.kind);
        const auto sent = row.make();
        EXPECT_EQ(bytesOf(*sent), row.wire);
        EXPECT_EQ(sent->serializedSize(kVersion), fromHex(row.wire).size());
        EXPECT_EQ(sent->dump(kVersion), row.dump);

        const auto received = row.make();
        CWireInput input(fromHex(row.wire), kVersion);
        received->read(input.in());
        EXPECT_EQ(input.bytesRead(), fromHex(row.wire).size());
        EXPECT_TRUE(received->isSet());
        EXPECT_EQ(received->dump(kVersion), row.dump);
    }
}

struct SNarrowRow
{
    int value;
    const char* wire;
    int readBack;
};

TEST(ValueHolder, OneByteIntKeepsOnlyItsLowByte)
{
    const SNarrowRow rows[] = {{200, "C8", -56}, {300, "2C", 44}, {-1, "FF", -1}, {127, "7F", 127}, {-128, "80", -128}};
    for (const SNarrowRow& row : rows) {
        SCOPED_TRACE(row.value);
        CAsHolder<int, char> sent(0, false, row.value);
        EXPECT_EQ(bytesOf(sent), row.wire);
        EXPECT_EQ(sent.dump(kVersion), qal::base::concat(CStringUtf8("[i] "), CStringUtf8::fromInt32(row.value)));

        CAsHolder<int, char> received(0, false, 0);
        CWireInput input(fromHex(row.wire), kVersion);
        received.read(input.in());
        EXPECT_EQ(received.value(), row.readBack);
    }
}

TEST(ValueHolder, AnyNonZeroByteReadsAsTrueAndIsWrittenBackAsOne)
{
    CAsHolder<bool, char> flag(0, false, false);
    CWireInput input(fromHex("02"), kVersion);
    flag.read(input.in());
    EXPECT_TRUE(flag.value());
    EXPECT_EQ(bytesOf(flag), "01");
}

struct SPresenceRow
{
    std::uint32_t bound;
    bool before;
    std::uint32_t streamVersion;
    bool present;
};

// A present field writes, sizes and reads its value; an absent one writes and
// consumes nothing, sizes to 0, keeps its value and still becomes set.
TEST(ValueHolder, TakesPartOnlyAtVersionsItsBoundAdmits)
{
    const SPresenceRow rows[] = {
        {299, false, 299, true}, {299, false, 298, false}, {299, true, 298, true},
        {299, true, 299, false}, {0, false, 0, true},      {0, false, 0xFFFFFFFF, true},
        {0, true, 0, false},     {0, true, 0xFFFFFFFF, false}, {299, false, 0xFFFFFFFF, true},
        {299, true, 0xFFFFFFFF, false},
    };
    for (const SPresenceRow& row : rows) {
        SCOPED_TRACE(testing::Message() << row.bound << (row.before ? " before " : " since ") << row.streamVersion);
        CVHolder<unsigned int> sent(row.bound, row.before, 5);
        EXPECT_EQ(sent.isPresentFor(row.streamVersion), row.present);
        EXPECT_EQ(bytesOf(sent, row.streamVersion), row.present ? "05 00 00 00" : "");
        EXPECT_EQ(sent.serializedSize(row.streamVersion), row.present ? 4u : 0u);

        CVHolder<unsigned int> received(row.bound, row.before, 9);
        CWireInput input(fromHex("07 00 00 00"), row.streamVersion);
        received.read(input.in());
        EXPECT_EQ(received.value(), row.present ? 7u : 9u);
        EXPECT_EQ(input.bytesRead(), row.present ? 4u : 0u);
        EXPECT_TRUE(received.isSet());
    }
}

TEST(ValueHolder, SetFlagFollowsAssignmentAndReadNotWrite)
{
    CVHolder<int> holder(0, false, -1);
    EXPECT_FALSE(holder.isSet());
    EXPECT_EQ(bytesOf(holder), "FF FF FF FF") << "an unset holder writes its default";
    EXPECT_FALSE(holder.isSet());
    holder.setValue(3);
    EXPECT_TRUE(holder.isSet());
    EXPECT_EQ(holder.value(), 3);
}

TEST(ValueHolder, IsDefaultComparesWithTheZeroValueOfTheKind)
{
    EXPECT_TRUE(CVHolder<double>(0, false, -0.0).isDefault());
    EXPECT_FALSE(CVHolder<double>(0, false, std::nan("")).isDefault());
    EXPECT_TRUE(CVHolder<CStringUtf8>(0, false, "").isDefault());
    EXPECT_FALSE(CVHolder<CStringUtf8>(0, false, " ").isDefault());
    EXPECT_FALSE(TIntAsByte(0, false, 95).isDefault()) << "a non-zero descriptor default is not default";
    EXPECT_TRUE(TBoolAsByte(0, false, false).isDefault());
    EXPECT_TRUE(CPasswordStringHolder(0, false).isDefault());
}

// Every non-empty password renders as the same three asterisks, so a log shows
// neither a character of it nor its length.
TEST(ValueHolder, PasswordDumpNeverShowsCharacterOrLength)
{
    const char* const passwords[] = {"a", "ab", "abc", "abcd", "\xC3\xA9" "bcdefg", "a-much-longer-secret-text"};
    for (const char* password : passwords) {
        SCOPED_TRACE(password);
        CPasswordStringHolder holder(0, false);
        holder.setValue(password);
        EXPECT_EQ(holder.dump(kVersion), "***");
        EXPECT_EQ(holder.value(), password) << "only the log text is masked";
    }
    EXPECT_EQ(CPasswordStringHolder(0, false).dump(kVersion), "");
}

TEST(ValueHolder, PasswordTravelsAsAText)
{
    CPasswordStringHolder sent(0, false);
    sent.setValue("abcd");
    EXPECT_EQ(bytesOf(sent), "04 00 61 62 63 64");
    EXPECT_EQ(sent.serializedSize(kVersion), 6u);
}

// A failing read passes the serializer's exception on and leaves the holder unset.
TEST(ValueHolder, InvalidReceivedTextThrowsAndLeavesHolderUnset)
{
    CVHolder<CStringUtf8> holder(0, false, "kept");
    CWireInput input(fromHex("02 00 C3 28"), kVersion);
    EXPECT_THROW(holder.read(input.in()), qal::base::EUtf8EncodingException);
    EXPECT_FALSE(holder.isSet());
}

TEST(ValueHolder, ReadWithOptionsReadsAsRead)
{
    CVHolder<unsigned int> holder(0, false, 0);
    CWireInput input(fromHex("2A 00 00 00"), kVersion);
    holder.readWithOptions(input.in(), "skipBase");
    EXPECT_EQ(holder.value(), 42u);
    EXPECT_TRUE(holder.isSet());
}

// A clone has the same kind, value, bound and set flag, and is independent.
TEST(ValueHolder, CloneCopiesValueBoundAndSetFlag)
{
    CAsHolder<int, char> unset(233, true, 95);
    const auto unsetCopy = unset.clone();
    ASSERT_NE(dynamic_cast<TIntAsByte*>(unsetCopy.get()), nullptr);
    EXPECT_EQ(static_cast<CVHolder<int>&>(*unsetCopy).value(), 95);
    EXPECT_FALSE(unsetCopy->isSet());
    EXPECT_TRUE(unsetCopy->isBeforeVersion());
    EXPECT_EQ(unsetCopy->version(), 233u);

    CPasswordStringHolder password(0, false);
    password.setValue("secret");
    const auto passwordCopy = password.clone();
    ASSERT_NE(dynamic_cast<CPasswordStringHolder*>(passwordCopy.get()), nullptr);
    EXPECT_TRUE(passwordCopy->isSet());
    EXPECT_EQ(passwordCopy->dump(kVersion), "***");
    password.setValue("changed");
    EXPECT_EQ(static_cast<CVHolder<CStringUtf8>&>(*passwordCopy).value(), "secret");
}

} // namespace
} // namespace valueholdertest
