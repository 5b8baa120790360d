#pragma once

// The sit-and-go rematches the server offered after the player's tournament
// ended, one per tournament, kept until the rematch window takes them. The
// handler stores them on the worker thread and the forms read and take them
// on the GUI thread, so every operation holds the store's recursive mutex.

#include "base/system/Mutex.h"
#include "cdm/core/RematchOffer.h"

#include <cstdint>
#include <map>

namespace Vivor::cdm {

class IModelClock;

class CRematchOffers
{
public:
    // The clock dates the offers as they arrive.
    explicit CRematchOffers(const IModelClock& clock);
    CRematchOffers(const CRematchOffers&) = delete;
    CRematchOffers& operator=(const CRematchOffers&) = delete;

    bool hasOffer(std::uint32_t tournamentId) const;
    // Removes and returns the offer; an empty offer (tournament id 0) when none.
    CSngRematchOffer takeOffer(std::uint32_t tournamentId);
    // Stores an offer that just arrived, in place of one the tournament had.
    void addOffer(std::uint32_t tournamentId, bool isRematchStarted, std::int32_t timeoutInSeconds);
    // The same unless the tournament has an offer already, which stands until
    // it is taken: false then, and nothing changes.
    bool addFirstOffer(std::uint32_t tournamentId, bool isRematchStarted, std::int32_t timeoutInSeconds);
    // The end of a login session: every offer goes.
    void clear();

private:
    CSngRematchOffer makeOffer(std::uint32_t tournamentId, bool isRematchStarted,
                               std::int32_t timeoutInSeconds) const;

    mutable qal::base::CRecursiveMutex m_mutex;
    const IModelClock& m_clock;
    std::map<std::uint32_t, CSngRematchOffer> m_offers;
};

} // namespace Vivor::cdm
