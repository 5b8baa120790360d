#include "cdm/stores/RematchOffers.h"

#include "base/datetime/DateTimeText.h"
#include "cdm/core/ModelClock.h"

namespace Vivor::cdm {

using qal::base::CMutexLock;

namespace {

// Offers are dated a little early so that the countdown shown never outlasts the server's.
constexpr std::int32_t kRematchOfferLeadSecs = 2;

} // namespace

CRematchOffers::CRematchOffers(const IModelClock& clock) : m_clock(clock)
{
}

bool CRematchOffers::hasOffer(std::uint32_t tournamentId) const
{
    CMutexLock lock(m_mutex.native());
    return m_offers.count(tournamentId) != 0;
}

CSngRematchOffer CRematchOffers::takeOffer(std::uint32_t tournamentId)
{
    CMutexLock lock(m_mutex.native());
    const auto found = m_offers.find(tournamentId);
    if (found == m_offers.end())
        return CSngRematchOffer();
    CSngRematchOffer offer = found->second;
    m_offers.erase(found);
    return offer;
}

CSngRematchOffer CRematchOffers::makeOffer(std::uint32_t tournamentId, bool isRematchStarted,
                                           std::int32_t timeoutInSeconds) const
{
    CSngRematchOffer offer;
    offer.tournamentId = tournamentId;
    offer.isRematchStarted = isRematchStarted;
    offer.timeoutInSeconds = timeoutInSeconds;
    offer.arrivedAt = qal::base::addSecondsToTimeString(m_clock.utcNow(), -kRematchOfferLeadSecs);
    return offer;
}

void CRematchOffers::addOffer(std::uint32_t tournamentId, bool isRematchStarted, std::int32_t timeoutInSeconds)
{
    const CSngRematchOffer offer = makeOffer(tournamentId, isRematchStarted, timeoutInSeconds);
    CMutexLock lock(m_mutex.native());
    m_offers[tournamentId] = offer;
}

bool CRematchOffers::addFirstOffer(std::uint32_t tournamentId, bool isRematchStarted,
                                   std::int32_t timeoutInSeconds)
{
    const CSngRematchOffer offer = makeOffer(tournamentId, isRematchStarted, timeoutInSeconds);
    CMutexLock lock(m_mutex.native());
    return m_offers.emplace(tournamentId, offer).second;
}

void CRematchOffers::clear()
{
    CMutexLock lock(m_mutex.native());
    m_offers.clear();
}

} // namespace Vivor::cdm
