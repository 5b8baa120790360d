// The logged-in player's hand statistics, computed from the games store's
// histories (the table statistics are built from these rather than from
// server data), and the arithmetic of the figures.

#include "cdm/games/HandStatistics.h"

#include "cdm/games/Games.h"
#include "game/state/ClientGameStateBase.h"
#include "protocol/records/AnimationEvent.h"

#include <tuple>

namespace Vivor::cdm {

namespace {

// Player actions the statistics look for.
constexpr std::int32_t kSmallBlindAction = 6;
constexpr std::int32_t kBigBlindAction = 7;
constexpr std::int32_t kShowCardsAction = 10;
// The seat flag of a seat in the hand.
constexpr std::uint32_t kSeatInHand = 0x2;

// Sizes of the value groups of absorbed events and the place of each value
// in them (see the event merging).
constexpr std::size_t kBetGroupSize = 2;          // funds, seat
constexpr std::size_t kPlayerActionGroupSize = 4; // action, seat, funds, time-out flag
constexpr std::size_t kPotToPlayerGroupSize = 4;  // seat, funds, action, uncalled-bet flag
constexpr std::size_t kPotToPlayerUncalledBet = 3;
constexpr std::size_t kPotToCashGroupSize = 3;    // seat, funds, uncalled-bet flag
constexpr std::size_t kWinningBetToCashGroupSize = 2; // seat, funds

// Calls visit(group) for every complete group of the event's absorbed values.
template <typename TVisit>
void forEachAbsorbed(const CAnimationEvent& event, std::size_t groupSize, TVisit&& visit)
{
    const std::vector<std::uint64_t>& values = event.seatList;
    for (std::size_t start = 0; start + groupSize <= values.size(); start += groupSize)
        visit(values.data() + start);
}

// What one game's history tells about the player.
struct SHandFlags
{
    bool board = false;
    bool tookPart = false;
    bool pot = false;
    bool smallBlind = false;
    bool bigBlind = false;
    bool showedCards = false;
    bool won = false;
    bool fourCards = false;
    bool fiveCards = false;
    bool sixCards = false;
    bool sevenCards = false;
    std::int64_t amount = 0;

    void noteCardCount(std::size_t count)
    {
        fourCards = fourCards || count > 3;
        fiveCards = fiveCards || count > 4;
        sixCards = sixCards || count > 5;
        sevenCards = sevenCards || count > 6;
    }

    // Money the own seat put in (a bet or an ante) or received (paid out).
    void notePayment(std::uint64_t seat, std::uint64_t ownSeat, std::int64_t funds)
    {
        if (seat != ownSeat)
            return;
        amount += funds;
        tookPart = true;
    }

    void noteAction(std::uint64_t seat, std::uint64_t ownSeat, std::int32_t action)
    {
        if (seat != ownSeat)
            return;
        smallBlind = smallBlind || action == kSmallBlindAction;
        bigBlind = bigBlind || action == kBigBlindAction;
        showedCards = showedCards || action == kShowCardsAction;
        tookPart = true;
    }

    void noteEvent(const CAnimationEvent& event, const CClientGameStateBase& state);
    CHandStatistics result() const;
};

void SHandFlags::noteEvent(const CAnimationEvent& event, const CClientGameStateBase& state)
{
    const std::uint64_t ownSeat = state.clientIdx;
    switch (event.type) {
    case CAnimationEvent::kCardToTable:
        if ((state.seats[static_cast<std::size_t>(ownSeat)].flags & kSeatInHand) != 0)
            board = true;
        break;
    case CAnimationEvent::kChangeBet:
    case CAnimationEvent::kChangeAnte:
        notePayment(event.seatIdx, ownSeat, -event.funds);
        forEachAbsorbed(event, kBetGroupSize, [&](const std::uint64_t* group) {
            notePayment(group[1], ownSeat, -static_cast<std::int64_t>(group[0]));
        });
        break;
    case CAnimationEvent::kPotToPlayer:
        if (!event.isUncalledBet()) {
            pot = true;
            tookPart = true;
        } else {
            // An uncalled bet going back is no pot; but a real pot award
            // gathered into it (its uncalled-bet flag 0) is.
            forEachAbsorbed(event, kPotToPlayerGroupSize, [&](const std::uint64_t* group) {
                if (group[kPotToPlayerUncalledBet] == 0) {
                    pot = true;
                    tookPart = true;
                }
            });
        }
        break;
    case CAnimationEvent::kPlayerAction:
        noteAction(event.seatIdx, ownSeat, event.action);
        forEachAbsorbed(event, kPlayerActionGroupSize, [&](const std::uint64_t* group) {
            noteAction(group[1], ownSeat, static_cast<std::int32_t>(group[0]));
        });
        break;
    case CAnimationEvent::kPlayerWin:
        if (event.seatIdx == ownSeat) {
            won = true;
            tookPart = true;
        }
        break;
    case CAnimationEvent::kPotToCash:
        notePayment(event.seatIdx, ownSeat, event.funds);
        forEachAbsorbed(event, kPotToCashGroupSize, [&](const std::uint64_t* group) {
            notePayment(group[0], ownSeat, static_cast<std::int64_t>(group[1]));
        });
        break;
    case CAnimationEvent::kWinningBetToCash:
        notePayment(event.seatIdx, ownSeat, event.funds);
        forEachAbsorbed(event, kWinningBetToCashGroupSize, [&](const std::uint64_t* group) {
            notePayment(group[0], ownSeat, static_cast<std::int64_t>(group[1]));
        });
        break;
    default:
        break;
    }
}

CHandStatistics SHandFlags::result() const
{
    CHandStatistics statistics;
    // A hand counts when the player took part and a pot was awarded.
    if (tookPart && pot) {
        if (smallBlind) {
            statistics.m_smallBlindHands = 1;
            statistics.m_smallBlindBoardHands = board ? 1 : 0;
        } else if (bigBlind) {
            statistics.m_bigBlindHands = 1;
            statistics.m_bigBlindBoardHands = board ? 1 : 0;
        } else {
            statistics.m_otherHands = 1;
            statistics.m_otherBoardHands = board ? 1 : 0;
        }
        if (won) {
            statistics.m_wonHands = 1;
            statistics.m_wonShownHands = showedCards ? 1 : 0;
        }
        statistics.m_fourCardHands = fourCards ? 1 : 0;
        statistics.m_fiveCardHands = fiveCards ? 1 : 0;
        statistics.m_sixCardHands = sixCards ? 1 : 0;
        statistics.m_sevenCardHands = sevenCards ? 1 : 0;
    }
    if (tookPart)
        statistics.m_balance = amount;
    return statistics;
}

auto fieldsOf(const CHandStatistics& s)
{
    return std::tie(s.m_smallBlindHands, s.m_bigBlindHands, s.m_otherHands, s.m_smallBlindBoardHands,
                    s.m_bigBlindBoardHands, s.m_otherBoardHands, s.m_wonHands, s.m_wonShownHands,
                    s.m_fourCardHands, s.m_fiveCardHands, s.m_sixCardHands, s.m_sevenCardHands, s.m_balance);
}

} // namespace

CHandStatistics& CHandStatistics::operator+=(const CHandStatistics& other)
{
    m_smallBlindHands += other.m_smallBlindHands;
    m_bigBlindHands += other.m_bigBlindHands;
    m_otherHands += other.m_otherHands;
    m_smallBlindBoardHands += other.m_smallBlindBoardHands;
    m_bigBlindBoardHands += other.m_bigBlindBoardHands;
    m_otherBoardHands += other.m_otherBoardHands;
    m_wonHands += other.m_wonHands;
    m_wonShownHands += other.m_wonShownHands;
    m_fourCardHands += other.m_fourCardHands;
    m_fiveCardHands += other.m_fiveCardHands;
    m_sixCardHands += other.m_sixCardHands;
    m_sevenCardHands += other.m_sevenCardHands;
    m_balance += other.m_balance;
    return *this;
}

bool CHandStatistics::operator==(const CHandStatistics& other) const
{
    return fieldsOf(*this) == fieldsOf(other);
}

CHandStatistics CGames::computeHandStatistics(const CGameEntry& entry) const
{
    SHandFlags flags;
    for (const auto& item : entry.m_history) {
        const CClientGameStateBase& state = *item->m_state;
        // Games dealt one card per player (a draw for the seats) are no hands.
        if (state.flaggedSeatsHaveOneCard())
            return CHandStatistics();
        if (state.clientIdx == CClientGameStateBase::kNoSeat || state.clientIdx >= state.seats.size())
            continue;
        if (state.seats[static_cast<std::size_t>(state.clientIdx)].id != m_model.myPlayerId())
            continue;
        for (const CClientSeat& seat : state.seats)
            flags.noteCardCount(seat.cards.cardCount());
        for (const CAnimationEvent& event : item->m_events)
            flags.noteEvent(event, state);
    }
    return flags.result();
}

CHandStatistics CGames::getHandStatistics(std::uint32_t gameId) const
{
    qal::base::CMutexLock lock(m_mutex.native());
    const CGameEntry* entry = findEntry(gameId);
    return entry == nullptr ? CHandStatistics() : computeHandStatistics(*entry);
}

CHandStatistics CGames::sumHandStatistics() const
{
    qal::base::CMutexLock lock(m_mutex.native());
    CHandStatistics sum;
    for (const auto& entry : m_entries)
        sum += computeHandStatistics(*entry.second);
    return sum;
}

} // namespace Vivor::cdm
