#pragma once

// A form that makes requests through the manager; the data model tells it the
// outcome of its requests.

namespace Vivor::cc {

class IVivorDialog
{
public:
    virtual ~IVivorDialog() = default;
};

} // namespace Vivor::cc
