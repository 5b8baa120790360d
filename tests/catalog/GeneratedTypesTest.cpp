// The generated typed constants against the factory the program runs with:
// a header left from an older catalog fails here.

#include "catalog/CatalogRecords.h"
#include "catalog/MessageTypeList.h"
#include "protocol/fields/FieldDescriptor.h"
#include "protocol/fields/PasswordListFields.h"
#include "protocol/messages/MessageDefinition.h"
#include "protocol/messages/MessageFactory.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <typeinfo>

namespace catalog_test {
namespace {

using Vivor::CMessageDefinition;
using Vivor::CMessageFactory;

// Walks the generated list and compares each type and field with the
// factory's definition: type id and name, then each field's name, position
// and holder class, and finally that no field and no type was left out.
class CGeneratedChecker
{
public:
    explicit CGeneratedChecker(const CMessageFactory& factory) : m_factory(factory) {}

    template <typename M>
    void type()
    {
        finishType();
        m_definition = m_factory.findDefinition(M::kType);
        m_nextField = 0;
        ASSERT_NE(m_definition, nullptr) << M::kName << " (" << M::kType << ") is not in the catalog";
        EXPECT_EQ(std::string(m_definition->name().c_str()), M::kName) << M::kType;
        EXPECT_TRUE(m_types.insert(M::kType).second) << "type listed twice: " << M::kType;
    }

    template <typename M, typename H>
    void field(const Vivor::msg::CField<M, H>& field)
    {
        ASSERT_NE(m_definition, nullptr);
        ASSERT_EQ(m_definition->typeId(), M::kType);
        EXPECT_EQ(field.index, m_nextField) << M::kName << "." << field.name;
        ASSERT_LT(field.index, m_definition->fieldCount()) << M::kName << "." << field.name;
        const Vivor::CFieldDescriptor& descriptor = m_definition->field(field.index);
        EXPECT_STREQ(descriptor.name(), field.name) << M::kName << " field " << field.index;
        EXPECT_EQ(m_definition->fieldIndex(field.name), field.index) << M::kName << "." << field.name;
        const std::unique_ptr<Vivor::CHolder> holder = descriptor.createHolder(m_factory);
        const Vivor::CHolder& object = *holder;
        EXPECT_TRUE(typeid(object) == typeid(H))
            << M::kName << "." << field.name << " holds a " << typeid(object).name();
        ++m_nextField;
    }

    // Ends the last type; the number of types listed.
    std::size_t finish()
    {
        finishType();
        return m_types.size();
    }

private:
    void finishType()
    {
        if (m_definition != nullptr) {
            EXPECT_EQ(m_nextField, m_definition->fieldCount()) << m_definition->name().c_str() << ": fields left out";
        }
        m_definition = nullptr;
    }

    const CMessageFactory& m_factory;
    const CMessageDefinition* m_definition = nullptr;
    std::size_t m_nextField = 0;
    std::set<int> m_types;
};

TEST(GeneratedTypesTest, EveryConstantAgreesWithTheFactory)
{
    const CMessageFactory& factory = CMessageFactory::instance();
    CGeneratedChecker checker(factory);
    Vivor::msg::visitMessageTypes(checker);
    EXPECT_EQ(checker.finish(), factory.definitions().size());
}

// Names that are no C++ identifier as they stand, and a name the catalog gives
// two types: the later type keeps it, the earlier one has its id after it.
TEST(GeneratedTypesTest, NamesAreMadeIntoIdentifiers)
{
    const CMessageFactory& factory = CMessageFactory::instance();
    EXPECT_STREQ(Vivor::msg::ServerResult::kName, "Server Result");
    EXPECT_EQ(Vivor::msg::ServerResult::kType, factory.typeId("Server Result"));
    EXPECT_EQ(Vivor::msg::GetPlayerIdByNick::kType, factory.typeId("GetPlayerIdByNick"));
    EXPECT_EQ(Vivor::msg::GetPlayerIdByNick_210::kType, 210);
    EXPECT_STREQ(Vivor::msg::GetPlayerIdByNick_210::kName, "GetPlayerIdByNick");
}

} // namespace
} // namespace catalog_test
