#pragma once

// The typed name of one field of one message type: the field's catalog name
// and its position in the message, with the message type M and the holder
// class H of the field as its type. The generated catalog/MessageTypes.h has
// one such constant per field; catalog/TypedFields.h reads and writes through
// them.

#include "protocol/fields/FieldTypeNames.h"
#include "protocol/fields/SelfHolder.h"
#include "protocol/fields/ValueHolder.h"
#include "protocol/fields/VecHolder.h"
#include "protocol/messages/MessageHolder.h"
#include "protocol/serialization/ListElementSerializer.h"

#include <cstddef>

namespace Vivor {

class CMessage;
class CPasswordStringListHolder;

namespace msg {

template <typename M, typename H>
struct CField
{
    using TMessage = M;
    using THolder = H;

    const char* name;
    std::size_t index;
};

namespace detail {
// Throws qal::base::ELogicError "ERROR: field <type name>.<field> (type <type id>)
// used on a message <name> of type <id>".
[[noreturn]] void throwWrongMessageType(const CMessage& message, const char* typeName, int typeId,
                                        const char* fieldName);
} // namespace detail

} // namespace msg

} // namespace Vivor
