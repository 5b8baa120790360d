#pragma once

// A broken precondition that no caller may get past: the check stops the
// program with the file and the condition, in release builds too.

namespace Vivor::cc {

[[noreturn]] void failAssertion(const char* file, const char* condition);

} // namespace Vivor::cc

#define VIVOR_CC_CHECK(file, condition)                   \
    do {                                                  \
        if (!(condition))                                 \
            ::Vivor::cc::failAssertion(file, #condition); \
    } while (false)
