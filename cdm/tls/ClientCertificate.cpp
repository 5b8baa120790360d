#include "cdm/tls/ClientCertificate.h"

#include "base/files/File.h"

namespace Vivor::cdm {

qal::base::CStringUtf8 loadClientCertificate(const qal::base::CStringUtf8& path)
{
    if (path.empty())
        return qal::base::CStringUtf8();
    return qal::base::loadFileToString(path);
}

} // namespace Vivor::cdm
