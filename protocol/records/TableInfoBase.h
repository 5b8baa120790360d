#pragma once

// The table id that every part of a table record shares, and the table flag
// word of the table's fixed part.

#include "base/strings/StringUtf8.h"
#include "protocol/serialization/Serializable.h"

#include <cstdint>

namespace Vivor {

// The id of a table. The parts of a table record derive from it virtually, so
// a record made of several parts holds one id.
class CTableInfoBase : public ISerializable
{
public:
    // tableId as u32.
    void write(CBinaryOutStream& out) const override;
    void read(CBinaryInStream& in) override;
    std::uint64_t serializedSize(std::uint32_t version) const override;
    // "Table[" id "]".
    qal::base::CStringUtf8 dump(std::uint32_t version) const override;

    std::uint32_t tableId = 0;
};

// The bit set of table flags.
class CTableFlagsMixin
{
public:
    // Bits with a meaning of their own in the record.
    static constexpr std::uint32_t kFlagP = 0x1;
    static constexpr std::uint32_t kFlagM = 0x2;
    // One letter "J" for the whole group.
    static constexpr std::uint32_t kFlagsJ = 0x5001808;
    static constexpr std::uint32_t kFlagS = 0x20;
    static constexpr std::uint32_t kFlagF = 0x100;
    // A fixed rake per hand may apply.
    static constexpr std::uint32_t kFlagFixedRakePerHand = 0x400;
    // On the wire only: the insurance type is 1, for peers that do not know
    // the insurance type field.
    static constexpr std::uint32_t kFlagInsurance = 0x4000;
    // Set in a new fixed part.
    static constexpr std::uint32_t kFlagRj = 0x40000;
    // The table has a play time limit.
    static constexpr std::uint32_t kFlagPlayTimeLimit = 0x200000;
    static constexpr std::uint32_t kFlagV = 0x8000000;
    static constexpr std::uint32_t kFlagSa = 0x10000000;
    static constexpr std::uint32_t kFlagCp = 0x20000000;

    static constexpr std::uint32_t kDefaultTableFlags = kFlagRj;

    bool hasTableFlags(std::uint32_t mask) const noexcept { return (m_tableFlags & mask) != 0; }

    // " [" then, per flag group in the order P M J S F Rj T V Sa Cp, the
    // group's letters when set or "_", then "]": a new part gives " [_____Rj____]".
    qal::base::CStringUtf8 dumpTableFlags() const;

    std::uint32_t m_tableFlags = kDefaultTableFlags;
};

} // namespace Vivor
