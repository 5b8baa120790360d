#include "cdm/games/AnimationEventMerging.h"

#include "config/common/VivorConfiguration.h"

#include <cstdint>

namespace Vivor::cdm {

namespace {

using TEvents = std::vector<CAnimationEvent>;

std::uint64_t asValue(long long value)
{
    return static_cast<std::uint64_t>(value);
}

std::uint64_t asFlag(bool flag)
{
    return flag ? 1 : 0;
}

// The values an absorbed event leaves in the list of the event of its type
// that absorbs it.
void appendAbsorbedValues(CAnimationEvent& into, const CAnimationEvent& absorbed)
{
    std::vector<std::uint64_t>& values = into.seatList;
    switch (into.type) {
    case CAnimationEvent::kChangeBet:
    case CAnimationEvent::kChangeAnte:
        values.insert(values.end(), {asValue(absorbed.funds), absorbed.seatIdx});
        break;
    case CAnimationEvent::kPlayerAction:
        values.insert(values.end(), {asValue(absorbed.action), absorbed.seatIdx, asValue(absorbed.funds),
                                     asFlag(absorbed.isTimedOut())});
        break;
    case CAnimationEvent::kCardToPlayer:
        values.push_back(absorbed.seatIdx);
        break;
    case CAnimationEvent::kCardToTable:
        values.push_back(asFlag(absorbed.action != 0));
        break;
    case CAnimationEvent::kCardToWidow:
        values.insert(values.end(), {absorbed.seatIdx, asValue(absorbed.action)});
        break;
    case CAnimationEvent::kPotToPlayer:
        values.insert(values.end(), {absorbed.seatIdx, asValue(absorbed.funds), asValue(absorbed.action),
                                     asFlag(absorbed.isUncalledBet())});
        break;
    case CAnimationEvent::kPotToRake:
    case CAnimationEvent::kBetToWinner:
        values.insert(values.end(), {absorbed.seatIdx, asValue(absorbed.funds), asValue(absorbed.action)});
        break;
    case CAnimationEvent::kPotToCash:
        values.insert(values.end(),
                      {absorbed.seatIdx, asValue(absorbed.funds), asFlag(absorbed.isUncalledBet())});
        break;
    case CAnimationEvent::kBetToRake:
    case CAnimationEvent::kWinningBetToCash:
        values.insert(values.end(), {absorbed.seatIdx, asValue(absorbed.funds)});
        break;
    case CAnimationEvent::kHighlightSeat:
    case CAnimationEvent::kMarkSeat:
        values.insert(values.end(), {absorbed.seatIdx, asFlag(absorbed.action != 0)});
        break;
    default:
        break;
    }
}

// Appends the values of event j to event i and removes event j.
void absorb(TEvents& events, std::size_t i, std::size_t j)
{
    appendAbsorbedValues(events[i], events[j]);
    events.erase(events.begin() + static_cast<std::ptrdiff_t>(j));
}

// The first event after i of the type, or the end.
std::size_t findLaterOfType(const TEvents& events, std::size_t i, std::int32_t type)
{
    for (std::size_t j = i + 1; j < events.size(); ++j) {
        if (events[j].type == type)
            return j;
    }
    return events.size();
}

// Change-bets (change-antes) up to the next collection of bets (antes): the
// first later one of the kind, or the end when the gathering stops or none is left.
std::size_t findBetToGather(const TEvents& events, std::size_t i)
{
    const CAnimationEvent& first = events[i];
    const bool ante = first.type == CAnimationEvent::kChangeAnte;
    for (std::size_t j = i + 1; j < events.size(); ++j) {
        const CAnimationEvent& later = events[j];
        if (ante) {
            if (later.type == CAnimationEvent::kAnteToPot)
                break;
        } else if (later.type == CAnimationEvent::kBetsToPot ||
                   (later.type == CAnimationEvent::kSingleBetToPot && later.seatIdx == first.seatIdx)) {
            break;
        }
        if (later.type == first.type)
            return j;
    }
    return events.size();
}

std::size_t findSameAction(const TEvents& events, std::size_t i)
{
    for (std::size_t j = i + 1; j < events.size(); ++j) {
        if (events[j].type == CAnimationEvent::kPlayerAction && events[j].action == events[i].action)
            return j;
    }
    return events.size();
}

// Gathers bets, antes and actions of one kind into the first of them and
// drops the change of the acting seat that the new state does not show running.
void gatherBetsAndActions(TEvents& events, const CClientGameStateBase& state)
{
    std::size_t i = 0;
    while (i + 1 < events.size()) {
        const CAnimationEvent& event = events[i];
        std::size_t found = events.size();
        switch (event.type) {
        case CAnimationEvent::kChangeBet:
        case CAnimationEvent::kChangeAnte:
            found = findBetToGather(events, i);
            break;
        case CAnimationEvent::kPlayerAction:
            found = findSameAction(events, i);
            break;
        case CAnimationEvent::kChangeActive:
            if (event.seatIdx != state.activeIdx || state.secPerMove == 0) {
                events.erase(events.begin() + static_cast<std::ptrdiff_t>(i));
                continue;
            }
            break;
        default:
            break;
        }
        if (found < events.size()) {
            absorb(events, i, found);
            continue;
        }
        ++i;
    }
}

void appendPreviousSeats(TEvents& events, const CClientGameStateBase& prev)
{
    for (CAnimationEvent& event : events) {
        if (event.type == CAnimationEvent::kChangeActive)
            event.seatList.push_back(prev.activeIdx);
        else if (event.type == CAnimationEvent::kChangeDealer)
            event.seatList.push_back(prev.dealerIdx);
    }
}

bool listsOnly(const std::vector<std::uint64_t>& values, std::uint64_t seat)
{
    for (std::uint64_t value : values) {
        if (value != seat)
            return false;
    }
    return true;
}

bool listsSeat(const std::vector<std::uint64_t>& values, std::uint64_t seat)
{
    for (std::uint64_t value : values) {
        if (value == seat)
            return true;
    }
    return false;
}

// One card for every seat in one step: one sweep over the later cards.
// Returns whether the event directly after i was absorbed.
bool gatherCardsToPlayers(TEvents& events, std::size_t i)
{
    bool absorbedNext = false;
    std::size_t j = i + 1;
    while (j < events.size()) {
        const CAnimationEvent& later = events[j];
        bool take = false;
        if (later.type == CAnimationEvent::kCardToPlayer) {
            const std::vector<std::uint64_t>& values = events[i].seatList;
            if (later.seatIdx != events[i].seatIdx)
                take = !listsSeat(values, later.seatIdx);
            else
                take = listsOnly(values, later.seatIdx);
        }
        if (take) {
            absorbedNext = absorbedNext || j == i + 1;
            absorb(events, i, j);
        } else {
            ++j;
        }
    }
    return absorbedNext;
}

// Every later event of the same type into event i. Returns whether the event
// directly after i was absorbed.
bool gatherAllOfType(TEvents& events, std::size_t i)
{
    bool absorbedNext = false;
    for (std::size_t j = findLaterOfType(events, i, events[i].type); j < events.size();
         j = findLaterOfType(events, i, events[i].type)) {
        absorbedNext = absorbedNext || j == i + 1;
        absorb(events, i, j);
    }
    return absorbedNext;
}

// Later highlights (marks) of the same kind, on or off, until one of the other kind.
bool gatherSeatMarks(TEvents& events, std::size_t i)
{
    bool absorbedNext = false;
    for (;;) {
        const std::size_t j = findLaterOfType(events, i, events[i].type);
        if (j == events.size() || (events[j].action != 0) != (events[i].action != 0))
            return absorbedNext;
        absorbedNext = absorbedNext || j == i + 1;
        absorb(events, i, j);
    }
}

// Once the events between pauses are gathered, the pauses that separated them
// collapse into one: a later pause that follows an event of the type before
// this pause, or follows a pause of the same length, goes.
void collapsePauses(TEvents& events, std::size_t i)
{
    const std::int32_t before = i == 0 ? 0 : events[i - 1].type;
    const long long length = events[i].funds;
    for (;;) {
        std::size_t erase = events.size();
        for (std::size_t j = i + 1; j < events.size(); ++j) {
            if (events[j].type != CAnimationEvent::kPause)
                continue;
            const CAnimationEvent& preceding = events[j - 1];
            if (preceding.type == before || (preceding.type == CAnimationEvent::kPause && preceding.funds == length)) {
                erase = j;
                break;
            }
        }
        if (erase == events.size())
            return;
        events.erase(events.begin() + static_cast<std::ptrdiff_t>(erase));
    }
}

void gatherParallelSteps(TEvents& events, const SAnimationMergeSettings& settings)
{
    std::size_t i = 0;
    while (i + 1 < events.size()) {
        bool absorbedNext = false;
        switch (events[i].type) {
        case CAnimationEvent::kCardToPlayer:
            if (settings.useParallelAnimationsCardToPlayer)
                absorbedNext = gatherCardsToPlayers(events, i);
            break;
        case CAnimationEvent::kCardToTable:
            absorbedNext = gatherAllOfType(events, i);
            break;
        case CAnimationEvent::kCardToWidow:
            if (settings.useParallelAnimationsCardToWidow)
                absorbedNext = gatherAllOfType(events, i);
            break;
        case CAnimationEvent::kPotToRake:
        case CAnimationEvent::kBetToWinner:
        case CAnimationEvent::kBetToRake:
            absorbedNext = gatherAllOfType(events, i);
            break;
        case CAnimationEvent::kPotToPlayer:
        case CAnimationEvent::kPotToCash:
        case CAnimationEvent::kWinningBetToCash:
            if (!settings.useSequentialAnimationsPotToPlayer)
                absorbedNext = gatherAllOfType(events, i);
            break;
        case CAnimationEvent::kHighlightSeat:
        case CAnimationEvent::kMarkSeat:
            absorbedNext = gatherSeatMarks(events, i);
            break;
        case CAnimationEvent::kPause:
            collapsePauses(events, i);
            break;
        default:
            break;
        }
        if (!absorbedNext)
            ++i;
    }
}

} // namespace

SAnimationMergeSettings SAnimationMergeSettings::fromConfiguration()
{
    const common::CVivorConfiguration& config = common::CVivorConfiguration::instance();
    SAnimationMergeSettings settings;
    settings.useParallelAnimations = config.m_useParallelAnimations;
    settings.useParallelAnimationsCardToPlayer = config.m_useParallelAnimationsCardToPlayer;
    settings.useParallelAnimationsCardToWidow = config.m_useParallelAnimationsCardToWidow;
    settings.useSequentialAnimationsPotToPlayer = config.m_useSequentialAnimationsPotToPlayer;
    return settings;
}

void mergeAnimationEvents(std::vector<CAnimationEvent>& events, const CClientGameStateBase& prev,
                          const CClientGameStateBase& state, const SAnimationMergeSettings& settings)
{
    if (events.size() >= 2)
        gatherBetsAndActions(events, state);
    appendPreviousSeats(events, prev);
    if (!settings.useParallelAnimations) {
        // Without parallel animations each change-active and change-dealer lists it twice.
        appendPreviousSeats(events, prev);
        return;
    }
    if (events.size() >= 2)
        gatherParallelSteps(events, settings);
}

} // namespace Vivor::cdm
