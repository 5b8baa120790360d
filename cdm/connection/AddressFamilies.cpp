#include "cdm/connection/AddressFamilies.h"

#include "base/net/NetUtils.h"

#include <mutex>
#include <vector>

namespace Vivor::cdm {

namespace {

struct CCacheEntry
{
    qal::base::CStringUtf8 address;
    int port;
    CAddressFamilies families;
};

} // namespace

CAddressFamilies addressFamiliesOf(const qal::base::CStringUtf8& address, int port)
{
    static std::recursive_mutex mutex;
    static std::vector<CCacheEntry> cache;

    std::lock_guard<std::recursive_mutex> lock(mutex);
    for (const CCacheEntry& entry : cache) {
        if (entry.port == port && entry.address == address)
            return entry.families;
    }
    CAddressFamilies families;
    families.hasIPv4 = qal::base::net::CNetUtils::hasIPv4Address(address, port);
    families.hasIPv6 = qal::base::net::CNetUtils::hasIPv6Address(address, port);
    cache.push_back(CCacheEntry{address, port, families});
    return families;
}

} // namespace Vivor::cdm
