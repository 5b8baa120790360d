// The same uses spelt right: writing and reading each kind, and the queries.
#include "catalog/TypedFields.h"
#include "cdm/core/ClientDataModel.h"

bool use(Vivor::cdm::CClientDataModel& model)
{
    namespace msg = Vivor::msg;
    std::shared_ptr<Vivor::CMessage> message = msg::create<msg::SitDown>();
    msg::set(*message, msg::SitDown::tableId, 31u);
    msg::set(*message, msg::SitDown::password, qal::base::CStringUtf8("pw"));
    msg::append(*message, msg::SitDown::playerCommands, 4u);
    const qal::base::CStringUtf8& password = msg::get(*message, msg::SitDown::password);
    const std::uint32_t tableId = msg::get(*message, msg::SitDown::tableId);
    return !password.empty() && tableId != 0 &&
           model.isRequestPendingFor(msg::GetTableState::tableId, 500, msg::GetTableState::playerEntryIdx, 1) &&
           model.isTournamentRequestPending<msg::TournamentPrizeDistributionRequest>(1);
}
