#pragma once

// The game codes of the game a table window shows, from its game data, as
// the application manager reads them when the player is seated.

#include <cstdint>

namespace Vivor::forms {

class ITableGameCodes
{
public:
    virtual ~ITableGameCodes() = default;

    // The game type code (one character).
    virtual std::int32_t gameTypeCode() const = 0;
    // The code that follows the game type ('U' or 'P' among others).
    virtual std::int32_t gameSubTypeCode() const = 0;
    // A further one-character code of the game record; '_' for none.
    virtual std::int32_t gameExtraCode() const = 0;
};

} // namespace Vivor::forms
