#pragma once

// Keeps records in memory: the manager's start-up buffer, which holds the
// records written before the logging configuration until the first configured
// appender takes them over.

#include "base/logging/Appender.h"
#include "base/system/Mutex.h"

namespace qal::base::logging {

class CBufferAppender : public IAppender
{
public:
    // When a record would take the buffer past this many bytes, the buffer is
    // first cut to its last kKeptChars characters.
    static constexpr std::uint64_t kMaxBytes = 0xFFFFF;
    static constexpr std::size_t kKeptChars = 0x80000;

    CBufferAppender(const CStringUtf8& name, std::int32_t level, const CStringUtf8& baseFolder);
    ~CBufferAppender() override;

    void configure(const xml::CXmlElem&) override {}
    void reset() override {}
    void save(xml::CXmlWriter&) override {}
    // Appends the text read up to its NUL; text that is not valid UTF-8 throws
    // EUtf8EncodingException.
    void write(const char* text, std::uint64_t length) override;

    bool isEmpty();
    CStringUtf8 text();
    void clear();

private:
    pthread_mutex_t m_mutex;
    CStringUtf8 m_text;
};

} // namespace qal::base::logging
