// Every type of the catalog against a table of the protocol's types kept apart
// from the registration code: id, name, fields in order with kinds and bounds.

#include "CatalogFixture.h"
#include "CatalogTable.h"

#include "base/errors/Exception.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace catalog_test {
namespace {

using Vivor::CMessageDefinition;

// "name:typeName", "+N" for since N, "-N" for before N, as the table writes it.
std::string fieldSignature(const CMessageDefinition& definition)
{
    std::string text;
    for (std::size_t i = 0; i < definition.fieldCount(); ++i) {
        const Vivor::CFieldDescriptor& field = definition.field(i);
        if (!text.empty())
            text += ' ';
        text += field.name();
        text += ':';
        text += field.typeName();
        if (field.isBeforeVersion())
            text += '-' + std::to_string(field.version());
        else if (field.version() != 0)
            text += '+' + std::to_string(field.version());
    }
    return text;
}

TEST(CatalogTypesTest, EveryTypeHasItsNameAndFieldsInWireOrder)
{
    for (const CatalogRow& row : kCatalogRows) {
        SCOPED_TRACE("type " + std::to_string(row.id) + " " + row.name);
        const auto message = makeMessage(row.id);
        ASSERT_NE(message, nullptr);
        EXPECT_EQ(message->typeId(), row.id);
        EXPECT_STREQ(message->name().c_str(), row.name);
        EXPECT_EQ(message->holderCount(), static_cast<std::size_t>(row.fieldCount));
        EXPECT_EQ(message->definition().fieldCount(), static_cast<std::size_t>(row.fieldCount));
        EXPECT_EQ(fieldSignature(message->definition()), row.fields);
    }
}

TEST(CatalogTypesTest, NoTypeOutsideTheTableIsRegistered)
{
    std::set<int> listed;
    for (const CatalogRow& row : kCatalogRows)
        listed.insert(row.id);
    EXPECT_EQ(listed.size(), 771u);
    EXPECT_EQ(*listed.begin(), 0);
    EXPECT_EQ(*listed.rbegin(), 829);

    // Ids around and beyond the catalog's range, up to the end of the 16-bit id space.
    for (int id = -1; id <= 0xFFFF; ++id) {
        if (listed.count(id) == 0) {
            ASSERT_EQ(catalogFactory().findDefinition(id), nullptr) << id;
        }
    }
}

TEST(CatalogTypesTest, NoTypeHasTwoFieldsOfOneName)
{
    for (const CatalogRow& row : kCatalogRows) {
        const CMessageDefinition& definition = *catalogFactory().findDefinition(row.id);
        std::set<std::string> names;
        for (std::size_t i = 0; i < definition.fieldCount(); ++i) {
            const char* name = definition.field(i).name();
            EXPECT_TRUE(names.insert(name).second) << row.name << "." << name;
            EXPECT_EQ(definition.fieldIndex(name), i);
        }
    }
}

TEST(CatalogTypesTest, RegisteringTheCatalogTwiceIsRefused)
{
    Vivor::CMessageFactory factory;
    Vivor::registerCatalog(factory);
    try {
        Vivor::registerCatalog(factory);
        FAIL() << "a second registration went through";
    } catch (const qal::base::ELogicError& error) {
        EXPECT_STREQ(error.what(), "ERROR: Message type already exists!!!");
    }
}

TEST(CatalogTypesTest, TheProgramFactoryHoldsTheCatalog)
{
    const Vivor::CMessageFactory& factory = Vivor::CMessageFactory::instance();
    for (const CatalogRow& row : kCatalogRows) {
        const CMessageDefinition* definition = factory.findDefinition(row.id);
        ASSERT_NE(definition, nullptr) << row.id;
        EXPECT_STREQ(definition->name().c_str(), row.name);
    }
}

} // namespace
} // namespace catalog_test
