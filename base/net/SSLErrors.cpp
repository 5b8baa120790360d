#include "base/net/SSLErrors.h"

#include "base/errors/Exception.h"

#include <openssl/err.h>

namespace qal::base::net {

CStringUtf8 sslErrorQueueLines()
{
    CStringUtf8 lines;
    const char* file = nullptr;
    int line = 0;
    while (const unsigned long code = ERR_get_error_all(&file, &line, nullptr, nullptr, nullptr)) {
        char description[256] = {};
        ERR_error_string_n(code, description, sizeof description);
        lines.append(" ");
        lines.append(description);
        lines.append(" file='");
        lines.append(file != nullptr ? file : "");
        lines.append("' line=");
        lines.append(CStringUtf8::fromInt32(line));
        lines.append("\n");
    }
    return lines;
}

CStringUtf8 sslErrorText(const CStringUtf8& operation)
{
    CStringUtf8 text("SSL ERRORS in operation: ");
    text.append(operation);
    text.append("\n");
    text.append(sslErrorQueueLines());
    return text;
}

void throwSSLError(const CStringUtf8& operation)
{
    throw ENetException(sslErrorText(operation));
}

} // namespace qal::base::net
