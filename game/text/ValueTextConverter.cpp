#include "game/text/ValueTextConverter.h"

namespace Vivor {

using qal::base::CMutexLock;
using qal::base::CStringUtf8;

CValueTextConverter::CValueTextConverter(const CStringUtf8& unknownText, const CStringUtf8& name)
    : m_unknownText(unknownText), m_name(name)
{
}

const CValueTextItem& CValueTextConverter::defaultItem()
{
    static const CValueTextItem item(0, "default", "unknown", "%1");
    return item;
}

CValueTextItem CValueTextConverter::getItemByValue(std::int32_t value) const
{
    CMutexLock lock(m_mutex.native());
    const auto it = m_itemsByValue.find(value);
    return it != m_itemsByValue.end() ? it->second : defaultItem();
}

CValueTextItem CValueTextConverter::getItemByKey(const CStringUtf8& key) const
{
    CMutexLock lock(m_mutex.native());
    const auto it = m_itemsByKey.find(key);
    return it != m_itemsByKey.end() ? it->second : defaultItem();
}

void CValueTextConverter::setItems(const CValueTextItem* items, std::size_t count)
{
    // The new maps are built aside and swapped in under one lock, so that a
    // concurrent lookup never meets a half-filled or an emptied converter.
    std::unordered_map<std::int32_t, CValueTextItem> byValue;
    std::unordered_map<CStringUtf8, CValueTextItem, qal::base::CStringUtf8Hash> byKey;
    for (std::size_t i = 0; i < count; ++i) {
        const CValueTextItem& item = items[i];
        byKey.insert_or_assign(item.key, item);
        byValue.emplace(item.value, item);
    }
    CMutexLock lock(m_mutex.native());
    m_itemsByValue.swap(byValue);
    m_itemsByKey.swap(byKey);
}

void CValueTextConverter::setItems(const std::vector<CValueTextItem>& items)
{
    setItems(items.data(), items.size());
}

} // namespace Vivor
