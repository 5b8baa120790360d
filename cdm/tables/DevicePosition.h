#pragma once

// What the seat requests need of the device position the session keeps: a
// table or tournament that restricts play by position learns the position
// before the player takes a seat there.

#include <functional>

namespace Vivor::cdm {

class IDevicePosition
{
public:
    // With a position known, asks the check and, when it finds the play
    // restricted by position, sends the position to the lobby server; the
    // position cannot change between the check and the send. Without a
    // position the check is not asked.
    virtual void sendDevicePositionIf(const std::function<bool()>& restricted) = 0;

protected:
    ~IDevicePosition() = default;
};

} // namespace Vivor::cdm
