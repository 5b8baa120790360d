#pragma once

// A seat as the client's game state holds it: the base seat with the player's
// identity, the names of the seat's combinations, insurance and call-time
// values and win chances. A seat travels behind one presence byte: an empty
// seat and a seat unchanged since it was last sent take that byte alone; only
// a modified seat travels in full.

#include "base/strings/StringUtf8.h"
#include "protocol/records/BaseSeat.h"

#include <cstdint>

namespace Vivor {

class CTablePlayerInfo;

// The protocol versions from which the client seat's later fields travel.
constexpr std::uint32_t kSeatCallTimeSinceVersion = 260;
constexpr std::uint32_t kSeatCallTimeFlagSinceVersion = 261;
constexpr std::uint32_t kSeatLowWinChanceSinceVersion = 271;

class CClientSeat : public CBaseSeat
{
public:
    // The presence byte.
    enum EPresence : std::uint8_t { kEmptySeat = 0, kFullSeat = 1, kUnchangedSeat = 2 };

    // Bits of clientFlags.
    enum EClientFlag : std::uint32_t {
        kHighNameRow0 = 0x1,   // hcnu present
        kLowNameRow0 = 0x2,    // lcnu present
        kHighNameRow1 = 0x4,   // hcnl present
        kLowNameRow1 = 0x8,    // lcnl present
        kCombinationNames = 0xF,
        kClientFlagR = 0x10,
        kInsuranceStateMask = 0x60,
    };
    static constexpr unsigned kInsuranceStateShift = 5;

    CClientSeat() = default;
    CClientSeat(const CClientSeat&) = default;
    CClientSeat& operator=(const CClientSeat&) = default;
    ~CClientSeat() override;

    // The presence byte, then for a full seat the base part and the client fields.
    void write(CBinaryOutStream& out) const override;
    // Reads into this seat: an empty seat clears it, a full one replaces it,
    // an unchanged one only sets id to 1 (the game state's reader then puts
    // the previous state's seat in its place).
    void read(CBinaryInStream& in) override;
    std::uint64_t serializedSize(std::uint32_t version) const override;
    // "--EMPTY--", "--UNCHANGED--", or the base dump with the client fields.
    qal::base::CStringUtf8 dump(std::uint32_t version) const override;

    bool isTaken() const override { return id != 0; }

    // Not taken, no flag but kModified, no bet, no stack and no pocket card.
    bool isEmpty() const noexcept;
    // In the hand, holding cards, none of them face down.
    bool hasOpenCards() const;
    // 0 to 3.
    std::uint32_t insuranceState() const noexcept;
    // The presence byte write starts with.
    EPresence presence() const noexcept;

    // Row 0 is the first board, row 1 the second; other rows set nothing.
    void setHighCombinationName(int row, const qal::base::CStringUtf8& name);
    void setLowCombinationName(int row, const qal::base::CStringUtf8& name);
    // Marks the seat modified only when a name was present.
    void clearCombinationNames();
    void setInsuranceState(std::uint32_t state);
    // These mark the seat modified only when the value changes.
    void setInsFee(long long amount);
    void setInsClaim(long long amount);
    void setCt(std::int32_t counter);
    void setCtp(long long amount);
    void setCtf(bool flag);
    // These mark the seat modified only for a change of at least 0.005.
    void setWinChance(float chance);
    void setWinChanceLow(float chance);
    // Takes the player's identity, stack and marks from a table player record.
    void fillFromPlayerInfo(const CTablePlayerInfo& player);

    // Every member of both parts but drawnCardCount.
    bool operator==(const CClientSeat& other) const;
    bool operator!=(const CClientSeat& other) const { return !(*this == other); }

    std::uint32_t clientFlags = 0;
    // Player id; 0 the seat is free.
    std::uint32_t id = 0;
    // Player entry index (tournament re-entries).
    std::uint64_t pei = 0;
    // Entry count.
    std::uint64_t ec = 0;
    // Nick.
    qal::base::CStringUtf8 nk;
    // Avatar number.
    std::uint32_t avt = 0;
    // Player rate.
    std::uint32_t pr = 0;
    // Display name.
    qal::base::CStringUtf8 dn;
    std::uint32_t playerCountryId = 0;
    long long insFee = 0;
    long long insClaim = 0;
    // Call-time counter; -1 none.
    std::int32_t ct = -1;
    // Call-time amount.
    long long ctp = 0;
    // Call-time flag.
    bool ctf = false;
    // High and low combination names on the first board (u) and the second (l).
    qal::base::CStringUtf8 hcnu;
    qal::base::CStringUtf8 lcnu;
    qal::base::CStringUtf8 hcnl;
    qal::base::CStringUtf8 lcnl;
    // High and low win chances; negative unknown.
    float wc = -1.0f;
    float wcLow = -1.0f;
};

} // namespace Vivor
