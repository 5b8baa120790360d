#pragma once

// The "ClientVersion" message that opens every session: the program's client
// version text, the protocol version the client speaks (412), the language of
// the default strings bundle and the configured skin key.

#include <memory>

namespace Vivor {
class CMessage;
}

namespace Vivor::cdm {

std::shared_ptr<CMessage> makeClientVersionMessage();

} // namespace Vivor::cdm
