#pragma once

// The failure of a zip archive operation: a message, or "<path>: <message>"
// for the file it concerns.

#include "base/strings/StringUtf8.h"

#include <exception>

namespace Vivor::cc {

class CArchiveException : public std::exception
{
public:
    explicit CArchiveException(qal::base::CStringUtf8 message);
    CArchiveException(const qal::base::CStringUtf8& message, const qal::base::CStringUtf8& path);

    const char* what() const noexcept override;

private:
    qal::base::CStringUtf8 m_message;
};

} // namespace Vivor::cc
