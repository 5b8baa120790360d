#pragma once

// Work attached to the data model's worker cycle: the notification pump runs
// its cycle here when it has no thread of its own.

namespace Vivor::cdm {

class IExternalWorker
{
public:
    virtual ~IExternalWorker() = default;
    // One cycle of the attached work.
    virtual void work() = 0;
};

} // namespace Vivor::cdm
