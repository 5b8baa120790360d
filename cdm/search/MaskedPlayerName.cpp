#include "cdm/search/MaskedPlayerName.h"

namespace Vivor::cdm {

using qal::base::CStringUtf8;

CStringUtf8 maskPlayerName(const CStringUtf8& name, std::uint32_t keepChars)
{
    const std::size_t length = name.length();
    if (keepChars == 0 || length <= keepChars)
        return name;
    CStringUtf8 masked = name.substr(std::size_t{0}, keepChars);
    for (std::size_t i = keepChars; i < length; ++i)
        masked.append("*");
    return masked;
}

CStringUtf8 maskedPlayerName(std::uint32_t playerId, const CStringUtf8& name, std::uint32_t loggedInPlayerId,
                             std::uint32_t keepChars)
{
    if (playerId == loggedInPlayerId)
        return name;
    return maskPlayerName(name, keepChars);
}

} // namespace Vivor::cdm
