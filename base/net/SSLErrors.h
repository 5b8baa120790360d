#pragma once

// Texts made from OpenSSL's error queue. Reading the queue empties it.

#include "base/strings/StringUtf8.h"

namespace qal::base::net {

// One line per queued error: " ", the error string, " file='", the source file,
// "' line=", the line and a line feed.
CStringUtf8 sslErrorQueueLines();

// "SSL ERRORS in operation: ", the operation, a line feed, then the queue lines.
CStringUtf8 sslErrorText(const CStringUtf8& operation);

// Throws ENetException with sslErrorText(operation).
[[noreturn]] void throwSSLError(const CStringUtf8& operation);

} // namespace qal::base::net
