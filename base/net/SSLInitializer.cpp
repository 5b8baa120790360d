#include "base/net/SSLInitializer.h"

#include "base/net/SSLErrors.h"

#include <openssl/err.h>
#include <openssl/ssl.h>

namespace qal::base::config {

void CSSLInitializer::initialize()
{
    if (OPENSSL_init_ssl(OPENSSL_INIT_LOAD_SSL_STRINGS | OPENSSL_INIT_LOAD_CRYPTO_STRINGS, nullptr) != 1)
        net::throwSSLError("CSSLInitializer: OPENSSL_init_ssl() failed");
    ERR_clear_error();
}

} // namespace qal::base::config
