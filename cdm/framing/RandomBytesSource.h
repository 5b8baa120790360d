#pragma once

// Where the WebSocket framing takes the bytes of its handshake keys and
// masking keys from. The peer must not be able to predict masking keys, so
// the framing uses the cryptographic generator unless a test brings its own.

#include <cstddef>
#include <cstdint>

namespace Vivor {

class IRandomBytesSource
{
public:
    virtual ~IRandomBytesSource() = default;
    // Fills the whole range; throws when no bytes can be had.
    virtual void fill(std::uint8_t* bytes, std::size_t count) = 0;
};

// OpenSSL's RAND_bytes. A failure of the generator throws qal::base::ELogicError
// "RAND_bytes failed".
class COpenSslRandomBytes : public IRandomBytesSource
{
public:
    void fill(std::uint8_t* bytes, std::size_t count) override;
};

} // namespace Vivor
