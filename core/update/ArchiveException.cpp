#include "core/update/ArchiveException.h"

#include "base/format/FormatText.h"

namespace Vivor::cc {

CArchiveException::CArchiveException(qal::base::CStringUtf8 message) : m_message(std::move(message)) {}

CArchiveException::CArchiveException(const qal::base::CStringUtf8& message, const qal::base::CStringUtf8& path)
    : m_message(qal::base::formatText("%1: %2", path, message))
{
}

const char* CArchiveException::what() const noexcept
{
    return m_message.c_str();
}

} // namespace Vivor::cc
