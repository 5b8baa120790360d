#pragma once

// Equality of two records of one type from their field list (see
// FieldTransfer.h): every field, at every version, compared with ==, so
// doubles compare as numbers and a NaN is never equal. Parts of the log text
// alone and the zero words play no part.
//
// The list runs over the second record to note where each field is, then
// over the first to compare field by field. A list whose course depends on
// the record's values (a field that ends the list early) is compared up to
// the first field where the two courses part, and then found unequal.

#include "protocol/records/FieldTransfer.h"
#include "protocol/streams/BinaryStream.h"

#include <cstddef>
#include <cstdint>
#include <typeinfo>
#include <vector>

namespace Vivor::wire {

struct SFieldAddress
{
    const void* value;
    const std::type_info* type;
};

class CFieldAddresses : public CFieldKinds<CFieldAddresses>
{
public:
    std::uint32_t version() const noexcept { return kFullProtocolVersion; }

    template <typename TValue, typename TKind, typename... TOptions>
    void field(const char*, const TValue& value, const TKind&, const TOptions&...)
    {
        checkFieldType<TKind, TValue>();
        m_addresses.push_back({&value, &typeid(TValue)});
    }

    template <typename TValue, typename TKind, typename... TOptions>
    void wireOnly(const TValue&, const TKind&, const TOptions&...)
    {
    }

    const std::vector<SFieldAddress>& addresses() const noexcept { return m_addresses; }

private:
    std::vector<SFieldAddress> m_addresses;
};

class CFieldComparer : public CFieldKinds<CFieldComparer>
{
public:
    explicit CFieldComparer(const std::vector<SFieldAddress>& other) : m_other(other) {}

    std::uint32_t version() const noexcept { return kFullProtocolVersion; }

    template <typename TValue, typename TKind, typename... TOptions>
    void field(const char*, const TValue& value, const TKind&, const TOptions&...)
    {
        checkFieldType<TKind, TValue>();
        if (!m_equal)
            return;
        if (m_next >= m_other.size() || *m_other[m_next].type != typeid(TValue)) {
            m_equal = false;
            return;
        }
        m_equal = value == *static_cast<const TValue*>(m_other[m_next].value);
        ++m_next;
    }

    template <typename TValue, typename TKind, typename... TOptions>
    void wireOnly(const TValue&, const TKind&, const TOptions&...)
    {
    }

    bool equal() const noexcept { return m_equal && m_next == m_other.size(); }

private:
    const std::vector<SFieldAddress>& m_other;
    std::size_t m_next = 0;
    bool m_equal = true;
};

template <typename TRecord, typename TList>
bool fieldsEqual(const TRecord& a, const TRecord& b, const TList& list)
{
    CFieldAddresses addresses;
    list(b, addresses);
    CFieldComparer comparer(addresses.addresses());
    list(a, comparer);
    return comparer.equal();
}

} // namespace Vivor::wire
