#pragma once

// Writing the fields of a message by name, as a peer that knows only the
// wire's field names fills them. Each writer takes the holder of the named
// field in the kind the catalog gives it, stores the value and marks the
// field set; a field the message lacks, or one of another kind, throws
// qal::base::ELogicError. A field no writer touches stays unset and goes out
// with its default.

#include "base/strings/StringUtf8.h"
#include "protocol/fields/SelfHolder.h"
#include "protocol/fields/ValueHolder.h"
#include "protocol/fields/VecHolder.h"
#include "protocol/messages/Message.h"
#include "protocol/messages/MessageFactory.h"
#include "protocol/serialization/ListElementSerializer.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Vivor::cdm {

// A fresh message of the type, with the next message id. An unknown type
// throws qal::base::ELogicError.
inline std::shared_ptr<CMessage> createRequestMessage(int type)
{
    return CMessageFactory::instance().createInstance(type);
}

inline void writeU32(CMessage& message, const char* field, std::uint32_t value)
{
    message.getHolder<CVHolder<unsigned int>>(field)->setValue(value);
}

inline void writeI32(CMessage& message, const char* field, std::int32_t value)
{
    message.getHolder<CVHolder<int>>(field)->setValue(value);
}

inline void writeI64(CMessage& message, const char* field, std::int64_t value)
{
    message.getHolder<CVHolder<long long>>(field)->setValue(static_cast<long long>(value));
}

inline void writeDouble(CMessage& message, const char* field, double value)
{
    message.getHolder<CVHolder<double>>(field)->setValue(value);
}

// A flag carried in one byte.
inline void writeBool(CMessage& message, const char* field, bool value)
{
    message.getHolder<CAsHolder<bool, char>>(field)->setValue(value);
}

// An int code carried in one byte: game type, money type, action, ...
inline void writeByteCode(CMessage& message, const char* field, std::int32_t value)
{
    message.getHolder<CAsHolder<int, char>>(field)->setValue(value);
}

// A text field; password-kind fields take their text the same way.
inline void writeText(CMessage& message, const char* field, const qal::base::CStringUtf8& value)
{
    message.getHolder<CVHolder<qal::base::CStringUtf8>>(field)->setValue(value);
}

// A record carried whole in one field.
template <typename R>
void writeRecord(CMessage& message, const char* field, const R& value)
{
    message.getHolder<CSelfHolder<R>>(field)->setValue(value);
}

// Appends the elements to a list field (holder kind H) in the order given;
// the list's limit of 10,000 elements throws qal::base::EVectorMaxSizeExceed.
// A list counts as set once every element it holds was written.
template <typename H, typename T>
void appendList(CMessage& message, const char* field, const std::vector<T>& values)
{
    H* holder = message.getHolder<H>(field);
    for (const T& value : values)
        holder->addValue(value);
}

// The holders of the list kinds the requests write.
using CU32ListHolder = CVecHolder<unsigned int, CListSpecificSerializer<unsigned int>>;
template <typename R>
using CRecordListHolder = CVecHolder<R, CSerializer<ISerializable>>;

} // namespace Vivor::cdm
