#pragma once

// One log record in flight from a logger to the appenders.

#include <cstdint>
#include <memory>

namespace qal::base::logging {

class CLogger;

class CLoggingItem
{
public:
    // Messages longer than this are cut (on a UTF-8 character boundary).
    static constexpr std::size_t kMaxMessageLength = 1000000;

    // Builds the record text of a message:
    //   "-" level ":<*" thread "> " time " [" logger "] " message "\n\n"
    // The text is allocated without throwing; when that fails the item holds
    // no text and the record is to be dropped. A level above 5 throws
    // ELoggingException "Wrong level value: <level>".
    CLoggingItem(const CLogger& logger, std::int32_t level, const char* message);
    CLoggingItem(const CLoggingItem&) = delete;
    CLoggingItem& operator=(const CLoggingItem&) = delete;

    const CLogger* logger() const noexcept { return m_logger; }
    std::int32_t level() const noexcept { return m_level; }
    // NUL-terminated record text, or nullptr when it could not be allocated.
    const char* text() const noexcept { return m_text.get(); }
    // Bytes of the record text without its NUL.
    std::uint64_t length() const noexcept { return m_length; }
    std::uint64_t capacity() const noexcept { return m_capacity; }

    // The number the asynchronous mode draws for the record when it is queued.
    std::uint64_t sequence() const noexcept { return m_sequence; }
    void setSequence(std::uint64_t sequence) noexcept { m_sequence = sequence; }

    // The message length that is kept of a text of the given length: at most
    // kMaxMessageLength bytes, moved back so no UTF-8 sequence is split.
    static std::size_t keptMessageLength(const char* message, std::size_t length) noexcept;

private:
    const CLogger* m_logger;
    std::uint64_t m_capacity = 0;
    std::int32_t m_level;
    std::uint64_t m_length = 0;
    std::unique_ptr<char[]> m_text;
    std::uint64_t m_sequence = 0;
};

} // namespace qal::base::logging
