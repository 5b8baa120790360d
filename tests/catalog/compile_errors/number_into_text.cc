// A numeric field read into a text.
#include "catalog/TypedFields.h"

qal::base::CStringUtf8 read(const Vivor::CMessage& message)
{
    const qal::base::CStringUtf8 text = Vivor::msg::get(message, Vivor::msg::SelectTable::tableId);
    return text;
}
