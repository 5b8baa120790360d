// A text written to a numeric field.
#include "catalog/TypedFields.h"

void fill(Vivor::CMessage& message)
{
    Vivor::msg::set(message, Vivor::msg::SelectTable::tableId, qal::base::CStringUtf8("31"));
}
