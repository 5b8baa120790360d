#include "config/sections/NamedCashList.h"

namespace Vivor {

namespace {

qal::base::logging::CLogger s_logger("Vivor.Config.TableCashTable");

} // namespace

qal::base::logging::CLogger& namedCashListLogger()
{
    return s_logger;
}

} // namespace Vivor
