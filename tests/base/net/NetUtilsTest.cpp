#include "base/errors/Exception.h"
#include "base/net/NetUtils.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>

#include <cerrno>
#include <cstring>
#include <string>

namespace qal::base::net {
namespace {

std::string text(const CStringUtf8& value)
{
    return std::string(value.c_str(), value.size());
}

TEST(NetUtilsTest, NumericAddressTexts)
{
    struct Case
    {
        const char* input;
        int family;
        const char* hex;
        const char* stripped;
    };
    const Case cases[] = {
        {"127.0.0.1", 1, "0000000000000000000000007F000001", "127.0.0.1"},
        {"::1", 2, "00000000000000000000000000000001", "::1"},
        {"::ffff:10.1.2.3", 2, "00000000000000000000FFFF0A010203", "10.1.2.3"},
        {"fe80::abcd", 2, "FE80000000000000000000000000ABCD", "fe80::abcd"},
        {"::FFFF:1.2.3.4", 2, "00000000000000000000FFFF01020304", "::FFFF:1.2.3.4"},
        {"localhost", 0, "", "localhost"},
        {"1.2.3", 0, "", "1.2.3"},
        {"", 0, "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.input);
        EXPECT_EQ(c.family, CNetUtils::addressFamilyOfText(c.input));
        EXPECT_EQ(c.hex, text(CNetUtils::addressToHex(c.input)));
        EXPECT_EQ(c.stripped, text(CNetUtils::stripMappedPrefix(c.input)));
    }
}

TEST(NetUtilsTest, AddressFamiliesOfHosts)
{
    EXPECT_TRUE(CNetUtils::hasIPv4Address("127.0.0.1", 80));
    EXPECT_FALSE(CNetUtils::hasIPv6Address("127.0.0.1", 80));
    EXPECT_FALSE(CNetUtils::hasIPv4Address("::1", 80));
    EXPECT_TRUE(CNetUtils::hasIPv6Address("::1", 80));
    // Names go through the resolver; "localhost" comes from the hosts file.
    EXPECT_TRUE(CNetUtils::hasIPv4Address("localhost", 80));
    EXPECT_FALSE(CNetUtils::hasIPv4Address("", 80)) << "an empty host resolves to nothing";
}

TEST(NetUtilsTest, ResolvingWildcardsLooksNothingUp)
{
    struct Case
    {
        const char* host;
        int status;
    };
    for (const Case c : {Case{"", rsAnyIPv4}, Case{"0.0.0.0", rsAnyIPv4}, Case{"::", rsAnyIPv6}}) {
        SCOPED_TRACE(c.host);
        int status = rsUntouched;
        int errorCode = -1;
        EXPECT_TRUE(CNetUtils::resolveEndpoint(c.host, 80, status, errorCode).empty());
        EXPECT_EQ(c.status, status);
        EXPECT_EQ(-1, errorCode) << "no lookup was made";
    }

    int status = rsUntouched;
    int errorCode = -1;
    const auto entries = CNetUtils::resolveEndpoint("127.0.0.1", 8080, status, errorCode);
    EXPECT_EQ(rsUntouched, status);
    EXPECT_EQ(0, errorCode);
    ASSERT_EQ(1u, entries.size());
    EXPECT_EQ(AF_INET, entries[0].family);
    EXPECT_EQ(static_cast<int>(sizeof(sockaddr_in)), entries[0].addressLength);
    CStringUtf8 address;
    int port = 0;
    ASSERT_TRUE(CNetUtils::addressToText(entries[0].address, address, port));
    EXPECT_EQ("127.0.0.1", text(address));
    EXPECT_EQ(8080, port);
}

TEST(NetUtilsTest, EndpointAddressesForBothFamilies)
{
    struct Case
    {
        int family;
        const char* host;
        int port;
        const char* expectedText;
    };
    const Case cases[] = {
        {AF_INET, "0.0.0.0", 20001, "0.0.0.0"},
        {AF_INET6, "::", 443, "::"},
        {AF_INET, "127.0.0.1", 1, "127.0.0.1"},
        {AF_INET6, "::1", 65535, "::1"},
        {AF_INET, "localhost", 80, "127.0.0.1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.host);
        sockaddr_storage address;
        std::memset(&address, 0xAB, sizeof address);
        CNetUtils::initNetAddressFromEndpoint(c.family, address, c.host, c.port);
        EXPECT_EQ(c.family, address.ss_family);
        CStringUtf8 hostText;
        int port = 0;
        ASSERT_TRUE(CNetUtils::addressToText(address, hostText, port));
        EXPECT_EQ(c.expectedText, text(hostText));
        EXPECT_EQ(c.port, port);
        const unsigned char* bytes = reinterpret_cast<const unsigned char*>(&address);
        const std::size_t used = CNetUtils::addressLength(c.family);
        for (std::size_t i = used; i < sizeof address; ++i)
            ASSERT_EQ(0, bytes[i]) << "the storage is zeroed before it is filled, byte " << i;
    }

    sockaddr_storage address{};
    EXPECT_THROW(CNetUtils::initNetAddressFromEndpoint(AF_INET6, address, "127.0.0.1", 80), ENetException);
}

TEST(NetUtilsTest, OtherFamiliesAreNotSupported)
{
    sockaddr_storage address{};
    address.ss_family = AF_UNIX;
    CStringUtf8 hostText("unchanged");
    int port = 7;
    errno = 0;
    EXPECT_FALSE(CNetUtils::addressToText(address, hostText, port));
    EXPECT_EQ(EAFNOSUPPORT, errno);
    EXPECT_EQ("unchanged", text(hostText));
    EXPECT_EQ(7, port);

    char buffer[64];
    errno = 0;
    EXPECT_FALSE(CNetUtils::ntopForFamily(AF_UNIX, address, buffer, sizeof buffer));
    EXPECT_EQ(EAFNOSUPPORT, errno);
    errno = 0;
    EXPECT_FALSE(CNetUtils::ptonForFamily(AF_UNIX, "1.2.3.4", address));
    EXPECT_EQ(EAFNOSUPPORT, errno);

    ASSERT_TRUE(CNetUtils::ptonForFamily(AF_INET6, "2001:db8::7", address));
    ASSERT_TRUE(CNetUtils::ntopForFamily(AF_INET6, address, buffer, sizeof buffer));
    EXPECT_STREQ("2001:db8::7", buffer);
}

} // namespace
} // namespace qal::base::net
