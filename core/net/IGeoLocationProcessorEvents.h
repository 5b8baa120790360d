#pragma once

// The listener of the geolocation processor: a new position, the web check's
// verdict on it, and failures of positioning or of the check.

#include "base/strings/StringUtf8.h"

namespace Vivor::cc {

class CGeoLocationProcessor;

class IGeoLocationProcessorEvents
{
public:
    virtual void geoLocationUpdated(CGeoLocationProcessor* processor, double latitude, double longitude) = 0;
    // errorText is empty when canLogin is set.
    virtual void geoLocationChecked(CGeoLocationProcessor* /*processor*/, double /*latitude*/, double /*longitude*/,
                                    bool /*canLogin*/, const qal::base::CStringUtf8& /*errorText*/)
    {
    }
    // accessDenied only for the platform's refusal of access.
    virtual void geoLocationError(CGeoLocationProcessor* /*processor*/, const qal::base::CStringUtf8& /*message*/,
                                  bool /*accessDenied*/)
    {
    }

protected:
    ~IGeoLocationProcessorEvents() = default;
};

} // namespace Vivor::cc
