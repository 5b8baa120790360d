#pragma once

// Appenders without settings: the console appender ("console") prints every
// record on the standard output; the system appender receives the records
// still in the start-up buffer when the manager shuts down and writes nothing.

#include "base/logging/Appender.h"

namespace qal::base::logging {

class CConsoleAppender : public IAppender
{
public:
    using IAppender::IAppender;

    void configure(const xml::CXmlElem&) override {}
    void reset() override {}
    void save(xml::CXmlWriter&) override {}
    // The text up to its NUL and a line feed (so a record ends with three).
    void write(const char* text, std::uint64_t length) override;
};

class CSystemAppender : public IAppender
{
public:
    using IAppender::IAppender;

    void configure(const xml::CXmlElem&) override {}
    void reset() override {}
    void save(xml::CXmlWriter&) override {}
    void write(const char*, std::uint64_t) override {}
};

} // namespace qal::base::logging
