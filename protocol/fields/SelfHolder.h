#pragma once

// The holder of one protocol record carried whole in one field. The record
// lives inside the holder and writes, reads, sizes and renders itself; the
// holder adds only the field's version gate and set flag.

#include "protocol/fields/Holder.h"
#include "protocol/serialization/Serializable.h"

#include <cstdint>
#include <memory>
#include <type_traits>
#include <utility>

namespace Vivor {

template <typename R>
class CSelfHolder : public CHolder
{
public:
    CSelfHolder(std::uint32_t version, bool beforeVersion) : CHolder(version, beforeVersion), m_value() {}

    const R& value() const noexcept { return m_value; }
    // Fills the field for sending.
    void setValue(const R& value)
    {
        m_value = value;
        markSet();
    }
    void setValue(R&& value)
    {
        m_value = std::move(value);
        markSet();
    }

    void write(CBinaryOutStream& out) const override
    {
        if (isPresentFor(out.version()))
            m_value.write(out);
    }

    // The record is read in place; an absent field keeps it and still counts as set.
    void read(CBinaryInStream& in) override
    {
        if (isPresentFor(in.version()))
            m_value.read(in);
        markSet();
    }

    std::uint64_t serializedSize(std::uint32_t version) const override
    {
        return isPresentFor(version) ? m_value.serializedSize(version) : 0;
    }

    // The record's own text for the version, present or not.
    qal::base::CStringUtf8 dump(std::uint32_t version) const override { return m_value.dump(version); }

    bool isDefault() const override { return false; }

    std::unique_ptr<CHolder> clone() const override
    {
        if constexpr (std::is_copy_constructible_v<R>) {
            return std::unique_ptr<CHolder>(new CSelfHolder(*this));
        } else {
            // A record that cannot be copied as a value is copied through its
            // wire form at the full version, which carries all its members.
            std::unique_ptr<CSelfHolder> copy(new CSelfHolder(version(), isBeforeVersion()));
            copyThroughWireForm(m_value, copy->m_value);
            if (isSet())
                copy->markSet();
            return copy;
        }
    }

protected:
    CSelfHolder(const CSelfHolder&) = default;

private:
    R m_value;
};

} // namespace Vivor
