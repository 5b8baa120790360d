// A club's tournaments list over a real connection to the test lobby server:
// offline it is neither registered nor queued (the request table shows that);
// once the session is open it goes out, and a second one for the same club is
// held back while the first is pending.

#include "cdm/session/SessionFixture.h"

namespace cdmtest {
namespace {

class ClubTournamentsListSessionTest : public SessionFixture
{
};

TEST_F(ClubTournamentsListSessionTest, GoesOutOnAnOpenSessionOncePerClub)
{
    auto server = makeServer();
    openSession(*server);
    int window = 0;
    m_seen.clear();

    m_model->requestClubTournamentsList(12, &window);
    m_model->requestClubTournamentsList(12, &window);
    m_model->requestClubTournamentsList(14, &window);
    ASSERT_TRUE(cycleUntil([&] { return server->receivedOfType(560).size() >= 2; }));
    settle();

    const auto received = server->receivedOfType(560);
    ASSERT_EQ(received.size(), 2u) << "the second list of club 12 is held back";
    EXPECT_EQ(Vivor::cdm::test::fieldValue<unsigned int>(*received[0], "clubId"), 12u);
    EXPECT_EQ(Vivor::cdm::test::fieldValue<unsigned int>(*received[1], "clubId"), 14u);

    int begun = 0;
    for (const auto& notification : m_seen) {
        if (notification->type() == Vivor::cdm::ntBeginRequest && notification->getIntParamValue() == 560) {
            ++begun;
            EXPECT_EQ(notification->requester(), &window);
        }
    }
    EXPECT_EQ(begun, 2);
}

} // namespace
} // namespace cdmtest
