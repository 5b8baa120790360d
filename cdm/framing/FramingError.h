#pragma once

// The error of a byte stream that can no longer be split into frames: a
// length field out of range, a WebSocket frame that breaks the protocol. The
// framing that throws it reports isFailed from then on and reads nothing more
// until it is reset; the connection drops the socket.

#include "base/errors/Exception.h"

namespace Vivor {

QAL_DECLARE_EXCEPTION(EFramingError, ::qal::base::ELogicError)

} // namespace Vivor
