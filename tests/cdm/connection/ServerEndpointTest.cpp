#include "cdm/connection/ServerEndpoint.h"

#include <gtest/gtest.h>

namespace {

using Vivor::cdm::CServerEndpoint;

TEST(ServerEndpointTest, TextAndEmptiness)
{
    struct Row
    {
        CServerEndpoint endpoint;
        const char* text;
        bool empty;
    };
    const Row rows[] = {
        {CServerEndpoint("lobby.example", 20001), "lobby.example:20001 enableWebSocketFrameDistiler=0", false},
        {CServerEndpoint("10.0.0.1", 443, "/", true), "10.0.0.1:443 wsURI=/ enableWebSocketFrameDistiler=1", false},
        {CServerEndpoint("lobby.example", 0), "lobby.example:0 enableWebSocketFrameDistiler=0", true},
        {CServerEndpoint("", 20001), ":20001 enableWebSocketFrameDistiler=0", true},
        {CServerEndpoint(), ":0 enableWebSocketFrameDistiler=0", true},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(row.endpoint.toString(), row.text);
        EXPECT_EQ(row.endpoint.isEmpty(), row.empty) << row.text;
    }
}

TEST(ServerEndpointTest, EqualOnlyWhenAllFourFieldsAre)
{
    const CServerEndpoint base("a", 1, "/x", true);
    EXPECT_EQ(base, CServerEndpoint("a", 1, "/x", true));
    EXPECT_NE(base, CServerEndpoint("A", 1, "/x", true));
    EXPECT_NE(base, CServerEndpoint("a", 2, "/x", true));
    EXPECT_NE(base, CServerEndpoint("a", 1, "/y", true));
    EXPECT_NE(base, CServerEndpoint("a", 1, "/x", false));
}

} // namespace
