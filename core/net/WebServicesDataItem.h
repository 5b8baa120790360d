#pragma once

// A tree of texts: the parameters of a web API call and the reply it read.
// Every item has its own text and named entries. Entries whose keys are both
// made only of decimal digits sort by their number, so the elements of a
// list kept under "0", "1", ..., "10" stay in list order.

#include "base/strings/StringUtf8.h"

#include <cstdint>
#include <map>

namespace Vivor::cc {

// Orders two keys: numerically when both are non-empty digit strings (by
// their unsigned 32-bit value), else byte by byte.
struct CWebServicesKeyLess
{
    bool operator()(const qal::base::CStringUtf8& a, const qal::base::CStringUtf8& b) const noexcept;
};

class CWebServicesDataItem
{
public:
    using TChildren = std::map<qal::base::CStringUtf8, CWebServicesDataItem, CWebServicesKeyLess>;

    CWebServicesDataItem() = default;
    explicit CWebServicesDataItem(const qal::base::CStringUtf8& value) : m_value(value) {}

    // The entry's text; empty when there is no such entry.
    qal::base::CStringUtf8 getString(const qal::base::CStringUtf8& key) const;
    // The entry's text as a number; 0 when missing or not a number.
    std::int32_t getInt(const qal::base::CStringUtf8& key) const;
    std::uint32_t getUInt(const qal::base::CStringUtf8& key) const;
    double getDouble(const qal::base::CStringUtf8& key) const;
    // True only when the entry's text is "true".
    bool getBool(const qal::base::CStringUtf8& key) const;

    std::int32_t toInt() const;
    std::uint32_t toUInt() const;
    double toDouble() const;
    bool toBool() const;

    // The entry, or null.
    const CWebServicesDataItem* child(const qal::base::CStringUtf8& key) const;
    CWebServicesDataItem* child(const qal::base::CStringUtf8& key);

    // The entry of that name, made empty when there was none.
    CWebServicesDataItem& operator[](const qal::base::CStringUtf8& key) { return m_children[key]; }
    void set(const qal::base::CStringUtf8& key, const qal::base::CStringUtf8& value) { m_children[key].m_value = value; }

    bool isEmpty() const noexcept { return m_value.empty() && m_children.empty(); }
    void clear() noexcept;

    const qal::base::CStringUtf8& value() const noexcept { return m_value; }
    void setValue(const qal::base::CStringUtf8& value) { m_value = value; }
    const TChildren& children() const noexcept { return m_children; }
    TChildren& children() noexcept { return m_children; }

private:
    qal::base::CStringUtf8 m_value;
    TChildren m_children;
};

bool operator==(const CWebServicesDataItem& a, const CWebServicesDataItem& b);
inline bool operator!=(const CWebServicesDataItem& a, const CWebServicesDataItem& b) { return !(a == b); }

} // namespace Vivor::cc
