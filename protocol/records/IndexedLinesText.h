#pragma once

// The nested lines of a record's log text: when there are elements, a line
// break, then for each element "[" index "] (" its own log text ")" and a
// line break. Nothing for an empty list.

#include "protocol/records/FieldOptions.h"
#include "protocol/records/RecordText.h"

#include <cstdint>
#include <vector>

namespace Vivor {

template <typename TElement>
void appendIndexedLines(CRecordText& text, const std::vector<TElement>& elements, std::uint32_t version)
{
    if (elements.empty())
        return;
    text.raw("\n");
    for (std::size_t i = 0; i < elements.size(); ++i)
        text.number("[", i).raw("] (").raw(elements[i].dump(version)).raw(")\n");
}

namespace fields {

// A list's log text as its nested lines, in place of "label value".
struct SAsIndexedLines : SForm
{
    static constexpr bool kLabelled = false;

    template <typename TElement>
    void append(CRecordText& text, const std::vector<TElement>& elements, std::uint32_t version) const
    {
        appendIndexedLines(text, elements, version);
    }
};

inline constexpr SAsIndexedLines asIndexedLines{};

} // namespace fields

} // namespace Vivor
