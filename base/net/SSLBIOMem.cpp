#include "base/net/SSLBIOMem.h"

#include "base/net/SSLErrors.h"

#include <climits>

namespace qal::base::net {

CSSLBIOMem::CSSLBIOMem() : m_bio(BIO_new(BIO_s_mem()))
{
    if (m_bio == nullptr)
        throwSSLError("CSSLBIOMem: CSSLBIOMem() failed");
}

CSSLBIOMem::~CSSLBIOMem()
{
    BIO_free(m_bio);
}

void CSSLBIOMem::write(const void* data, std::size_t size)
{
    const int length = size > static_cast<std::size_t>(INT_MAX) ? INT_MAX : static_cast<int>(size);
    if (BIO_write(m_bio, data, length) < 1)
        throwSSLError("CSSLBIOMem: write() failed");
}

} // namespace qal::base::net
