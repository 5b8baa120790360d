#pragma once

// The collections of requests that wait for a club's or a union's decision,
// each a map from the asking player (or club) to its request record: counting
// and copying the open ones, taking one out, and marking one decided.

#include "cdm/core/ModelClock.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Vivor::cdm::requestmaps {

template <typename TMap>
std::size_t countRequests(const TMap& requests, bool includeReviewed)
{
    std::size_t count = 0;
    for (const auto& [key, request] : requests) {
        if (includeReviewed || !request.reviewed)
            ++count;
    }
    return count;
}

template <typename TMap>
std::vector<typename TMap::mapped_type> copyRequests(const TMap& requests, bool includeReviewed)
{
    std::vector<typename TMap::mapped_type> copies;
    for (const auto& [key, request] : requests) {
        if (includeReviewed || !request.reviewed)
            copies.push_back(request);
    }
    return copies;
}

// Removes and returns the request under the key; a default record when none.
template <typename TMap>
typename TMap::mapped_type takeRequest(TMap& requests, std::uint32_t key)
{
    const auto found = requests.find(key);
    if (found == requests.end())
        return typename TMap::mapped_type();
    typename TMap::mapped_type request = found->second;
    requests.erase(found);
    return request;
}

// Marks a decided request where it stands; false when there is none.
template <typename TRequest>
bool markDecided(TRequest* request, const IModelClock& clock)
{
    if (!request)
        return false;
    request->reviewed = true;
    request->decisionTimestamp = clock.utcNow();
    return true;
}

} // namespace Vivor::cdm::requestmaps
