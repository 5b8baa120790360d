#pragma once

// Result codes of a login reply that the client acts on by themselves.

#include <cstdint>

namespace Vivor::cdm {

constexpr std::int32_t kLoginAccepted = 2;
constexpr std::int32_t kLoginRefusedForgetCredentials = 4;
constexpr std::int32_t kLoginRefusedNoPermissions = 5;
constexpr std::int32_t kProtocolInconsistence = 9;
// The saved login token was refused: the client forgets it.
constexpr std::int32_t kLoginTokenRefused = 26;

} // namespace Vivor::cdm
