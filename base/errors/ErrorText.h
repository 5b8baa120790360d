#pragma once

// Turning system error numbers into exception texts.

#include "base/strings/StringUtf8.h"

namespace qal::base {

// The calling thread's last C library error number (errno).
int lastErrorCode() noexcept;

// "[errorCode=<code>] " followed by the system's description of the code,
// or " no description" when the system has none.
CStringUtf8 errorCodeText(int code);

// Throws EOSError: the operation text, ": " and errorCodeText(code).
[[noreturn]] void throwOSError(const CStringUtf8& operation, int code);

} // namespace qal::base
