#pragma once

// One description of a record's wire form for write, read and serializedSize.
// A record with many fields lists them once, in a function template over the
// transfer kind:
//
//     template <typename TRecord, typename TTransfer>
//     void transferFields(TRecord& r, TTransfer& t)
//     {
//         t.u32(r.id);
//         if (t.version() >= 293) t.text(r.regDate); else t.absent(r.regDate, CStringUtf8());
//     }
//
// and calls it with a CLegacyFieldWriter (on a const record), a CLegacyFieldReader or a
// CLegacyFieldSizer, so the three cannot drift apart. absent() gives a field its
// value for a version that does not carry it; it only acts when reading.

#include "base/strings/StringUtf8.h"
#include "protocol/records/AttributesMixin.h"
#include "protocol/records/RecordWire.h"

#include <cstdint>
#include <set>

namespace Vivor::wire {

inline const CAsSerializer<int, short>& i32AsI16() { return sharedSerializer<CAsSerializer<int, short>>; }
inline const CAsSerializer<unsigned int, unsigned short>& u32AsU16()
{
    return sharedSerializer<CAsSerializer<unsigned int, unsigned short>>;
}
inline const CVarSignIntMSBSerializer<int, unsigned int>& varI32()
{
    return sharedSerializer<CVarSignIntMSBSerializer<int, unsigned int>>;
}

class CLegacyFieldWriter
{
public:
    explicit CLegacyFieldWriter(CBinaryOutStream& out) : m_out(out) {}

    std::uint32_t version() const noexcept { return m_out.version(); }

    void u32(std::uint32_t value) { wire::u32().write(m_out, value); }
    void i32(std::int32_t value) { wire::i32().write(m_out, value); }
    void f64(double value) { wire::f64().write(m_out, value); }
    void flag(bool value) { wire::flag().write(m_out, value); }
    void money(long long value) { wire::money().write(m_out, value); }
    void text(const qal::base::CStringUtf8& value) { wire::text().write(m_out, value); }
    // A one-character code held in 32 bits, as one byte.
    void charCode(std::int32_t value) { wire::i32AsI8().write(m_out, value); }
    void character(char value) { wire::character().write(m_out, value); }
    void u32AsU8(std::uint32_t value) { wire::u32AsU8().write(m_out, value); }
    void u32AsU16(std::uint32_t value) { wire::u32AsU16().write(m_out, value); }
    void i32AsI16(std::int32_t value) { wire::i32AsI16().write(m_out, value); }
    void u64AsU8(std::uint64_t value) { wire::u64AsU8().write(m_out, value); }
    void u64AsU32(std::uint64_t value) { wire::u64AsU32().write(m_out, value); }
    void varU32(std::uint32_t value) { wire::varU32().write(m_out, value); }
    void varI32(std::int32_t value) { wire::varI32().write(m_out, value); }
    // A word that older peers expect and nobody reads: always 0.
    void zeroU32() { wire::u32().write(m_out, 0u); }
    void attributes(const CAttributesMixin& bag) { bag.writeAttributes(m_out); }
    // The count as a varuint32, then the ids in ascending order.
    void idSet(const std::set<std::uint32_t>& ids)
    {
        wire::varU32().writeCount(m_out, static_cast<unsigned int>(ids.size()), 0);
        for (std::uint32_t id : ids)
            wire::varU32().write(m_out, id);
    }

    template <typename TField, typename TDefault>
    void absent(TField& /*field*/, const TDefault& /*value*/)
    {
    }

private:
    CBinaryOutStream& m_out;
};

class CLegacyFieldReader
{
public:
    explicit CLegacyFieldReader(CBinaryInStream& in) : m_in(in) {}

    std::uint32_t version() const noexcept { return m_in.version(); }

    void u32(std::uint32_t& value) { wire::u32().read(m_in, value); }
    void i32(std::int32_t& value) { wire::i32().read(m_in, value); }
    void f64(double& value) { wire::f64().read(m_in, value); }
    void flag(bool& value) { wire::flag().read(m_in, value); }
    void money(long long& value) { wire::money().read(m_in, value); }
    void text(qal::base::CStringUtf8& value) { wire::text().read(m_in, value); }
    // Sign-extended from the byte.
    void charCode(std::int32_t& value) { wire::i32AsI8().read(m_in, value); }
    void character(char& value) { wire::character().read(m_in, value); }
    void u32AsU8(std::uint32_t& value) { wire::u32AsU8().read(m_in, value); }
    void u32AsU16(std::uint32_t& value) { wire::u32AsU16().read(m_in, value); }
    void i32AsI16(std::int32_t& value) { wire::i32AsI16().read(m_in, value); }
    void u64AsU8(std::uint64_t& value) { wire::u64AsU8().read(m_in, value); }
    void u64AsU32(std::uint64_t& value) { wire::u64AsU32().read(m_in, value); }
    void varU32(std::uint32_t& value) { wire::varU32().read(m_in, value); }
    void varI32(std::int32_t& value) { wire::varI32().read(m_in, value); }
    void zeroU32()
    {
        std::uint32_t ignored = 0;
        wire::u32().read(m_in, ignored);
    }
    void attributes(CAttributesMixin& bag) { bag.readAttributes(m_in); }
    // Replaces the set; equal ids collapse. Stops early when the input runs out.
    void idSet(std::set<std::uint32_t>& ids)
    {
        ids.clear();
        unsigned int count = 0;
        wire::varU32().readCount(m_in, count, 0, 0);
        for (unsigned int i = 0; i < count && !m_in.failed(); ++i) {
            std::uint32_t id = 0;
            wire::varU32().read(m_in, id);
            if (!m_in.failed())
                ids.insert(id);
        }
    }

    template <typename TField, typename TDefault>
    void absent(TField& field, const TDefault& value)
    {
        field = value;
    }

private:
    CBinaryInStream& m_in;
};

class CLegacyFieldSizer
{
public:
    explicit CLegacyFieldSizer(std::uint32_t version) : m_version(version) {}

    std::uint32_t version() const noexcept { return m_version; }
    std::uint64_t size() const noexcept { return m_size; }

    void u32(std::uint32_t) { m_size += 4; }
    void i32(std::int32_t) { m_size += 4; }
    void f64(double) { m_size += 8; }
    void flag(bool) { m_size += 1; }
    void money(long long value) { m_size += wire::money().size(value); }
    void text(const qal::base::CStringUtf8& value) { m_size += wire::text().size(value); }
    void charCode(std::int32_t) { m_size += 1; }
    void character(char) { m_size += 1; }
    void u32AsU8(std::uint32_t) { m_size += 1; }
    void u32AsU16(std::uint32_t) { m_size += 2; }
    void i32AsI16(std::int32_t) { m_size += 2; }
    void u64AsU8(std::uint64_t) { m_size += 1; }
    void u64AsU32(std::uint64_t) { m_size += 4; }
    void varU32(std::uint32_t value) { m_size += wire::varU32().size(value); }
    void varI32(std::int32_t value) { m_size += wire::varI32().size(value); }
    void zeroU32() { m_size += 4; }
    void attributes(const CAttributesMixin& bag) { m_size += bag.attributesSerializedSize(m_version); }
    void idSet(const std::set<std::uint32_t>& ids)
    {
        m_size += wire::varU32().size(static_cast<unsigned int>(ids.size()));
        for (std::uint32_t id : ids)
            m_size += wire::varU32().size(id);
    }

    template <typename TField, typename TDefault>
    void absent(TField& /*field*/, const TDefault& /*value*/)
    {
    }

private:
    std::uint32_t m_version;
    std::uint64_t m_size = 0;
};

} // namespace Vivor::wire
