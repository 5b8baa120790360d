#include "cdm/framing/RandomBytesSource.h"

#include "base/errors/Exception.h"

#include <openssl/rand.h>

#include <climits>

namespace Vivor {

void COpenSslRandomBytes::fill(std::uint8_t* bytes, std::size_t count)
{
    while (count > 0) {
        const std::size_t chunk = count < std::size_t(INT_MAX) ? count : std::size_t(INT_MAX);
        if (RAND_bytes(bytes, static_cast<int>(chunk)) != 1)
            throw qal::base::ELogicError("RAND_bytes failed");
        bytes += chunk;
        count -= chunk;
    }
}

} // namespace Vivor
