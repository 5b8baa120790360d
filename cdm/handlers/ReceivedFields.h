#pragma once

// Reading the fields of a received message by name, in the kind the catalog
// gives each field. A field the message lacks, or one of another kind, throws
// qal::base::ELogicError, which the dispatcher logs for the handler.

#include "base/strings/StringUtf8.h"
#include "protocol/fields/SelfHolder.h"
#include "protocol/fields/ValueHolder.h"
#include "protocol/fields/VecHolder.h"
#include "protocol/messages/Message.h"
#include "protocol/serialization/ListElementSerializer.h"

#include <cstdint>
#include <vector>

namespace Vivor::cdm {

inline std::uint32_t readU32(const CMessage& message, const char* field)
{
    return message.getHolder<CVHolder<unsigned int>>(field)->value();
}

// Also the one-byte int codes (result codes, money types, ...).
inline std::int32_t readI32(const CMessage& message, const char* field)
{
    return message.getHolder<CVHolder<int>>(field)->value();
}

inline std::int64_t readI64(const CMessage& message, const char* field)
{
    return message.getHolder<CVHolder<long long>>(field)->value();
}

inline bool readBool(const CMessage& message, const char* field)
{
    return message.getHolder<CVHolder<bool>>(field)->value();
}

inline const qal::base::CStringUtf8& readText(const CMessage& message, const char* field)
{
    return message.getHolder<CVHolder<qal::base::CStringUtf8>>(field)->value();
}

template <typename R>
const R& readRecord(const CMessage& message, const char* field)
{
    return message.getHolder<CSelfHolder<R>>(field)->value();
}

template <typename R>
const std::vector<R>& readRecordList(const CMessage& message, const char* field)
{
    return message.getHolder<CVecHolder<R, CSerializer<ISerializable>>>(field)->values();
}

inline const std::vector<unsigned int>& readU32List(const CMessage& message, const char* field)
{
    return message.getHolder<CVecHolder<unsigned int, CListSpecificSerializer<unsigned int>>>(field)->values();
}

} // namespace Vivor::cdm
