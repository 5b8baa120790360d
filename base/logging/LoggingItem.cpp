#include "base/logging/LoggingItem.h"

#include "base/datetime/DateTimeHelpers.h"
#include "base/errors/Exception.h"
#include "base/logging/Logger.h"
#include "base/system/Thread.h"

#include <pthread.h>

#include <cstring>
#include <new>

namespace qal::base::logging {

namespace {

// Bytes the record adds around the name, the message and the time text:
// "-LEVEL:<*0000> " (15), " [" (2), "] " (2), two line feeds (2).
constexpr std::size_t kFixedLength = 21;
// Room kept for the fixed parts, the time text and the NUL.
constexpr std::size_t kReserve = 80;
constexpr std::size_t kMaxTimeLength = kReserve - kFixedLength - 1;

char* put(char* out, const char* text, std::size_t length)
{
    std::memcpy(out, text, length);
    return out + length;
}

} // namespace

std::size_t CLoggingItem::keptMessageLength(const char* message, std::size_t length) noexcept
{
    if (length <= kMaxMessageLength)
        return length;
    // message[kept] is the first byte left out: while it continues a sequence,
    // the character it belongs to would be split, so leave that one out too.
    std::size_t kept = kMaxMessageLength;
    for (int back = 0; back < 3 && kept > 0; ++back) {
        if ((static_cast<unsigned char>(message[kept]) & 0xC0) != 0x80)
            break;
        --kept;
    }
    return kept;
}

CLoggingItem::CLoggingItem(const CLogger& logger, std::int32_t level, const char* message)
    : m_logger(&logger), m_level(level)
{
    if (message == nullptr)
        message = "";
    const std::size_t messageLength =
        keptMessageLength(message, ::strnlen(message, kMaxMessageLength + 1));
    const CStringUtf8& name = logger.name();

    m_capacity = name.size() + messageLength + kReserve;
    m_text.reset(new (std::nothrow) char[m_capacity]);
    if (!m_text)
        return;

    char* out = m_text.get();
    *out++ = '-';
    const char* levelName = levelRecordName(level);
    if (levelName == nullptr) {
        m_text.reset();
        throw ELoggingException(concatenate("Wrong level value: ", CStringUtf8::fromInt32(level)));
    }
    out = put(out, levelName, 5);
    out = put(out, ":<*", 3);

    unsigned threadNumber = static_cast<unsigned>(system::threadHandleNumber(pthread_self()) % 10000);
    for (int i = 3; i >= 0; --i) {
        out[i] = static_cast<char>('0' + threadNumber % 10);
        threadNumber /= 10;
    }
    out += 4;
    out = put(out, "> ", 2);

    const CStringUtf8 now = currentDateTime();
    out = put(out, now.c_str(), now.size() < kMaxTimeLength ? now.size() : kMaxTimeLength);
    out = put(out, " [", 2);
    out = put(out, name.c_str(), name.size());
    out = put(out, "] ", 2);
    out = put(out, message, messageLength);
    out = put(out, "\n\n", 2);
    *out = '\0';
    m_length = static_cast<std::uint64_t>(out - m_text.get());
}

} // namespace qal::base::logging
