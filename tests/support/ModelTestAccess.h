#pragma once

// What only tests may do to a data model: change its stores directly, to set
// up a state the lobby server would otherwise have to send.

#include "cdm/core/DataModelCore.h"
#include "cdm/core/ModelStores.h"

namespace testsupport {

class CModelTestAccess
{
public:
    static Vivor::cdm::CModelStores& stores(Vivor::cdm::CDataModelCore& model) noexcept { return model.stores(); }
};

} // namespace testsupport
