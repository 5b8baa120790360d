// A tournament query on a type that names no tournament.
#include "catalog/TypedFields.h"
#include "cdm/core/ClientDataModel.h"

bool pending(Vivor::cdm::CClientDataModel& model)
{
    return model.isTournamentRequestPending<Vivor::msg::GetTableState>(1);
}
