#include "app/startup/ConfigurationStartup.h"

#include "base/logging/Logger.h"
#include "config/common/VivorConfiguration.h"

#include <exception>

namespace Vivor::main {

namespace {

qal::base::logging::CLogger s_logger("CC.AppManager");

ConfigurationDefaultsFiller& defaultsFiller()
{
    static ConfigurationDefaultsFiller s_filler;
    return s_filler;
}

} // namespace

void setConfigurationDefaultsFiller(ConfigurationDefaultsFiller filler)
{
    defaultsFiller() = std::move(filler);
}

void fillConfigurationDefaults()
{
    if (!defaultsFiller()) {
        QAL_LOG_INFO(s_logger, "The build configuration profile is not built yet: the client configuration "
                               "keeps its own defaults");
        return;
    }
    defaultsFiller()();
}

void checkClientConfiguration()
{
    try {
        common::CVivorConfiguration::instance().checkConsistency();
    } catch (const std::exception& error) {
        QAL_LOG_ERROR(s_logger, error.what());
    }
}

} // namespace Vivor::main
