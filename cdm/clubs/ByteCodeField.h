#pragma once

// One-character codes that requests take as a byte and send in a u32 field
// (the club role and agent type of ClubAssignRole, the transfer option of the
// club chip transfers): widened without sign, so a byte above 0x7F stays below
// 256 even where char is signed.

#include <cstdint>

namespace Vivor::cdm {

constexpr std::uint32_t byteCodeField(char code) noexcept
{
    return static_cast<std::uint32_t>(static_cast<unsigned char>(code));
}

} // namespace Vivor::cdm
