#pragma once

// Reading a message's integer field by name, whatever its holder's width:
// the dispatcher's pending-request queries compare fields as 32-bit integers.

#include <cstdint>

namespace Vivor {
class CMessage;
}

namespace Vivor::cdm {

// The named field's value as a 32-bit integer (wider values are truncated, a
// flag gives 0 or 1), set or not. A name the type lacks throws the catalog's
// "ERROR: unknown field: " error; a field that holds no integer throws
// qal::base::ELogicError.
std::int32_t fieldAsInt32(const CMessage& message, const char* fieldName);

} // namespace Vivor::cdm
