#include "protocol/fields/Holder.h"

namespace Vivor {

CHolder::~CHolder() = default;

} // namespace Vivor
