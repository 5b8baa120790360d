#pragma once

// A seat of a table in the client game state: the chips in front of and behind
// the player, the cards, the seat's flags and its attribute bag. Every mutator
// marks the seat modified (kModified), so that the seat travels in full the
// next time its game state is sent; the client seat (ClientSeat.h) adds the
// player's identity.

#include "base/strings/StringUtf8.h"
#include "protocol/cards/CardsSet.h"
#include "protocol/records/AttributesMixin.h"
#include "protocol/serialization/Serializable.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Vivor {

// The protocol versions from which the seat's later fields travel.
constexpr std::uint32_t kSeatSecondCardsSinceVersion = 191;
constexpr std::uint32_t kSeatMoneyTypeSinceVersion = 225;
constexpr std::uint32_t kSeatAttributesSinceVersion = 299;
constexpr std::uint32_t kSeatDrawnCardCountSinceVersion = 333;
constexpr std::uint32_t kSeatNumBanksSinceVersion = 364;

class CBaseSeat : public ISerializable, public CAttributesMixin
{
public:
    // Bits of flags. Bits named by their dump letter only are the server's and
    // are carried, compared and dumped.
    enum EFlag : std::uint32_t {
        kSittingOut = 0x1,        // A
        kInHand = 0x2,            // D
        kFlagB = 0x4,             // cleared for a new hand
        kFolded = 0x8,            // F
        kFlagP = 0x10,
        kFlagX = 0x20,
        kFemale = 0x40,
        kSeatReserved = 0x80,     // R: the seat cannot play a hand
        kFlagT = 0x100,           // with kShowsActionTime: disconnected
        kWaiting = 0x200,         // W
        kModified = 0x8000,       // modified since last sent in full
        kFlagY = 0x10000,
        kHandMarks = 0x3F0000,    // 0x10000 to 0x200000, cleared for a new hand
        kNumberL = 0x1C00000,     // a 3-bit number, L in dumps
        kFlagS = 0x2000000,
        kFlagC = 0x4000000,
        kReadyToShare = 0x8000000,  // H: ready to share the prize
        kPro = 0x10000000,          // O
        kShowsActionTime = 0x20000000, // I
        kAutoTimeBank = 0x40000000,    // U
    };

    // Bits of flags2.
    enum EFlag2 : std::uint32_t {
        kFlag2Z = 0x1,
        kRunItTwice = 0x4,
        kAwayMayPlay = 0x8,       // s: a sitting-out seat may play the hand
        kFlag2r = 0x10,
        kAlternativeWait = 0x40,
        kFlag2a = 0x80,
        kFlag2p = 0x100,
        kAllIn = 0x200,
        kFlag2n = 0x800,
    };

    // The highest stack a seat may hold to take part in a hand.
    static constexpr long long kMaxPlayingStack = 8999999999999999999LL;

    CBaseSeat();
    CBaseSeat(const CBaseSeat&) = default;
    CBaseSeat& operator=(const CBaseSeat&) = default;
    ~CBaseSeat() override;

    // The base part of the wire form; fields after version 191 are gated.
    void write(CBinaryOutStream& out) const override;
    void read(CBinaryInStream& in) override;
    std::uint64_t serializedSize(std::uint32_t version) const override;
    // "[flag letters level stack bet ante {cards} moneyType points drawn secUsed]".
    qal::base::CStringUtf8 dump(std::uint32_t version) const override;

    // Clears the seat for a new player; level and attributes stay.
    virtual void reset();
    virtual bool isTaken() const = 0;
    // False for a free, broke, waiting, reserved or (unless allowed) sitting-out seat.
    virtual bool canPlayHand(bool allowAway, long long minimumStack) const;

    void addCard(int card);
    // Throws std::out_of_range for an index past the end.
    void removeCard(std::size_t index);
    // Each index names a card's position before any removal.
    void removeCards(const std::vector<std::size_t>& indexes);
    void setCards(const CCardsSet& set);
    // Throws std::out_of_range for an index past the end; the groups stay.
    void setCardAt(std::size_t index, int card);
    void addSecondCard(int card);
    void removeSecondCard(std::size_t index);
    void setSecondCards(const CCardsSet& set);
    void setSecondCardAt(std::size_t index, int card);
    void clearCards();

    // A player sits down: the seat starts over, in the hand when inHand is set
    // and the stack reaches the minimum.
    void seatPlayer(long long stackAmount, long long minimumStack, bool inHand);
    // Returns the bet to the stack and marks the seat in the hand when it can play.
    void prepareForNewHand(bool allowAway, long long minimumStack);
    void setWaitState(bool wait, bool alternative);
    // Clears the player's data without marking the seat modified; bet, ante,
    // seconds used and level stay.
    void clearSilently();
    void clearHandMarks();

    // Amounts: each returns what it moved where it says so.
    long long returnBet();
    // Moves the amount, clamped to 0..stack, from the stack to the bet.
    long long moveStackToBet(long long amount);
    // Moves the amount, clamped to 0..bet, from the bet to the stack.
    long long moveBetToStack(long long amount);
    void subtractFromStack(long long amount);
    // Only a positive amount is added.
    void addToStack(long long amount);
    void addToBet(long long amount);
    void reduceBet(long long amount);
    void clearBet();
    void addToAnte(long long amount);
    void clearAnte();
    void setNumBanks(std::uint32_t count);

    bool isModified() const noexcept { return (flags & kModified) != 0; }
    void markModified() noexcept { flags |= kModified; }

    // Every member but drawnCardCount, the attribute bags included.
    bool operator==(const CBaseSeat& other) const;
    bool operator!=(const CBaseSeat& other) const { return !(*this == other); }

    // Pocket cards; -1 a face-down card.
    CCardsSet cards;
    CCardsSet secondCards;
    std::uint32_t flags = 0;
    std::uint32_t flags2 = 0;
    long long stack = 0;
    long long bet = 0;
    long long ante = 0;
    std::int32_t points = 0;
    // Cards drawn in the last draw; 0 stood pat; -1 nothing to show.
    std::int32_t drawnCardCount = -1;
    std::uint32_t moveSecUsed = 0;
    std::uint32_t level = 0;
    std::int32_t moneyType = '_';
    std::uint32_t numBanks = 0;
};

} // namespace Vivor
