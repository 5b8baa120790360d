#include "base/logging/AppenderFactories.h"

#include "base/logging/ConsoleAppender.h"
#include "base/logging/FileAppender.h"
#include "base/logging/RollupFileAppender.h"

namespace qal::base::logging {

std::unique_ptr<IAppender> CConsoleAppenderFactory::create(const CStringUtf8& name, std::int32_t level,
                                                           const CStringUtf8& baseFolder) const
{
    return std::make_unique<CConsoleAppender>(name, level, baseFolder);
}

std::unique_ptr<IAppender> CFileAppenderFactory::create(const CStringUtf8& name, std::int32_t level,
                                                        const CStringUtf8& baseFolder) const
{
    return std::make_unique<CFileAppender>(name, level, baseFolder);
}

std::unique_ptr<IAppender> CRollupFileAppenderFactory::create(const CStringUtf8& name, std::int32_t level,
                                                              const CStringUtf8& baseFolder) const
{
    return std::make_unique<CRollupFileAppender>(name, level, baseFolder);
}

} // namespace qal::base::logging
