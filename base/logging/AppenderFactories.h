#pragma once

// The factories of the three configurable appender types: "console", "file"
// and "rollup-file".

#include "base/logging/Appender.h"

namespace qal::base::logging {

class CConsoleAppenderFactory : public IAppenderFactory
{
public:
    std::unique_ptr<IAppender> create(const CStringUtf8& name, std::int32_t level,
                                      const CStringUtf8& baseFolder) const override;
};

class CFileAppenderFactory : public IAppenderFactory
{
public:
    std::unique_ptr<IAppender> create(const CStringUtf8& name, std::int32_t level,
                                      const CStringUtf8& baseFolder) const override;
};

class CRollupFileAppenderFactory : public IAppenderFactory
{
public:
    std::unique_ptr<IAppender> create(const CStringUtf8& name, std::int32_t level,
                                      const CStringUtf8& baseFolder) const override;
};

} // namespace qal::base::logging
