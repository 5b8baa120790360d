#pragma once

// The named cash stakes lists the mini configuration reads: poker tables
// ("table-cash-table") and Chinese poker tables ("chinese-table-cash-table").
// Both require an item named "Default"; without one configure throws
// Vivor::OperationFailedException and the list keeps what it held.

#include "config/sections/NamedCashList.h"
#include "config/sections/TableCashConfig.h"
#include "config/sections/UnitsCashConfig.h"

namespace Vivor {

class CTableCashTableConfig : public CNamedCashList<CTableCashConfig>
{
public:
    CTableCashTableConfig();
    // Empties the items; the built-in default item stays.
    void reset() override;
};

class CChineseTableCashTableConfig : public CNamedCashList<CChineseTableCashConfig>
{
public:
    CChineseTableCashTableConfig();
    void reset() override;
};

} // namespace Vivor
