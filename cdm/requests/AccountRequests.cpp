// The whole hands history of one table.

#include "cdm/core/ClientDataModel.h"

namespace Vivor::cdm {

using qal::base::CStringUtf8;

void CClientDataModel::requestTableHandsHistory(std::uint32_t tableId, void* requester)
{
    requestHandsHistory(0, tableId, CStringUtf8(), CStringUtf8(), requester);
}

} // namespace Vivor::cdm
