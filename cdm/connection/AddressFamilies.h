#pragma once

// Which address families a server's address has, looked up once per address
// and port for the whole process (name resolution is the one blocking step of
// a connection, so it is not repeated for every new connection).

#include "base/strings/StringUtf8.h"

namespace Vivor::cdm {

struct CAddressFamilies
{
    bool hasIPv4 = false;
    bool hasIPv6 = false;
};

// A literal address answers for its own family only; a name is resolved.
CAddressFamilies addressFamiliesOf(const qal::base::CStringUtf8& address, int port);

} // namespace Vivor::cdm
