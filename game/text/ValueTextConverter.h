#pragma once

// A value-to-text converter: the items of one enumeration (game types, money
// types, player actions ...), found by code or by translation key. Lookups hand
// out copies, so callers keep and use an item without holding the converter's
// lock; a code or key the converter does not hold gets the default item (value
// 0, key "default", text "unknown", format "%1").

#include "base/strings/StringUtf8.h"
#include "base/system/Mutex.h"
#include "game/text/ValueTextItem.h"

namespace qal::base::xml {
class CXmlElem;
}

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace Vivor {

class CValueTextConverter
{
public:
    // Empty until setItems fills it. Throws qal::base::EOSError when its lock
    // cannot be created.
    CValueTextConverter(const qal::base::CStringUtf8& unknownText, const qal::base::CStringUtf8& name);

    CValueTextConverter(const CValueTextConverter&) = delete;
    CValueTextConverter& operator=(const CValueTextConverter&) = delete;

    // The item stored under the code, or the default item.
    CValueTextItem getItemByValue(std::int32_t value) const;
    // The item stored under the key (compared byte for byte), or the default item.
    CValueTextItem getItemByKey(const qal::base::CStringUtf8& key) const;

    // Replaces every item by the given ones, in order: a later item with the
    // same key replaces the earlier one under that key, while the first item
    // of a value stays the one found by that value.
    void setItems(const CValueTextItem* items, std::size_t count);
    void setItems(const std::vector<CValueTextItem>& items);
    // Removes every item.
    void clear();
    // Clears the list, then appends the key of every item.
    void keys(std::vector<qal::base::CStringUtf8>& result) const;

    // Applies the server's converter document (its root element) to the
    // texts: the "converter" child named like this converter gives each of
    // its "item" children, matched by "key", a new "text" and optionally a new
    // "format". An item the element does not name shows its key and is logged.
    // Nothing is added or removed. Throws qal::base::xml::EElementNotFound
    // when the document has no element for this converter (nothing changed),
    // qal::base::xml::EAttributeNotFound for a matched item without "text"
    // (the items before it stay changed).
    void configureTexts(const qal::base::xml::CXmlElem& root);
    // Replaces every item by the "item" children of the converter's element,
    // each with "value", "key", "text" and an optional "format" ("%1" when
    // absent). Throws as configureTexts for a missing element or attribute and
    // qal::base::EConversionException for a value that is no 32-bit number;
    // the converter is then left empty.
    void configureItems(const qal::base::xml::CXmlElem& root);

    // True for a strings-bundle key of a value's translated text ("enum.mt.tour").
    static bool isEnumKey(const qal::base::CStringUtf8& text);

    // The converter's name, by which the configuration addresses it.
    const qal::base::CStringUtf8& name() const noexcept { return m_name; }
    const qal::base::CStringUtf8& unknownText() const noexcept { return m_unknownText; }

    // What a lookup answers for a code or key the converter does not hold.
    static const CValueTextItem& defaultItem();

private:
    qal::base::CStringUtf8 m_unknownText;
    qal::base::CStringUtf8 m_name;
    std::unordered_map<std::int32_t, CValueTextItem> m_itemsByValue;
    std::unordered_map<qal::base::CStringUtf8, CValueTextItem, qal::base::CStringUtf8Hash> m_itemsByKey;
    // Guards both maps.
    mutable qal::base::CRecursiveMutex m_mutex;
};

} // namespace Vivor
