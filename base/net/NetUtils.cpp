#include "base/net/NetUtils.h"

#include "base/errors/Exception.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace qal::base::net {

const char* const kAnyAddressIPv4 = "0.0.0.0";
const char* const kAnyAddressIPv6 = "::";

namespace {

void setFamilyAndPort(sockaddr_storage& address, int family, int port)
{
    const auto networkPort = htons(static_cast<std::uint16_t>(port));
    if (family == AF_INET6) {
        auto* in6 = reinterpret_cast<sockaddr_in6*>(&address);
        in6->sin6_family = AF_INET6;
        in6->sin6_port = networkPort;
    } else {
        auto* in4 = reinterpret_cast<sockaddr_in*>(&address);
        in4->sin_family = AF_INET;
        in4->sin_port = networkPort;
    }
}

void* addressPart(int family, sockaddr_storage& address)
{
    if (family == AF_INET6)
        return &reinterpret_cast<sockaddr_in6*>(&address)->sin6_addr;
    return &reinterpret_cast<sockaddr_in*>(&address)->sin_addr;
}

const void* addressPart(int family, const sockaddr_storage& address)
{
    if (family == AF_INET6)
        return &reinterpret_cast<const sockaddr_in6*>(&address)->sin6_addr;
    return &reinterpret_cast<const sockaddr_in*>(&address)->sin_addr;
}

bool resolvesToFamily(const CStringUtf8& host, int port, int family)
{
    int status = rsUntouched;
    int errorCode = 0;
    const auto entries = CNetUtils::resolveEndpoint(host, port, status, errorCode);
    return std::any_of(entries.begin(), entries.end(),
                       [family](const CResolvedEntry& entry) { return entry.family == family; });
}

} // namespace

socklen_t CNetUtils::addressLength(int family)
{
    return family == AF_INET6 ? sizeof(sockaddr_in6) : sizeof(sockaddr_in);
}

void CNetUtils::initNetAddressFromEndpoint(int family, sockaddr_storage& address, const CStringUtf8& host, int port)
{
    family = family == AF_INET6 ? AF_INET6 : AF_INET;
    std::memset(&address, 0, sizeof address);
    setFamilyAndPort(address, family, port);

    if (family == AF_INET6 && host == kAnyAddressIPv6) {
        reinterpret_cast<sockaddr_in6*>(&address)->sin6_addr = in6addr_any;
        return;
    }
    if (family == AF_INET && host == kAnyAddressIPv4) {
        reinterpret_cast<sockaddr_in*>(&address)->sin_addr.s_addr = htonl(INADDR_ANY);
        return;
    }

    int status = rsUntouched;
    int errorCode = 0;
    const auto entries = resolveEndpoint(host, port, status, errorCode);
    if (entries.empty())
        throw ENetException(gai_strerror(errorCode));

    for (const auto& entry : entries) {
        if (entry.family != family)
            continue;
        const auto length = std::min<std::size_t>(static_cast<std::size_t>(entry.addressLength), sizeof address);
        std::memcpy(&address, &entry.address, length);
        setFamilyAndPort(address, family, port);
        return;
    }

    CStringUtf8 message("Error in CNetUtils::initNetAddressFromEndpoint: \n");
    message.append("attempt to init netaddress for unreachable inet family [ ");
    message.append("inetFamilyCode=");
    message.append(CStringUtf8::fromInt32(family));
    message.append(" ] ");
    throw ENetException(message);
}

std::vector<CResolvedEntry> CNetUtils::resolveEndpoint(const CStringUtf8& host, int port, int& status,
                                                       int& errorCode)
{
    std::vector<CResolvedEntry> entries;
    if (host.empty() || host == kAnyAddressIPv4) {
        status = rsAnyIPv4;
        return entries;
    }
    if (host == kAnyAddressIPv6) {
        status = rsAnyIPv6;
        return entries;
    }

    addrinfo hints{};
    hints.ai_flags = AI_NUMERICSERV;
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_protocol = 0;

    addrinfo* results = nullptr;
    const CStringUtf8 service = CStringUtf8::fromInt32(port);
    errorCode = getaddrinfo(host.c_str(), service.c_str(), &hints, &results);
    if (errorCode != 0)
        return entries;

    for (const addrinfo* result = results; result != nullptr; result = result->ai_next) {
        CResolvedEntry entry;
        entry.family = result->ai_family;
        entry.socketType = result->ai_socktype;
        entry.addressLength = static_cast<int>(result->ai_addrlen);
        const auto length = std::min<std::size_t>(result->ai_addrlen, sizeof entry.address);
        std::memcpy(&entry.address, result->ai_addr, length);
        entries.push_back(entry);
    }
    freeaddrinfo(results);
    return entries;
}

bool CNetUtils::addressToText(const sockaddr_storage& address, CStringUtf8& text, int& port)
{
    if (address.ss_family == AF_INET6) {
        char buffer[INET6_ADDRSTRLEN] = {};
        const auto* in6 = reinterpret_cast<const sockaddr_in6*>(&address);
        if (inet_ntop(AF_INET6, &in6->sin6_addr, buffer, sizeof buffer) == nullptr)
            return false;
        text = buffer;
        port = ntohs(in6->sin6_port);
        return true;
    }
    if (address.ss_family == AF_INET) {
        char buffer[INET_ADDRSTRLEN] = {};
        const auto* in4 = reinterpret_cast<const sockaddr_in*>(&address);
        if (inet_ntop(AF_INET, &in4->sin_addr, buffer, sizeof buffer) == nullptr)
            return false;
        text = buffer;
        port = ntohs(in4->sin_port);
        return true;
    }
    errno = EAFNOSUPPORT;
    return false;
}

bool CNetUtils::hasIPv4Address(const CStringUtf8& host, int port)
{
    switch (addressFamilyOfText(host)) {
    case 1:
        return true;
    case 2:
        return false;
    default:
        return resolvesToFamily(host, port, AF_INET);
    }
}

bool CNetUtils::hasIPv6Address(const CStringUtf8& host, int port)
{
    switch (addressFamilyOfText(host)) {
    case 1:
        return false;
    case 2:
        return true;
    default:
        return resolvesToFamily(host, port, AF_INET6);
    }
}

int CNetUtils::addressFamilyOfText(const CStringUtf8& text)
{
    unsigned char buffer[sizeof(in6_addr)];
    if (inet_pton(AF_INET, text.c_str(), buffer) == 1)
        return 1;
    if (inet_pton(AF_INET6, text.c_str(), buffer) == 1)
        return 2;
    return 0;
}

CStringUtf8 CNetUtils::stripMappedPrefix(const CStringUtf8& text)
{
    static const CStringUtf8 prefix("::ffff:");
    if (!text.startsWith(prefix))
        return text;
    return CStringUtf8(text.begin() + prefix.size(), text.end());
}

CStringUtf8 CNetUtils::addressToHex(const CStringUtf8& text)
{
    unsigned char bytes[16] = {};
    if (inet_pton(AF_INET, text.c_str(), bytes + 12) != 1 && inet_pton(AF_INET6, text.c_str(), bytes) != 1)
        return CStringUtf8();

    static const char digits[] = "0123456789ABCDEF";
    char hex[33] = {};
    for (int i = 0; i < 16; ++i) {
        hex[2 * i] = digits[bytes[i] >> 4];
        hex[2 * i + 1] = digits[bytes[i] & 0x0F];
    }
    return CStringUtf8(hex, 32);
}

bool CNetUtils::ntopForFamily(int family, const sockaddr_storage& address, char* buffer, std::size_t size)
{
    if (family != AF_INET && family != AF_INET6) {
        errno = EAFNOSUPPORT;
        return false;
    }
    return inet_ntop(family, addressPart(family, address), buffer, static_cast<socklen_t>(size)) != nullptr;
}

bool CNetUtils::ptonForFamily(int family, const char* text, sockaddr_storage& address)
{
    if (family != AF_INET && family != AF_INET6) {
        errno = EAFNOSUPPORT;
        return false;
    }
    return inet_pton(family, text, addressPart(family, address)) == 1;
}

} // namespace qal::base::net
