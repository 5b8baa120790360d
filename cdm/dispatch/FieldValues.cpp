#include "cdm/dispatch/FieldValues.h"

#include "base/errors/Exception.h"
#include "protocol/fields/ValueHolder.h"
#include "protocol/messages/Message.h"

namespace Vivor::cdm {

std::int32_t fieldAsInt32(const CMessage& message, const char* fieldName)
{
    const CHolder& holder = message.holderAt(message.definition().fieldIndex(fieldName));
    if (const auto* value = dynamic_cast<const CVHolder<int>*>(&holder))
        return value->value();
    if (const auto* value = dynamic_cast<const CVHolder<unsigned int>*>(&holder))
        return static_cast<std::int32_t>(value->value());
    if (const auto* value = dynamic_cast<const CVHolder<long long>*>(&holder))
        return static_cast<std::int32_t>(value->value());
    if (const auto* value = dynamic_cast<const CVHolder<bool>*>(&holder))
        return value->value() ? 1 : 0;
    throw qal::base::ELogicError(
        qal::base::concat(qal::base::concat(message.name(), ": not an integer field: "), fieldName));
}

} // namespace Vivor::cdm
