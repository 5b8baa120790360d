#include "base/errors/ErrorText.h"
#include "base/errors/Exception.h"

namespace qal::base::net {

ENetStatusException::ENetStatusException(const CStringUtf8& operation, int status)
    : ENetException(concat(operation, errorCodeText(status))), m_status(status)
{
}

} // namespace qal::base::net
