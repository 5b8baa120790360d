#include "core/net/WebServicesDataItem.h"

#include <cstring>
#include <exception>
#include <limits>

using qal::base::CStringUtf8;

namespace Vivor::cc {

namespace {

// The value of a non-empty key made only of decimal digits, wrapping as an
// unsigned 32-bit number does; false for any other key.
bool digitKeyValue(const CStringUtf8& key, std::uint32_t& value)
{
    if (key.empty())
        return false;
    std::uint32_t result = 0;
    for (const char* p = key.begin(); p != key.end(); ++p) {
        if (*p < '0' || *p > '9')
            return false;
        result = result * 10u + static_cast<std::uint32_t>(*p - '0');
    }
    value = result;
    return true;
}

template <typename T, typename Convert>
T convertOrZero(const CStringUtf8& text, Convert convert)
{
    if (text.empty())
        return T();
    try {
        return convert(text);
    } catch (const std::exception&) {
        return T();
    }
}

std::int32_t textToInt(const CStringUtf8& text)
{
    return convertOrZero<std::int32_t>(text, [](const CStringUtf8& t) { return t.toInt32(); });
}

std::uint32_t textToUInt(const CStringUtf8& text)
{
    return convertOrZero<std::uint32_t>(text, [](const CStringUtf8& t) { return t.toUInt32(); });
}

double textToDouble(const CStringUtf8& text)
{
    return convertOrZero<double>(text, [](const CStringUtf8& t) { return t.toFloat(); });
}

} // namespace

bool CWebServicesKeyLess::operator()(const CStringUtf8& a, const CStringUtf8& b) const noexcept
{
    std::uint32_t numberA = 0;
    std::uint32_t numberB = 0;
    if (digitKeyValue(a, numberA) && digitKeyValue(b, numberB))
        return numberA < numberB;
    const std::size_t common = a.size() < b.size() ? a.size() : b.size();
    const int order = common == 0 ? 0 : std::memcmp(a.begin(), b.begin(), common);
    if (order != 0)
        return order < 0;
    return a.size() < b.size();
}

CStringUtf8 CWebServicesDataItem::getString(const CStringUtf8& key) const
{
    const CWebServicesDataItem* entry = child(key);
    return entry ? entry->m_value : CStringUtf8();
}

std::int32_t CWebServicesDataItem::getInt(const CStringUtf8& key) const
{
    const CWebServicesDataItem* entry = child(key);
    return entry ? entry->toInt() : 0;
}

std::uint32_t CWebServicesDataItem::getUInt(const CStringUtf8& key) const
{
    const CWebServicesDataItem* entry = child(key);
    return entry ? entry->toUInt() : 0u;
}

double CWebServicesDataItem::getDouble(const CStringUtf8& key) const
{
    const CWebServicesDataItem* entry = child(key);
    return entry ? entry->toDouble() : 0.0;
}

bool CWebServicesDataItem::getBool(const CStringUtf8& key) const
{
    const CWebServicesDataItem* entry = child(key);
    return entry && entry->toBool();
}

std::int32_t CWebServicesDataItem::toInt() const { return textToInt(m_value); }
std::uint32_t CWebServicesDataItem::toUInt() const { return textToUInt(m_value); }
double CWebServicesDataItem::toDouble() const { return textToDouble(m_value); }
bool CWebServicesDataItem::toBool() const { return m_value == "true"; }

const CWebServicesDataItem* CWebServicesDataItem::child(const CStringUtf8& key) const
{
    const auto found = m_children.find(key);
    return found == m_children.end() ? nullptr : &found->second;
}

CWebServicesDataItem* CWebServicesDataItem::child(const CStringUtf8& key)
{
    const auto found = m_children.find(key);
    return found == m_children.end() ? nullptr : &found->second;
}

void CWebServicesDataItem::clear() noexcept
{
    m_value.clear();
    m_children.clear();
}

bool operator==(const CWebServicesDataItem& a, const CWebServicesDataItem& b)
{
    return a.value() == b.value() && a.children() == b.children();
}

} // namespace Vivor::cc
