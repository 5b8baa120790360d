// A misspelt field name: "tabelId" for "tableId".
#include "catalog/TypedFields.h"

void fill(Vivor::CMessage& message)
{
    Vivor::msg::set(message, Vivor::msg::SelectTable::tabelId, 1u);
}
