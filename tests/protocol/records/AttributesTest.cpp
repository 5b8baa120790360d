#include "support/WireBytes.h"

#include "base/errors/Exception.h"
#include "protocol/records/AttributesInfo.h"

#include <gtest/gtest.h>

using namespace testsupport;
using qal::base::CStringUtf8;
using Vivor::CAttributeInfo;
using Vivor::CAttributesInfo;
using Vivor::CBinaryOutStream;

namespace attributestest {
namespace {

TBytes bytesOf(const Vivor::ISerializable& record, std::uint32_t version)
{
    return writtenBytes(version, [&](CBinaryOutStream& out) { record.write(out); });
}

std::string text(const CStringUtf8& value)
{
    return value.c_str();
}

TEST(AttributeBag, LookupIgnoresTheCaseOfNames)
{
    CAttributesInfo bag;
    bag.setAttribute("Level", "5");
    EXPECT_EQ(text(bag.attributeValue("LEVEL", "none")), "5");
    EXPECT_EQ(text(bag.attributeValue("level", "none")), "5");
    EXPECT_EQ(text(bag.attributeValue("other", "none")), "none");
    EXPECT_TRUE(bag.hasAttribute("lEvEl"));
    EXPECT_EQ(text(bag.attributes().begin()->first), "Level");
    EXPECT_EQ(hexText(bytesOf(bag, 376)), "01 05 00 4C 65 76 65 6C 01 00 35 00");
}

TEST(AttributeBag, SettingAgainUnderAnotherCaseKeepsTheFirstName)
{
    CAttributesInfo bag;
    bag.setAttribute("a", "1");
    bag.setAttribute("A", "2");
    ASSERT_EQ(bag.attributes().size(), 1u);
    EXPECT_EQ(text(bag.attributes().begin()->second->name()), "a");
    EXPECT_EQ(text(bag.attributeValue("a", "")), "2");

    // The attribute form replaces type, name and value; the entry keeps its key.
    bag.setAttribute(CAttributeInfo(3, "A", "4"));
    ASSERT_EQ(bag.attributes().size(), 1u);
    EXPECT_EQ(text(bag.attributes().begin()->first), "a");
    EXPECT_EQ(bag.attribute("a").type(), 3u);
    EXPECT_EQ(text(bag.attribute("a").name()), "A");
}

TEST(AttributeBag, ReadingNamesThatDifferOnlyInCase)
{
    // X then x, both with type 0, at version 376.
    CWireInput input(fromHex("02 01 00 58 01 00 31 00 01 00 78 01 00 32 00"), 376);
    CAttributesInfo bag;
    bag.read(input.in());
    EXPECT_FALSE(input.failed());
    ASSERT_EQ(bag.attributes().size(), 2u);
    EXPECT_EQ(text(bag.attributes().begin()->first), "X");
    EXPECT_EQ(text(bag.attributeValue("X", "")), "2");

    // Equality sees one name, with the value lookups find.
    CAttributesInfo single;
    single.setAttribute("x", "2");
    EXPECT_TRUE(bag == single);
    EXPECT_TRUE(single == bag);
    single.setAttribute("x", "1");
    EXPECT_FALSE(bag == single);

    // Removing one leaves the other findable.
    bag.removeAttribute("x");
    ASSERT_EQ(bag.attributes().size(), 1u);
    EXPECT_EQ(text(bag.attributes().begin()->first), "x");
    EXPECT_EQ(text(bag.attributeValue("X", "gone")), "2");
    bag.removeAttribute("X");
    EXPECT_TRUE(bag.attributes().empty());
    EXPECT_FALSE(bag.hasAttribute("x"));
}

TEST(AttributeBag, WireFormByVersionAndSizeAlwaysMatches)
{
    CAttributesInfo bag;
    bag.setAttribute(CAttributeInfo(3, "n", "v"));
    bag.setAttribute(CAttributeInfo(300, "b", CStringUtf8()));
    struct SRow
    {
        std::uint32_t version;
        const char* bytes;
        std::uint32_t typeOfN;
    };
    const SRow rows[] = {
        {375, "02 01 00 62 00 00 01 00 6E 01 00 76", 0},
        {376, "02 01 00 62 00 00 AC 02 01 00 6E 01 00 76 03", 3},
    };
    for (const SRow& row : rows) {
        SCOPED_TRACE(row.version);
        const TBytes bytes = bytesOf(bag, row.version);
        EXPECT_EQ(hexText(bytes), row.bytes);
        EXPECT_EQ(bag.serializedSize(row.version), bytes.size());

        CWireInput input(bytes, row.version);
        CAttributesInfo back;
        back.setAttribute("stale", "1");
        back.read(input.in());
        EXPECT_EQ(input.bytesRead(), bytes.size());
        EXPECT_FALSE(back.hasAttribute("stale"));
        EXPECT_EQ(back.attribute("n").type(), row.typeOfN);
        EXPECT_TRUE(back == bag);
    }
}

TEST(AttributeBag, EmptyBag)
{
    CAttributesInfo bag;
    EXPECT_EQ(hexText(bytesOf(bag, 376)), "00");
    EXPECT_EQ(bag.serializedSize(376), 1u);
    EXPECT_EQ(text(bag.dump(376)), "[]");
    EXPECT_EQ(&bag.attribute("none"), &bag.attribute("other"));
    EXPECT_EQ(bag.attribute("none").type(), 0u);
    EXPECT_TRUE(bag.attribute("none").name().empty());
}

TEST(AttributeBag, DumpShowsTheTypeOnlyWhenSet)
{
    CAttributesInfo bag;
    bag.setAttribute(CAttributeInfo(3, "n", "v"));
    bag.setAttribute("m", "w");
    EXPECT_EQ(text(bag.dump(376)), "['m':'w', [3] 'n':'v']");

    bag.clearTypes();
    EXPECT_EQ(text(bag.dump(376)), "['m':'w', 'n':'v']");
    EXPECT_EQ(hexText(bytesOf(bag, 376)), "02 01 00 6D 01 00 77 00 01 00 6E 01 00 76 00");
}

TEST(AttributeBag, IntegerValues)
{
    struct SRow
    {
        const char* value;
        std::int32_t expected;
    };
    const SRow rows[] = {{"-7", -7}, {"12x", 99}, {"", 99}, {"2147483647", 2147483647}, {"2147483648", 99}};
    for (const SRow& row : rows) {
        SCOPED_TRACE(row.value);
        CAttributesInfo bag;
        bag.setAttribute("n", row.value);
        EXPECT_EQ(bag.attributeInt("N", 99), row.expected);
    }
    EXPECT_EQ(CAttributesInfo().attributeInt("missing", 5), 5);
}

TEST(AttributeBag, CopiesAreDeep)
{
    CAttributesInfo original;
    original.setAttribute("k", "1");
    CAttributesInfo copy(original);
    copy.setAttribute("K", "2");
    EXPECT_EQ(text(original.attributeValue("k", "")), "1");
    EXPECT_EQ(text(copy.attributeValue("k", "")), "2");
    EXPECT_TRUE(original != copy);

    CAttributesInfo assigned;
    assigned = original;
    EXPECT_TRUE(assigned == original);
    assigned.clear();
    EXPECT_TRUE(original.hasAttribute("k"));
}

// Equality compares names without case and values byte for byte; types are ignored.
TEST(AttributeBag, Equality)
{
    CAttributesInfo a;
    a.setAttribute(CAttributeInfo(1, "Name", "v"));
    CAttributesInfo b;
    b.setAttribute(CAttributeInfo(2, "NAME", "v"));
    EXPECT_TRUE(a == b);
    b.setAttribute("name", "V");
    EXPECT_FALSE(a == b);
    b.setAttribute("name", "v");
    b.setAttribute("extra", "");
    EXPECT_FALSE(a == b);
}

// A count larger than the attributes present ends with the input; a count
// above the limit is refused.
TEST(AttributeBag, ReadEndsWithTheInput)
{
    struct SRow
    {
        const char* bytes;
        std::size_t attributes;
        bool refused;
    };
    const SRow rows[] = {
        {"05 01 00 61 00 00 00", 1, false},
        {"05 01 00 61 00 00", 0, false},
        {"", 0, false},
        {"FF FF 03 01 00 61 00 00 00", 0, true},
    };
    for (const SRow& row : rows) {
        SCOPED_TRACE(row.bytes);
        CWireInput input(fromHex(row.bytes), 376);
        CAttributesInfo bag;
        bag.setAttribute("stale", "1");
        if (row.refused) {
            EXPECT_THROW(bag.read(input.in()), qal::base::EVectorMaxSizeExceed);
        } else {
            bag.read(input.in());
            EXPECT_TRUE(input.failed());
        }
        EXPECT_EQ(bag.attributes().size(), row.attributes);
        EXPECT_FALSE(bag.hasAttribute("stale"));
    }
}

TEST(AttributeInfo, DumpAndEquality)
{
    EXPECT_EQ(text(CAttributeInfo(3, "n", "v").dump(376)), "[3] 'n':'v'");
    EXPECT_EQ(text(CAttributeInfo(0, "n", "v").dump(376)), "'n':'v'");
    EXPECT_TRUE(CAttributeInfo(3, "n", "v") == CAttributeInfo(3, "n", "v"));
    EXPECT_FALSE(CAttributeInfo(3, "n", "v") == CAttributeInfo(4, "n", "v"));
    EXPECT_FALSE(CAttributeInfo(3, "n", "v") == CAttributeInfo(3, "N", "v"));
}

} // namespace
} // namespace attributestest
