#include "config/sections/TeenPattiCashTableConfig.h"

namespace Vivor {

namespace {

const SNamedCashListNames kTeenPattiNames = {"teenpatti-table-cash-table", "table-cash-item",
                                             "Duplicate cashTableItem found. Name=", nullptr};

} // namespace

CTeenPattiCashTableConfig::CTeenPattiCashTableConfig() : CNamedCashList(kTeenPattiNames)
{
    reset();
}

void CTeenPattiCashTableConfig::reset()
{
    m_defaultItem = CTeenPattiCashConfig();
    m_items.assign(1, m_defaultItem);
}

} // namespace Vivor
