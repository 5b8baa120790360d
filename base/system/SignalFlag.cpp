#include "base/system/SignalFlag.h"

#include "base/logging/Logger.h"

namespace qal::base::system {

namespace {

logging::CLogger s_logger("Qal.Signalizer");

} // namespace

CSignalFlag& CSignalFlag::instance()
{
    static CSignalFlag flag;
    return flag;
}

} // namespace qal::base::system
