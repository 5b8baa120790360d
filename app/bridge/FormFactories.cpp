#include "app/bridge/FormFactories.h"

#include "base/logging/Logger.h"

namespace Vivor::main {

namespace {
qal::base::logging::CLogger s_logger("CC.AppManager");
}

CFormFactories& CFormFactories::instance()
{
    static CFormFactories factories;
    return factories;
}

void logFormNotBuilt(const char* name)
{
    QAL_LOG_WARN(s_logger, qal::base::concat(qal::base::CStringUtf8(name), " is not built yet"));
}

} // namespace Vivor::main
