#pragma once

// The permission ids an account holds until the server sends its own list,
// by kind of account.

#include <cstdint>
#include <vector>

namespace Vivor {

// The built-in list of the kind; an empty list for a kind without one. Kind 0
// holds the general ids and one id per known game type (200 + the code).
const std::vector<std::uint32_t>& defaultPermissionIds(std::uint32_t kind);

} // namespace Vivor
