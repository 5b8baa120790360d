#pragma once

// The log text of a balance list inside a record's log text.

#include "base/strings/StringUtf8.h"
#include "protocol/records/BalanceList.h"

namespace Vivor {

// The label and the entry count; when there are entries, a line feed and one
// line per entry in map order: "[0] (mt.unknown, 1,234.56)" and a line feed,
// the money type as its "MoneyType" key and the amount as formatFunds shows
// it with the currency's template and the leading zero, unconverted.
qal::base::CStringUtf8 balanceListDump(const char* label, const CBalanceList& list);

} // namespace Vivor
