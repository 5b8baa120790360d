// The rematch offers: an offer that arrives again for a tournament replaces
// the one held when a form adds it, but not when the server's first offer
// must stand; each is dated two seconds before it arrived; the end of a
// session drops them all.

#include "cdm/stores/RematchOffers.h"
#include "support/ModelTestRuntime.h"

#include <gtest/gtest.h>

namespace {

using Vivor::cdm::CRematchOffers;
using Vivor::cdm::CSngRematchOffer;

class RematchOffersTest : public ::testing::Test
{
protected:
    testsupport::CFakeModelClock clock;
    CRematchOffers offers{clock};
};

TEST_F(RematchOffersTest, AddReplacesButAddFirstKeepsTheOfferHeld)
{
    offers.addOffer(7, false, 10);
    clock.advance(5);
    offers.addOffer(7, true, 30);
    EXPECT_FALSE(offers.addFirstOffer(7, false, 99));

    const CSngRematchOffer offer = offers.takeOffer(7);
    EXPECT_TRUE(offer.isRematchStarted);
    EXPECT_EQ(offer.timeoutInSeconds, 30);
    EXPECT_EQ(offer.arrivedAt, "2024-03-01 12:00:03");

    // Taken: the next first offer is stored.
    EXPECT_TRUE(offers.addFirstOffer(7, false, 12));
    EXPECT_EQ(offers.takeOffer(7).timeoutInSeconds, 12);
}

TEST_F(RematchOffersTest, ClearDropsEveryTournamentsOffer)
{
    offers.addOffer(7, false, 10);
    offers.addFirstOffer(8, true, 20);
    offers.clear();
    EXPECT_FALSE(offers.hasOffer(7));
    EXPECT_FALSE(offers.hasOffer(8));
    EXPECT_EQ(offers.takeOffer(8).tournamentId, 0u);
}

} // namespace
