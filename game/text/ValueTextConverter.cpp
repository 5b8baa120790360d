#include "game/text/ValueTextConverter.h"

#include "base/logging/Logger.h"
#include "base/xml/XmlAttr.h"
#include "base/xml/XmlElem.h"

namespace Vivor {

using qal::base::CMutexLock;
using qal::base::CStringUtf8;
using qal::base::xml::CXmlElem;

namespace {

qal::base::logging::CLogger s_logger("Vivor.Config.CValueTextConverter");

constexpr const char* kConverterElement = "converter";
constexpr const char* kItemElement = "item";

} // namespace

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

void CValueTextConverter::clear()
{
    CMutexLock lock(m_mutex.native());
    m_itemsByValue.clear();
    m_itemsByKey.clear();
}

void CValueTextConverter::keys(std::vector<CStringUtf8>& result) const
{
    result.clear();
    CMutexLock lock(m_mutex.native());
    result.reserve(m_itemsByKey.size());
    for (const auto& entry : m_itemsByKey)
        result.push_back(entry.first);
}

bool CValueTextConverter::isEnumKey(const CStringUtf8& text)
{
    return text.startsWith("enum.");
}

void CValueTextConverter::configureTexts(const CXmlElem& root)
{
    CMutexLock lock(m_mutex.native());
    const CXmlElem element = root.child(kConverterElement, "name", m_name);
    for (auto& entry : m_itemsByKey) {
        CValueTextItem& item = entry.second;
        const CXmlElem itemElement = element.findChild(kItemElement, "key", item.key);
        if (itemElement) {
            item.text = itemElement.attribute("text").asString();
            const qal::base::xml::CXmlAttr format = itemElement.findAttribute("format");
            if (format)
                item.format = format.asString();
        } else {
            item.text = item.key;
            QAL_LOG_ERROR(s_logger, concat(concatenate("ValueTextConverter configure error. Item=", item.key),
                                           " not configured."));
        }
        // Only the value the key stands for takes the new text: a value that
        // shares the key with a later item keeps its own.
        m_itemsByValue.insert_or_assign(item.value, item);
    }
    // Items the document names but the converter does not know change nothing.
    for (const CXmlElem& itemElement : element.children(kItemElement)) {
        const qal::base::xml::CXmlAttr key = itemElement.findAttribute("key");
        if (!key || m_itemsByKey.count(key.asString()) == 0)
            QAL_LOG_WARN(s_logger, concat(concat(concatenate("ValueTextConverter configure: ", m_name), " has no item "),
                                          key ? key.asString() : CStringUtf8("without a key")));
    }
}

void CValueTextConverter::configureItems(const CXmlElem& root)
{
    clear();
    CMutexLock lock(m_mutex.native());
    const CXmlElem element = root.child(kConverterElement, "name", m_name);
    std::vector<CValueTextItem> items;
    for (const CXmlElem& itemElement : element.children(kItemElement)) {
        const qal::base::xml::CXmlAttr format = itemElement.findAttribute("format");
        items.emplace_back(itemElement.attribute("value").asInt(), itemElement.attribute("key").asString(),
                           itemElement.attribute("text").asString(), format ? format.asString() : CStringUtf8("%1"));
    }
    setItems(items);
}

} // namespace Vivor
