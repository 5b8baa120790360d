#pragma once

// The one log text that reports an exception caught at a thread or loop boundary.

#include "base/strings/StringUtf8.h"

#include <exception>

namespace qal::base {

// context, " Exception ", the mangled run-time type name, " caught. Message: ", what(),
// and "\nBacktrace:\n" with the backtrace when an EException carries one.
CStringUtf8 exceptionReport(const CStringUtf8& context, const std::exception& e);

// context and " Unknown exception caught.".
CStringUtf8 unknownExceptionReport(const CStringUtf8& context);

// The report of the exception being handled; call it only inside a catch block.
CStringUtf8 currentExceptionReport(const CStringUtf8& context);

} // namespace qal::base
