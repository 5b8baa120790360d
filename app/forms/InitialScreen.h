#pragma once

// The initial screen (login and registration entry) as the application
// manager and the start-up routine see it.

namespace Vivor::forms {

class IInitialScreen
{
public:
    virtual ~IInitialScreen() = default;
};

} // namespace Vivor::forms
