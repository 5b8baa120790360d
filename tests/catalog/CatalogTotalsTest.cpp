// The catalog's totals, counted by walking the definitions registered with a
// factory: types, fields, version bounds, starting values, comments, the
// number of fields of every kind and the record types that fields carry.

#include "CatalogFieldKinds.h"
#include "CatalogFixture.h"

#include "base/errors/Exception.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace catalog_test {
namespace {

using qal::base::CStringUtf8;
using Vivor::CFieldDescriptor;
using Vivor::CMessageDefinition;

// True when a new holder of the field starts with another value than zero,
// false, the empty text or no message.
bool hasOwnStartingValue(const CFieldDescriptor& field)
{
    using namespace Vivor;
    if (auto* d = dynamic_cast<const CValueFieldDescriptor<unsigned int>*>(&field))
        return d->defaultValue() != 0;
    if (auto* d = dynamic_cast<const CValueFieldDescriptor<int>*>(&field))
        return d->defaultValue() != 0;
    if (auto* d = dynamic_cast<const CValueFieldDescriptor<long long>*>(&field))
        return d->defaultValue() != 0;
    if (auto* d = dynamic_cast<const CValueFieldDescriptor<double>*>(&field))
        return d->defaultValue() != 0.0;
    if (auto* d = dynamic_cast<const CValueFieldDescriptor<CStringUtf8>*>(&field))
        return !d->defaultValue().empty();
    if (auto* d = dynamic_cast<const CValueAsFieldDescriptor<bool, char>*>(&field))
        return d->defaultValue();
    if (auto* d = dynamic_cast<const CValueAsFieldDescriptor<int, char>*>(&field))
        return d->defaultValue() != 0;
    if (auto* d = dynamic_cast<const CMessageWrapperDescriptor*>(&field))
        return d->defaultValue() != nullptr;
    return false;
}

TEST(CatalogTotalsTest, TheRegisteredCatalogHasTheStatedTotals)
{
    const std::vector<const CMessageDefinition*> definitions = catalogFactory().definitions();

    std::set<int> ids;
    std::size_t withFields = 0;
    std::size_t fields = 0;
    std::size_t since = 0;
    std::size_t before = 0;
    std::size_t unbounded = 0;
    std::uint32_t lowestBound = 0xFFFFFFFFu;
    std::uint32_t highestBound = 0;
    std::size_t ownStartingValues = 0;
    std::size_t comments = 0;
    std::size_t widest = 0;
    std::string widestName;
    std::map<std::string, std::size_t> kinds;
    std::set<std::string> listedRecords;
    std::set<std::string> wholeRecords;
    std::vector<std::string> unknownKinds;

    for (const CMessageDefinition* definition : definitions) {
        ids.insert(definition->typeId());
        fields += definition->fieldCount();
        withFields += definition->fieldCount() != 0 ? 1 : 0;
        if (definition->fieldCount() > widest) {
            widest = definition->fieldCount();
            widestName = definition->name().c_str();
        }
        for (std::size_t i = 0; i < definition->fieldCount(); ++i) {
            const CFieldDescriptor& field = definition->field(i);
            if (field.isBeforeVersion())
                ++before;
            else if (field.version() != 0)
                ++since;
            else
                ++unbounded;
            if (field.version() != 0) {
                lowestBound = std::min(lowestBound, field.version());
                highestBound = std::max(highestBound, field.version());
            }
            ownStartingValues += hasOwnStartingValue(field) ? 1 : 0;
            comments += std::strlen(field.comment()) != 0 ? 1 : 0;

            const FieldKind kind = fieldKindOf(field);
            ++kinds[kind.notation];
            if (kind.notation == "list<R>")
                listedRecords.insert(kind.record);
            else if (kind.notation == "R")
                wholeRecords.insert(kind.record);
            else if (kind.notation.compare(0, 8, "unknown ") == 0)
                unknownKinds.push_back(std::string(definition->name().c_str()) + "." + field.name());
        }
    }

    EXPECT_EQ(definitions.size(), 771u);
    EXPECT_EQ(ids.size(), 771u);
    EXPECT_EQ(*ids.begin(), 0);
    EXPECT_EQ(*ids.rbegin(), 829);
    EXPECT_EQ(withFields, 730u);
    EXPECT_EQ(definitions.size() - withFields, 41u);
    EXPECT_EQ(fields, 2940u);
    EXPECT_EQ(since, 309u);
    EXPECT_EQ(before, 42u);
    EXPECT_EQ(unbounded, 2589u);
    EXPECT_EQ(lowestBound, 186u);
    EXPECT_EQ(highestBound, 412u);
    EXPECT_EQ(ownStartingValues, 28u);
    EXPECT_EQ(comments, 24u);
    EXPECT_EQ(widest, 77u);
    EXPECT_EQ(widestName, "UserDetails");

    EXPECT_TRUE(unknownKinds.empty()) << unknownKinds.front();
    const std::map<std::string, std::size_t> expectedKinds = {
        {"u32", 1243},        {"string", 518},       {"bool8", 255},       {"i32", 194},    {"i64", 163},
        {"int8", 129},        {"password", 57},      {"list<u32>", 50},    {"double", 30},  {"list<i32>", 27},
        {"list<string>", 10}, {"list<i64>", 9},      {"cards", 4},         {"list<double>", 2},
        {"list<CClientSeat>", 1}, {"message", 2},    {"list<R>", 164},     {"R", 82},
    };
    EXPECT_EQ(kinds, expectedKinds);

    // Record types carried in lists, carried whole, and in either way (the
    // client seat of the one list of seats among them).
    EXPECT_EQ(listedRecords.size(), 83u);
    EXPECT_EQ(wholeRecords.size(), 42u);
    std::set<std::string> allRecords = listedRecords;
    allRecords.insert(wholeRecords.begin(), wholeRecords.end());
    allRecords.insert("CClientSeat");
    EXPECT_EQ(allRecords.size(), 102u);
    // Five value kinds, two one-byte kinds, password, cards, message, six lists
    // of plain values or seats, and one list and one whole-record descriptor
    // per record type.
    EXPECT_EQ(16 + listedRecords.size() + wholeRecords.size(), 141u);

    // The ids in 0..829 that no type takes, each refused by the factory.
    const std::set<int> freeIds = {29,  35,  47,  55,  56,  70,  74,  77,  147, 148, 149, 150, 208, 209, 220,
                                   221, 222, 223, 226, 233, 236, 238, 239, 240, 241, 242, 243, 272, 273, 301,
                                   302, 303, 305, 306, 328, 329, 330, 331, 372, 373, 374, 375, 376, 377, 378,
                                   379, 380, 392, 393, 396, 404, 405, 406, 407, 408, 409, 712, 713, 778};
    ASSERT_EQ(freeIds.size(), 59u);
    std::set<int> unused;
    for (int id = 0; id <= 829; ++id) {
        if (ids.count(id) == 0)
            unused.insert(id);
    }
    EXPECT_EQ(unused, freeIds);
    for (int id : freeIds) {
        SCOPED_TRACE(id);
        EXPECT_EQ(catalogFactory().findDefinition(id), nullptr);
        EXPECT_THROW(catalogFactory().createInstance(id), qal::base::EInvalidMessageType);
    }
}

} // namespace
} // namespace catalog_test
