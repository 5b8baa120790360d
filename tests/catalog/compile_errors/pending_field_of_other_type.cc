// A pending-request query whose second field belongs to another type.
#include "catalog/TypedFields.h"
#include "cdm/core/ClientDataModel.h"

bool pending(Vivor::cdm::CClientDataModel& model)
{
    return model.isRequestPendingFor(Vivor::msg::GetTableState::tableId, 500, Vivor::msg::SitDown::seatIdx, 1);
}
