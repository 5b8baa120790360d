// A misspelt message type: "SelectTabel" for "SelectTable".
#include "catalog/TypedFields.h"

std::shared_ptr<Vivor::CMessage> make()
{
    return Vivor::msg::create<Vivor::msg::SelectTabel>();
}
