#include "core/notifications/FatalCheck.h"

#include <cstdio>
#include <cstdlib>

namespace Vivor::cc {

void failAssertion(const char* file, const char* condition)
{
    std::fprintf(stderr, "%s: Assertion `%s' failed.\n", file, condition);
    std::fflush(stderr);
    std::abort();
}

} // namespace Vivor::cc
