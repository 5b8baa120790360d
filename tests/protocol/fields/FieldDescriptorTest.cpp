#include "protocol/fields/FieldDescriptors.h"
#include "protocol/messages/Message.h"
#include "protocol/messages/MessageFactory.h"
#include "protocol/messages/MessageHolder.h"
#include "protocol/records/LobbyStatDetail.h"

#include "support/FieldTestRecords.h"
#include "support/WireBytes.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace {

using namespace Vivor;
using qal::base::CStringUtf8;
using testsupport::CPointRecord;

template <typename H>
bool holdsKind(const CHolder& holder)
{
    return dynamic_cast<const H*>(&holder) != nullptr;
}

struct SKindRow
{
    const char* notation;
    std::function<CFieldDescriptor*()> make;
    const char* typeName;
    std::function<bool(const CHolder&)> isExpectedHolder;
};

// Every kind: its type name and the holder class its descriptor makes. The
// version bound and direction reach the holder unchanged.
TEST(FieldDescriptor, EachKindReportsItsTypeNameAndMakesItsHolder)
{
    const SKindRow rows[] = {
        {"u32", [] { return new CValueFieldDescriptor<unsigned int>("f", "", 299, kFieldBefore); }, "uint",
         holdsKind<CVHolder<unsigned int>>},
        {"i32", [] { return new CValueFieldDescriptor<int>("f", "", 299, kFieldBefore); }, "int",
         holdsKind<CVHolder<int>>},
        {"i64", [] { return new CValueFieldDescriptor<long long>("f", "", 299, kFieldBefore); }, "Funds",
         holdsKind<CVHolder<long long>>},
        {"double", [] { return new CValueFieldDescriptor<double>("f", "", 299, kFieldBefore); }, "double",
         holdsKind<CVHolder<double>>},
        {"string", [] { return new CValueFieldDescriptor<CStringUtf8>("f", "", 299, kFieldBefore); }, "string",
         holdsKind<CVHolder<CStringUtf8>>},
        {"bool8", [] { return new CValueAsFieldDescriptor<bool, char>("f", "", 299, kFieldBefore); }, "bool",
         holdsKind<CAsHolder<bool, char>>},
        {"int8", [] { return new CValueAsFieldDescriptor<int, char>("f", "", 299, kFieldBefore); }, "int",
         holdsKind<CAsHolder<int, char>>},
        {"password", [] { return new CPasswordStringDescriptor("f", "", 299, kFieldBefore); }, "PasswordString",
         holdsKind<CPasswordStringHolder>},
        {"message", [] { return new CMessageWrapperDescriptor("f", "", 299, kFieldBefore); }, "CMessage",
         holdsKind<CMessageHolder>},
        {"cards", [] { return new CCardsFieldDescriptor<CPointRecord>("f", "", 299, kFieldBefore); }, "CCardsSet",
         holdsKind<CSelfHolder<CPointRecord>>},
        {"list<u32>",
         [] {
             return new CSimpleVectorFieldDescriptor<unsigned int, CListSpecificSerializer<unsigned int>>(
                 "f", "", 299, kFieldBefore);
         },
         "UIntList", holdsKind<CVecHolder<unsigned int, CListSpecificSerializer<unsigned int>>>},
        {"list<i32>",
         [] { return new CSimpleVectorFieldDescriptor<int, CListSpecificSerializer<int>>("f", "", 299, kFieldBefore); },
         "IntList", holdsKind<CVecHolder<int, CListSpecificSerializer<int>>>},
        {"list<i64>",
         [] {
             return new CSimpleVectorFieldDescriptor<long long, CListSpecificSerializer<long long>>("f", "", 299,
                                                                                                   kFieldBefore);
         },
         "FundsList", holdsKind<CVecHolder<long long, CListSpecificSerializer<long long>>>},
        {"list<double>",
         [] {
             return new CSimpleVectorFieldDescriptor<double, CListSpecificSerializer<double>>("f", "", 299,
                                                                                             kFieldBefore);
         },
         "DoubleList", holdsKind<CVecHolder<double, CListSpecificSerializer<double>>>},
        {"list<string>",
         [] {
             return new CSimpleVectorFieldDescriptor<CStringUtf8, CSerializer<CStringUtf8>>("f", "", 299,
                                                                                           kFieldBefore);
         },
         "StringList", holdsKind<CVecHolder<CStringUtf8, CSerializer<CStringUtf8>>>},
        {"list<R>", [] { return new CVectorFieldDescriptor<CLobbyStatDetail>("f", "", 299, kFieldBefore); },
         "CLobbyStatDetail", holdsKind<CVecHolder<CLobbyStatDetail, CSerializer<ISerializable>>>},
        {"R", [] { return new CSelfFieldDescriptor<CPointRecord>("f", "", 299, kFieldBefore); }, "Point",
         holdsKind<CSelfHolder<CPointRecord>>},
    };

    const CMessageFactory factory;
    for (const SKindRow& row : rows) {
        SCOPED_TRACE(row.notation);
        const std::unique_ptr<CFieldDescriptor> descriptor(row.make());
        EXPECT_STREQ(descriptor->typeName(), row.typeName);
        const std::unique_ptr<CHolder> holder = descriptor->createHolder(factory);
        ASSERT_NE(holder, nullptr);
        EXPECT_TRUE(row.isExpectedHolder(*holder));
        EXPECT_EQ(holder->version(), 299u);
        EXPECT_TRUE(holder->isBeforeVersion());
    }
}

TEST(FieldDescriptor, DefaultsReachEveryNewHolder)
{
    const CMessageFactory factory;
    const CValueFieldDescriptor<unsigned int> validationFlags("validationFlags", "", 395, kFieldSince, 4294967295u);
    const CValueAsFieldDescriptor<bool, char> needApprove("needApprove", "", 330, kFieldSince, true);
    const CValueAsFieldDescriptor<int, char> gender("gender", "", 0, kFieldSince, 32);

    for (int i = 0; i < 2; ++i) {
        auto flags = validationFlags.createHolder(factory);
        auto approve = needApprove.createHolder(factory);
        auto genderHolder = gender.createHolder(factory);
        EXPECT_EQ(static_cast<CVHolder<unsigned int>&>(*flags).value(), 4294967295u);
        EXPECT_TRUE(static_cast<CVHolder<bool>&>(*approve).value());
        EXPECT_EQ(static_cast<CVHolder<int>&>(*genderHolder).value(), 32);
        EXPECT_FALSE(flags->isSet());
    }
}

// Each holder starts with its own copy of a text default.
TEST(FieldDescriptor, TextDefaultIsCopiedIntoEachHolder)
{
    const CMessageFactory factory;
    const CValueFieldDescriptor<CStringUtf8> descriptor("skin", "comment text", 0, kFieldSince, "classic");
    auto first = descriptor.createHolder(factory);
    auto second = descriptor.createHolder(factory);
    static_cast<CVHolder<CStringUtf8>&>(*first).setValue("dark");

    EXPECT_EQ(static_cast<CVHolder<CStringUtf8>&>(*second).value(), "classic");
    EXPECT_EQ(descriptor.defaultValue(), "classic");
    EXPECT_STREQ(descriptor.comment(), "comment text");
    EXPECT_STREQ(descriptor.name(), "skin");
}

// The one-byte int keeps a wide default whole in memory; only its low byte
// travels: 388 goes out as 0x84 and comes back as -124.
TEST(FieldDescriptor, WideInt8DefaultTravelsAsItsLowByte)
{
    const CMessageFactory factory;
    const CValueAsFieldDescriptor<int, char> tournamentType("tournamentType", "", 0, kFieldSince, 388);
    auto sent = tournamentType.createHolder(factory);
    EXPECT_EQ(static_cast<CVHolder<int>&>(*sent).value(), 388);

    const auto bytes = testsupport::writtenBytes(412, [&](CBinaryOutStream& out) { sent->write(out); });
    EXPECT_EQ(testsupport::hexText(bytes), "84");

    auto received = tournamentType.createHolder(factory);
    testsupport::CWireInput input(bytes, 412);
    received->read(input.in());
    EXPECT_EQ(static_cast<CVHolder<int>&>(*received).value(), -124);
}

} // namespace
