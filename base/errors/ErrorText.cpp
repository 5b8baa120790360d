#include "base/errors/ErrorText.h"

#include "base/errors/Exception.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace qal::base {

namespace {

// GNU strerror_r returns its text (possibly a static one), the XSI form fills the buffer.
[[maybe_unused]] const char* describe(int result, const char* buffer)
{
    return result == 0 ? buffer : nullptr;
}

[[maybe_unused]] const char* describe(const char* result, const char*)
{
    return result;
}

// glibc answers an unknown number with "Unknown error <n>": that is no description.
bool isUnknownErrorText(const char* text, int code)
{
    char unknown[64];
    std::snprintf(unknown, sizeof unknown, "Unknown error %d", code);
    return std::strcmp(text, unknown) == 0;
}

} // namespace

int lastErrorCode() noexcept
{
    return errno;
}

CStringUtf8 errorCodeText(int code)
{
    CStringUtf8 text(256);
    text.append("[errorCode=");
    text.append(CStringUtf8::fromInt32(code));
    text.append("] ");

    char buffer[1024] = {};
    const char* description = describe(strerror_r(code, buffer, sizeof buffer), buffer);
    if (description == nullptr || *description == '\0' || isUnknownErrorText(description, code)) {
        text.append(" no description");
        return CStringUtf8(text);
    }
    // At most 1,023 bytes of the system's text, cut at a character boundary.
    const std::size_t length = strnlen(description, sizeof buffer - 1);
    const char* end = description;
    while (end < description + length) {
        const char* next = CStringUtf8::nextChar(end);
        if (next > description + length)
            break;
        end = next;
    }
    if (CStringUtf8::isValidUtf8(description, end))
        text.append(description, end);
    else
        text.append(" no description");
    return CStringUtf8(text);
}

void throwOSError(const CStringUtf8& operation, int code)
{
    CStringUtf8 message(256);
    message.append(operation);
    message.append(": ");
    message.append(errorCodeText(code));
    throw EOSError(CStringUtf8(message));
}

} // namespace qal::base
