#pragma once

// The loader window that runs the update step.

namespace Vivor::forms {

class ILoaderMainWindow
{
public:
    virtual ~ILoaderMainWindow() = default;

    // Asked when its loop has returned.
    virtual bool updateSucceeded() const = 0;
};

} // namespace Vivor::forms
