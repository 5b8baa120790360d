// Placeholders of the session handling while it is being built in parallel;
// each goes when its real definition lands.
#include "core/app/CoreAppManager.h"

namespace Vivor::cc {

// ---- geolocation
void CCoreAppManager::geoLocationUpdated(CGeoLocationProcessor*, double, double) {}

} // namespace Vivor::cc
