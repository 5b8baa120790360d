#include "catalog/MessageField.h"

#include "base/errors/Exception.h"
#include "base/format/FormatText.h"
#include "protocol/messages/Message.h"

namespace Vivor::msg::detail {

void throwWrongMessageType(const CMessage& message, const char* typeName, int typeId, const char* fieldName)
{
    throw qal::base::ELogicError(qal::base::formatText("ERROR: field %1.%2 (type %3) used on a message %4 of type %5",
                                                       typeName, fieldName, typeId, message.name(),
                                                       message.typeId()));
}

} // namespace Vivor::msg::detail
