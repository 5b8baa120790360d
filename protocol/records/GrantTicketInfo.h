#pragma once

// One tournament ticket granted to a player: name, status, expiry, value,
// owner, issue date and reason, the tournaments that awarded and spent it,
// and its flags.

#include "base/strings/StringUtf8.h"
#include "protocol/serialization/Serializable.h"

#include <cstdint>

namespace Vivor {

// From this version a ticket carries its whole flag word and the fields after it.
constexpr std::uint32_t kTicketDetailsSinceVersion = 265;

class CGrantTicketInfo : public ISerializable
{
public:
    // The flag bits, shown by the letters T C H A F U R.
    static constexpr std::uint32_t kFlagT = 1u << 0;
    static constexpr std::uint32_t kFlagC = 1u << 1;
    static constexpr std::uint32_t kFlagH = 1u << 2;
    static constexpr std::uint32_t kFlagA = 1u << 3;
    static constexpr std::uint32_t kFlagF = 1u << 4;
    static constexpr std::uint32_t kFlagU = 1u << 5;
    static constexpr std::uint32_t kFlagR = 1u << 6;
    static constexpr std::uint32_t kFlagMask = 0x7F;

    CGrantTicketInfo();

    // Before version 265 only flag C travels, as a bool; from 265 the whole
    // flag word and the owner, issue and tournament fields.
    void write(CBinaryOutStream& out) const override;
    void read(CBinaryInStream& in) override;
    std::uint64_t serializedSize(std::uint32_t version) const override;
    // An issue reason byte of 0x80 or more shows as its number.
    qal::base::CStringUtf8 dump(std::uint32_t version) const override;

    // Every field and the seven flag bits; higher bits of the word are ignored.
    bool operator==(const CGrantTicketInfo& other) const;
    bool operator!=(const CGrantTicketInfo& other) const { return !(*this == other); }

    std::uint32_t id = 0;
    qal::base::CStringUtf8 name;
    std::int32_t status = '_';
    // Time to live.
    std::uint32_t ttl = 0;
    qal::base::CStringUtf8 expirationDate;
    long long amount = 0;
    std::int32_t moneyType = '_';
    std::uint32_t playerId = 0;
    qal::base::CStringUtf8 issueDate;
    std::int32_t issueReason = '_';
    std::uint32_t obtainTournamentId = 0;
    std::uint32_t spendTournamentId = 0;
    std::uint32_t flags = 0;
};

} // namespace Vivor
