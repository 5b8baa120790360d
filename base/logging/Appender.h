#pragma once

// A destination of finished log records. The logging manager creates
// appenders by type name through factories, configures each from its XML
// element and calls write with record texts, one record at a time.

#include "base/config/Configurable.h"
#include "base/strings/StringUtf8.h"

#include <cstdint>
#include <memory>

namespace qal::base::logging {

class IAppender : public config::IConfigurable
{
public:
    IAppender(const CStringUtf8& name, std::int32_t level, const CStringUtf8& baseFolder)
        : m_baseFolder(baseFolder), m_name(name), m_level(level)
    {
    }
    ~IAppender() override = default;
    IAppender(const IAppender&) = delete;
    IAppender& operator=(const IAppender&) = delete;

    // Writes one record: length bytes of text (which is also NUL-terminated).
    virtual void write(const char* text, std::uint64_t length) = 0;

    const CStringUtf8& name() const noexcept { return m_name; }
    // The lowest record level this appender accepts.
    std::int32_t level() const noexcept { return m_level; }
    // Folder that relative file names are taken against when it is not empty.
    const CStringUtf8& baseFolder() const noexcept { return m_baseFolder; }

private:
    CStringUtf8 m_baseFolder;
    CStringUtf8 m_name;
    std::int32_t m_level;
};

class IAppenderFactory
{
public:
    virtual ~IAppenderFactory() = default;

    // A new, not yet configured appender.
    virtual std::unique_ptr<IAppender> create(const CStringUtf8& name, std::int32_t level,
                                              const CStringUtf8& baseFolder) const = 0;
};

} // namespace qal::base::logging
