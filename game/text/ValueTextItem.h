#pragma once

// One entry of a value-to-text converter: an enumeration code (a one-character
// code held as the character's value) with its translation key, its display
// text and its text template.

#include "base/strings/StringUtf8.h"

#include <cstdint>

namespace Vivor {

struct CValueTextItem
{
    CValueTextItem() = default;
    CValueTextItem(std::int32_t itemValue, const qal::base::CStringUtf8& itemKey,
                   const qal::base::CStringUtf8& itemText, const qal::base::CStringUtf8& itemFormat)
        : value(itemValue), key(itemKey), text(itemText), format(itemFormat)
    {
    }

    std::int32_t value = 0;
    // For example "mt.tour", "pt.fixed".
    qal::base::CStringUtf8 key;
    // For example "Tournament".
    qal::base::CStringUtf8 text;
    // "%1" in every built-in item.
    qal::base::CStringUtf8 format;
};

} // namespace Vivor
