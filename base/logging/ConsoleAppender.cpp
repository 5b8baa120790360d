#include "base/logging/ConsoleAppender.h"

#include <cstdio>

namespace qal::base::logging {

void CConsoleAppender::write(const char* text, std::uint64_t)
{
    std::puts(text);
}

} // namespace qal::base::logging
