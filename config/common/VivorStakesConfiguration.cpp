#include "config/common/VivorStakesConfiguration.h"

namespace Vivor::common {

CVivorStakesConfiguration::CVivorStakesConfiguration() = default;

CVivorStakesConfiguration::~CVivorStakesConfiguration() = default;

} // namespace Vivor::common
