#pragma once

// Expected fields of a request message: the value each named field must
// hold, and that the message sets no other field. Shared by the request
// tables of the data-model tests.

#include "base/strings/StringUtf8.h"
#include "protocol/fields/FieldDescriptor.h"
#include "protocol/fields/ValueHolder.h"
#include "protocol/fields/VecHolder.h"
#include "protocol/messages/Message.h"
#include "protocol/messages/MessageDefinition.h"
#include "protocol/serialization/ListElementSerializer.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace cdmtest::fields {

using qal::base::CStringUtf8;
using Vivor::CMessage;
using Vivor::CVHolder;

enum class EKind { U32, I32, I64, Byte, Bool, Text, I32List, U32List, I64List, DoubleList, Record };

// One field a request is expected to set, with its value.
struct FieldValue
{
    const char* name;
    EKind kind;
    long long number = 0;
    std::string text = {};
    std::vector<long long> numbers = {};
    std::vector<double> doubles = {};
};

inline FieldValue u32(const char* name, long long value) { return {name, EKind::U32, value}; }
inline FieldValue i32(const char* name, long long value) { return {name, EKind::I32, value}; }
inline FieldValue i64(const char* name, long long value) { return {name, EKind::I64, value}; }
inline FieldValue byteCode(const char* name, long long value) { return {name, EKind::Byte, value}; }
inline FieldValue flag(const char* name, bool value) { return {name, EKind::Bool, value ? 1 : 0}; }
inline FieldValue text(const char* name, const char* value) { return {name, EKind::Text, 0, value}; }
inline FieldValue i32s(const char* name, std::vector<long long> values)
{
    return {name, EKind::I32List, 0, {}, std::move(values)};
}
inline FieldValue u32s(const char* name, std::vector<long long> values)
{
    return {name, EKind::U32List, 0, {}, std::move(values)};
}
inline FieldValue i64s(const char* name, std::vector<long long> values)
{
    return {name, EKind::I64List, 0, {}, std::move(values)};
}
inline FieldValue doubles(const char* name, std::vector<double> values)
{
    return {name, EKind::DoubleList, 0, {}, {}, std::move(values)};
}
// A record or record list: only its being set is checked here; a row's own
// check looks inside.
inline FieldValue record(const char* name) { return {name, EKind::Record}; }

template <typename T>
std::vector<long long> widened(const std::vector<T>& values)
{
    return std::vector<long long>(values.begin(), values.end());
}

inline void expectField(const CMessage& message, const FieldValue& field, const std::string& context)
{
    const std::string where = context + "." + field.name;
    ASSERT_TRUE(message.hasField(field.name)) << where;
    EXPECT_TRUE(message.holderAt(message.definition().fieldIndex(field.name)).isSet()) << where;
    switch (field.kind) {
    case EKind::U32:
        EXPECT_EQ(message.getHolder<CVHolder<unsigned int>>(field.name)->value(), field.number) << where;
        break;
    case EKind::I32:
    case EKind::Byte:
        EXPECT_EQ(message.getHolder<CVHolder<int>>(field.name)->value(), field.number) << where;
        break;
    case EKind::I64:
        EXPECT_EQ(message.getHolder<CVHolder<long long>>(field.name)->value(), field.number) << where;
        break;
    case EKind::Bool:
        EXPECT_EQ(message.getHolder<CVHolder<bool>>(field.name)->value(), field.number != 0) << where;
        break;
    case EKind::Text:
        EXPECT_EQ(std::string(message.getHolder<CVHolder<CStringUtf8>>(field.name)->value().c_str()), field.text)
            << where;
        break;
    case EKind::I32List:
        EXPECT_EQ(widened(message.getHolder<Vivor::CVecHolder<int, Vivor::CListSpecificSerializer<int>>>(field.name)
                              ->values()),
                  field.numbers)
            << where;
        break;
    case EKind::U32List:
        EXPECT_EQ(widened(message
                              .getHolder<Vivor::CVecHolder<unsigned int, Vivor::CListSpecificSerializer<unsigned int>>>(
                                  field.name)
                              ->values()),
                  field.numbers)
            << where;
        break;
    case EKind::I64List:
        EXPECT_EQ(widened(message.getHolder<Vivor::CVecHolder<long long, Vivor::CListSpecificSerializer<long long>>>(
                                     field.name)
                              ->values()),
                  field.numbers)
            << where;
        break;
    case EKind::DoubleList:
        EXPECT_EQ((message.getHolder<Vivor::CVecHolder<double, Vivor::CListSpecificSerializer<double>>>(field.name)
                       ->values()),
                  field.doubles)
            << where;
        break;
    case EKind::Record:
        break;
    }
}

// The named fields hold their values; every other field of the message is
// unset (it goes out with its default).
inline void expectExactly(const CMessage& message, const std::vector<FieldValue>& fields, const std::string& context)
{
    std::set<std::string> named;
    for (const FieldValue& field : fields) {
        expectField(message, field, context);
        named.insert(field.name);
    }
    const auto& definition = message.definition();
    for (std::size_t i = 0; i < definition.fieldCount(); ++i) {
        const std::string name = definition.field(i).name();
        if (named.count(name) == 0) {
            EXPECT_FALSE(message.holderAt(i).isSet()) << context << "." << name << " is set";
        }
    }
}

} // namespace cdmtest::fields
