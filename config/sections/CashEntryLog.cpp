#include "config/sections/CashEntryLog.h"

#include "base/logging/Logger.h"
#include "config/sections/SectionValues.h"
#include "game/text/ValueTextConverters.h"
#include "protocol/money/FundsText.h"
#include "protocol/money/MoneyTypes.h"

namespace Vivor {

namespace {

qal::base::logging::CLogger s_logger("Vivor.Config.Tablecash");

} // namespace

void logSecondCashEntry(const char* message, std::optional<int> potType, const char* stakeLabel, std::int64_t stake)
{
    if (!s_logger.isEnabled(qal::base::logging::kLogWarn))
        return;
    qal::base::CStringUtf8 text(message);
    if (potType) {
        text += section_values::enumKey(converter_names::kPotType, *potType);
        text += " ";
    }
    text += stakeLabel;
    // Without a money type and without conversion: the plain number.
    text += formatFunds(stake, -1, true, true, false, kNoMoneyType);
    s_logger.write(qal::base::logging::kLogWarn, text);
}

} // namespace Vivor
