#pragma once

// Socket addresses and name resolution for the TCP layer.

#include "base/strings/StringUtf8.h"

#include <sys/socket.h>

#include <cstddef>
#include <vector>

namespace qal::base::net {

// The wildcard host texts: the IPv4 and the IPv6 any-address.
extern const char* const kAnyAddressIPv4; // "0.0.0.0"
extern const char* const kAnyAddressIPv6; // "::"

// One address returned by the resolver.
struct CResolvedEntry
{
    int family = 0;
    int socketType = 0;
    int addressLength = 0;
    sockaddr_storage address{};
};

// What resolveEndpoint found out besides the entries.
enum EResolveStatus {
    rsUntouched = 0,
    rsAnyIPv4 = 1, // the IPv4 wildcard or an empty host: nothing to resolve
    rsAnyIPv6 = 2  // the IPv6 wildcard: nothing to resolve
};

class CNetUtils
{
public:
    CNetUtils() = delete;

    // Fills a zeroed address of the family (AF_INET6, else AF_INET) for the endpoint.
    // Throws ENetException with the resolver's text when nothing resolves, or the
    // "unreachable inet family" text when no resolved entry has the family.
    static void initNetAddressFromEndpoint(int family, sockaddr_storage& address, const CStringUtf8& host,
                                           int port);

    // The resolver's entries for the endpoint, in its order. status is set for
    // the wildcard texts (no lookup then); errorCode receives getaddrinfo's code.
    static std::vector<CResolvedEntry> resolveEndpoint(const CStringUtf8& host, int port, int& status,
                                                       int& errorCode);

    // The numeric text and port of an AF_INET or AF_INET6 address. Any other family
    // leaves the outputs alone, sets errno to EAFNOSUPPORT and returns false.
    static bool addressToText(const sockaddr_storage& address, CStringUtf8& text, int& port);

    static bool hasIPv4Address(const CStringUtf8& host, int port);
    static bool hasIPv6Address(const CStringUtf8& host, int port);

    // 1 for a numeric IPv4 text, 2 for a numeric IPv6 text, 0 otherwise.
    static int addressFamilyOfText(const CStringUtf8& text);
    // The text without a leading "::ffff:".
    static CStringUtf8 stripMappedPrefix(const CStringUtf8& text);
    // The 16-byte IPv6 form of a numeric address as 32 upper-case hex digits
    // (an IPv4 address fills the last four bytes); empty for a non-numeric text.
    static CStringUtf8 addressToHex(const CStringUtf8& text);

    // inet_ntop / inet_pton on the address part of a socket address of the family;
    // any other family fails with errno EAFNOSUPPORT.
    static bool ntopForFamily(int family, const sockaddr_storage& address, char* buffer, std::size_t size);
    static bool ptonForFamily(int family, const char* text, sockaddr_storage& address);

    // The length handed to the system for an address of the family: 28 for IPv6, 16 otherwise.
    static socklen_t addressLength(int family);
};

} // namespace qal::base::net
