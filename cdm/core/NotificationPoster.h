#pragma once

// What posts the data model's notifications: the model's queue. Parts of the
// model that only announce changes hold this, not the model.

#include <memory>

namespace Vivor::cdm {

class CNotification;

class INotificationPoster
{
public:
    // Appends the notification to the queue, which owns it from then on.
    virtual void postNotification(std::unique_ptr<CNotification> notification) = 0;

protected:
    ~INotificationPoster() = default;
};

} // namespace Vivor::cdm
