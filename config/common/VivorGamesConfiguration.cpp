#include "config/common/VivorGamesConfiguration.h"

namespace Vivor::common {

CVivorGamesConfiguration::CVivorGamesConfiguration() = default;

CVivorGamesConfiguration::~CVivorGamesConfiguration() = default;

} // namespace Vivor::common
