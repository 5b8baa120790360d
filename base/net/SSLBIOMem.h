#pragma once

// A memory BIO in a scope holder: PEM text held by the program is written into
// it and read back by OpenSSL's PEM readers.

#include <openssl/bio.h>

#include <cstddef>

namespace qal::base::net {

class CSSLBIOMem
{
public:
    CSSLBIOMem();
    ~CSSLBIOMem();
    CSSLBIOMem(const CSSLBIOMem&) = delete;
    CSSLBIOMem& operator=(const CSSLBIOMem&) = delete;

    // Writes all bytes in one go; an empty range fails like any short write.
    void write(const void* data, std::size_t size);

    BIO* native() const noexcept { return m_bio; }

private:
    BIO* m_bio;
};

} // namespace qal::base::net
