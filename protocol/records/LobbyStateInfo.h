#pragma once

// The lobby's counters (sessions, players, tables, tournaments) and its
// jackpot amounts per money and jackpot type.

#include "base/strings/StringUtf8.h"
#include "protocol/serialization/Serializable.h"

#include <cstdint>
#include <vector>

namespace Vivor {

class CLobbyStateInfo : public ISerializable
{
public:
    // One jackpot amount: jackpot type letter ("B" bad beat ...), money type
    // letter, amount.
    class JackpotInfo : public ISerializable
    {
    public:
        explicit JackpotInfo(std::int32_t jt = '_', std::int32_t mt = '_', long long a = 0) noexcept
            : jt(jt), mt(mt), a(a)
        {
        }

        // jt and mt as i8, a as money.
        void write(CBinaryOutStream& out) const override;
        void read(CBinaryInStream& in) override;
        std::uint64_t serializedSize(std::uint32_t version) const override;
        // "( jt=66, mt=82, a=500)": the letters as their codes.
        qal::base::CStringUtf8 dump(std::uint32_t version) const override;

        bool operator==(const JackpotInfo& other) const { return jt == other.jt && mt == other.mt && a == other.a; }
        bool operator!=(const JackpotInfo& other) const { return !(*this == other); }

        std::int32_t jt;
        std::int32_t mt;
        long long a;
    };

    // Both flags, the ten counters as i32, then the jackpots with a varuint32
    // count (more than 10000 refused on write and on read).
    void write(CBinaryOutStream& out) const override;
    void read(CBinaryInStream& in) override;
    std::uint64_t serializedSize(std::uint32_t version) const override;
    qal::base::CStringUtf8 dump(std::uint32_t version) const override;

    // Every field except upTime, then the jackpots element by element.
    bool operator==(const CLobbyStateInfo& other) const;
    bool operator!=(const CLobbyStateInfo& other) const { return !(*this == other); }

    // The amount of the first jackpot of that money and jackpot type; 0 when
    // there is none.
    long long jackpotAmount(std::int32_t moneyType, std::int32_t jackpotType) const noexcept;
    // Appends a jackpot, without looking for one of the same types.
    void addJackpot(std::int32_t moneyType, std::int32_t jackpotType, long long amount);

    bool chatDisabled = false;
    bool softPaused = false;
    std::int32_t upTime = 0;
    std::int32_t numSessions = 0;
    std::int32_t loggedInSessions = 0;
    std::int32_t activePlayers = 0;
    std::int32_t activeTables = 0;
    std::int32_t activeTournaments = 0;
    std::int32_t tablesEffective = 0;
    std::int32_t tablesNonEmpty = 0;
    std::int32_t sessionsEffective = 0;
    std::int32_t playingPlayersEffective = 0;
    // In arrival order.
    std::vector<JackpotInfo> jackpots;
};

} // namespace Vivor
