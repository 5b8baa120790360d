// The registration notation: each field function makes the descriptor of its
// kind, the modifiers set bound, direction, starting value and comment.

#include "catalog/CatalogBuilder.h"
#include "protocol/fields/ValueHolder.h"
#include "protocol/messages/Message.h"
#include "protocol/messages/MessageFactory.h"

#include "base/errors/Exception.h"

#include <gtest/gtest.h>

#include <string>

namespace catalog_test {
namespace {

using namespace Vivor::catalog;
using Vivor::CCatalogBuilder;
using Vivor::CMessageFactory;

TEST(CatalogBuilderTest, EachFieldFunctionMakesItsKind)
{
    CMessageFactory factory;
    CCatalogBuilder b(factory);
    b.add(7, "Kinds",
          {u32("a"), i32("b"), i64("c"), dbl("d"), str("e"), bool8("f"), int8("g"), pwd("h"), cards("i"), msg("j"),
           u32List("k"), i32List("l"), i64List("m"), dblList("n"), strList("o"), seatList("p"),
           rec<Vivor::CAttributesInfo>("q"), recList<Vivor::CPlayerInfo>("r")});
    const char* const expected[] = {"uint",     "int",      "Funds",     "double",     "string",     "bool",
                                    "int",      "PasswordString", "CCardsSet", "CMessage", "UIntList", "IntList",
                                    "FundsList", "DoubleList", "StringList", "CClientSeatList", "CAttributes",
                                    "CPlayersInfo"};
    const Vivor::CMessageDefinition* definition = factory.findDefinition(7);
    ASSERT_NE(definition, nullptr);
    EXPECT_EQ(definition->name(), "Kinds");
    ASSERT_EQ(definition->fieldCount(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_STREQ(definition->field(i).typeName(), expected[i]) << i;
        EXPECT_EQ(definition->field(i).version(), 0u);
        EXPECT_FALSE(definition->field(i).isBeforeVersion());
        EXPECT_STREQ(definition->field(i).comment(), "");
    }
}

TEST(CatalogBuilderTest, ModifiersSetBoundDirectionStartingValueAndComment)
{
    CMessageFactory factory;
    CCatalogBuilder b(factory);
    b.add(9, "Marks",
          {i32("ext").since(233).def(-1), str("old").before(299).comment("kept for old peers"),
           u32("flags").def(4294967295), bool8("on").def(true), int8("code").def(388)});
    b.add(10, "Empty");

    const auto message = factory.createInstance(9);
    const Vivor::CMessageDefinition& definition = message->definition();
    EXPECT_EQ(definition.field(0).version(), 233u);
    EXPECT_FALSE(definition.field(0).isBeforeVersion());
    EXPECT_EQ(definition.field(1).version(), 299u);
    EXPECT_TRUE(definition.field(1).isBeforeVersion());
    EXPECT_STREQ(definition.field(1).comment(), "kept for old peers");

    EXPECT_EQ(message->getHolder<Vivor::CVHolder<int>>("ext")->value(), -1);
    EXPECT_EQ(message->getHolder<Vivor::CVHolder<unsigned int>>("flags")->value(), 4294967295u);
    EXPECT_TRUE((message->getHolder<Vivor::CAsHolder<bool, char>>("on")->value()));
    EXPECT_EQ(message->getHolder<Vivor::CVHolder<int>>("code")->value(), 388);

    EXPECT_EQ(factory.createInstance(10)->holderCount(), 0u);
}

TEST(CatalogBuilderTest, AStartingValueForAKindWithoutOneIsRefused)
{
    CMessageFactory factory;
    CCatalogBuilder b(factory);
    for (const CFieldSpec& spec : {str("text").def(1), pwd("password").def(1), u32List("ids").def(1)}) {
        EXPECT_THROW(b.add(11, "Wrong", {u32("first"), spec}), qal::base::ELogicError) << spec.name();
        EXPECT_EQ(factory.findDefinition(11), nullptr);
    }
}

TEST(CatalogBuilderTest, ATypeIdAddedTwiceIsRefusedAndTheFirstStays)
{
    CMessageFactory factory;
    CCatalogBuilder b(factory);
    b.add(12, "First", {u32("a")});
    EXPECT_THROW(b.add(12, "Second", {str("b"), str("c")}), qal::base::ELogicError);
    EXPECT_EQ(factory.typeName(12), "First");
    EXPECT_THROW(factory.typeId("Second"), qal::base::ELogicError);
}

} // namespace
} // namespace catalog_test
