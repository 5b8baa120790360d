#include "base/errors/Exception.h"

namespace qal::base {

EException::EException(const CStringUtf8& message) : m_message(message)
{
    captureBacktrace();
}

EException::EException(const char* message) : m_message(message)
{
    captureBacktrace();
}

EException::~EException() = default;

const char* EException::what() const noexcept
{
    return m_message.c_str();
}

} // namespace qal::base
