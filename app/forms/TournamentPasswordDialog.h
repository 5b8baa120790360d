#pragma once

// The dialog that asks for a tournament's password before a registration.

#include "base/strings/StringUtf8.h"

namespace Vivor::forms {

class ITournamentPasswordDialog
{
public:
    virtual ~ITournamentPasswordDialog() = default;
    virtual qal::base::CStringUtf8 passwordText() const = 0;
};

} // namespace Vivor::forms
