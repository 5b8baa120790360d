#pragma once

// A block of 256 random bytes handed out by the server and consumed as 64
// unsigned 32-bit values.

#include "protocol/serialization/Serializable.h"

#include <array>
#include <cstdint>

namespace Vivor {

class CRndBlock : public ISerializable
{
public:
    static constexpr std::size_t kBlockSize = 256;
    using TData = std::array<std::uint8_t, kBlockSize>;

    // All zero and used up: no value left.
    CRndBlock() = default;
    // The given bytes, every value left.
    explicit CRndBlock(const TData& data);

    // The 256 bytes as they are, at every version; read starts the block over.
    void write(CBinaryOutStream& out) const override;
    void read(CBinaryInStream& in) override;
    std::uint64_t serializedSize(std::uint32_t version) const override;
    // "CRndBlock( 01020304...FDFEFF00 )" with the first and last four bytes,
    // whatever the position; "CRndBlock( empty )" when no value is left.
    qal::base::CStringUtf8 dump(std::uint32_t version) const override;

    // The little-endian value at the position, which then moves on by 4. Throws
    // ELogicError when no value is left; the position then stays.
    std::uint32_t nextValue();
    std::uint64_t remainingValues() const noexcept;

    const TData& data() const noexcept { return m_data; }
    std::uint64_t position() const noexcept { return m_position; }

private:
    // The record's field list (see FieldTransfer.h).
    struct SFields;

    TData m_data{};
    std::uint64_t m_position = kBlockSize;
};

} // namespace Vivor
