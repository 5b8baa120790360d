#pragma once

// The start-up step of the socket layer.

#include "base/config/Initializable.h"

namespace qal::base::config {

class CSocketInitializer : public IInitializable
{
public:
    CSocketInitializer() : IInitializable("CSocketInitializer") {}

    // Sets the ready flag. The first call in the process also ignores SIGPIPE:
    // OpenSSL writes TLS records with plain write(), which would otherwise kill
    // the process when the peer has gone.
    void initialize() override;
    void shutdown() override { m_ready = false; }

    bool isReady() const noexcept { return m_ready; }

private:
    bool m_ready = false;
};

} // namespace qal::base::config
