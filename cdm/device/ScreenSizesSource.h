#pragma once

// Where the device description takes the screens' sizes from. The data model
// has no GUI of its own: the application installs a source that asks the
// GUI; until one is installed the machine reports no screens.

#include "cdm/device/DeviceIdentitySource.h"

#include <memory>
#include <vector>

namespace Vivor::cdm {

class IScreenSizesSource
{
public:
    virtual ~IScreenSizesSource() = default;
    // Every screen's size, in the platform's order; may be called on any thread.
    virtual std::vector<CScreenSize> screenSizes() const = 0;
};

// The source this machine's identifier source asks; nullptr removes it.
void installScreenSizesSource(std::shared_ptr<const IScreenSizesSource> source);
std::shared_ptr<const IScreenSizesSource> installedScreenSizesSource();

} // namespace Vivor::cdm
