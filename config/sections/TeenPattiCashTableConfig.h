#pragma once

// The named cash stakes list of teen patti tables ("teenpatti-table-cash-table").
// It always holds an item named "Default": a document without one gets a copy
// of the built-in default item appended.

#include "config/sections/NamedCashList.h"
#include "config/sections/TeenPattiCashConfig.h"

namespace Vivor {

class CTeenPattiCashTableConfig : public CNamedCashList<CTeenPattiCashConfig>
{
public:
    CTeenPattiCashTableConfig();
    // One item: the built-in default.
    void reset() override;
};

} // namespace Vivor
