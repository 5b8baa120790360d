#pragma once

// The client certificate of the lobby connection's TLS context is a setting:
// the path of a PEM file that holds the certificate followed by its private
// key. A deployment that ships one names it; otherwise there is none.

#include "base/strings/StringUtf8.h"

namespace Vivor::cdm {

// The PEM text of the file, for CSSLContext::setCertificate; the empty text
// when no file is named. A file that cannot be read throws the base library's
// EOSError; text that is no certificate and key is refused by the context.
qal::base::CStringUtf8 loadClientCertificate(const qal::base::CStringUtf8& path);

} // namespace Vivor::cdm
