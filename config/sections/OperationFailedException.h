#pragma once

// The failure of a configuration operation that is neither an XML nor a
// conversion error, such as a named cash-stakes list without its "Default" item.

#include "base/errors/Exception.h"

#include <cstdint>

namespace Vivor {

class OperationFailedException : public qal::base::EException
{
public:
    explicit OperationFailedException(const qal::base::CStringUtf8& message) : EException(message) {}
    explicit OperationFailedException(const char* message) : EException(message) {}

    std::int32_t code() const noexcept { return m_code; }

private:
    std::int32_t m_code = 0;
};

} // namespace Vivor
