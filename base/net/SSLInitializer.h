#pragma once

// The start-up step of the TLS layer: OpenSSL with its error texts.

#include "base/config/Initializable.h"

namespace qal::base::config {

class CSSLInitializer : public IInitializable
{
public:
    CSSLInitializer() : IInitializable("CSSLInitializer") {}

    // Initialises libssl and libcrypto with their error strings, then empties the error queue.
    void initialize() override;
    void shutdown() override {}
};

} // namespace qal::base::config
