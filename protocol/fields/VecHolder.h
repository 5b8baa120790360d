#pragma once

// The holder of a list field: the elements and one mark per element telling
// that the element was filled. On the wire: a 16-bit element count, then the
// elements in the form of the element serializer Ser. A list holds at most
// 10,000 elements.

#include "base/strings/StringUtf8.h"
#include "protocol/fields/Holder.h"
#include "protocol/fields/SerializerCalls.h"
#include "protocol/serialization/CountedList.h"
#include "protocol/serialization/ElementCount.h"
#include "protocol/serialization/SharedSerializers.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <type_traits>
#include <vector>

namespace Vivor {

namespace fields {
// EVectorMaxSizeExceed for a received count above the limit.
[[noreturn]] void throwReceivedListTooLong();
// "      [i] => " between the elements of a list's log text.
void appendListElementLabel(qal::base::CStringUtf8& text, std::size_t index);
qal::base::CStringUtf8 listDumpHeader(std::size_t count);
} // namespace fields

template <typename T, typename Ser>
class CVecHolder : public CHolder
{
public:
    CVecHolder(std::uint32_t version, bool beforeVersion) : CHolder(version, beforeVersion) {}

    const std::vector<T>& values() const noexcept { return m_value; }
    // Whether the element at each position was filled by addValue or a read.
    const std::vector<bool>& itemMarks() const noexcept { return m_itemSet; }

    // Appends one element for sending; a full list throws
    // qal::base::EVectorMaxSizeExceed and stays as it was.
    void addValue(const T& value)
    {
        if (m_value.size() >= kMaxElementCount)
            throwCountTooLongOnWrite(countText(static_cast<unsigned long long>(m_value.size())), kMaxElementCount);
        m_value.push_back(value);
        m_itemSet.push_back(true);
    }

    // The count is not checked here: addValue and read keep the list within the limit.
    void write(CBinaryOutStream& out) const override
    {
        if (!isPresentFor(out.version()))
            return;
        const auto count = static_cast<unsigned short>(m_value.size());
        sharedSerializer<CSerializer<unsigned short>>.write(out, count);
        for (const T& element : m_value)
            sharedSerializer<Ser>.write(out, element);
    }

    // Replaces the list with the received one. A count above the limit throws
    // before anything changes; an element that throws leaves the elements read
    // so far in place and marked.
    void read(CBinaryInStream& in) override
    {
        if (!isPresentFor(in.version()))
            return;
        unsigned short count = 0;
        sharedSerializer<CSerializer<unsigned short>>.read(in, count);
        if (count > kMaxElementCount)
            fields::throwReceivedListTooLong();
        // Marks for the elements made up front are in place before any read,
        // so an element that throws leaves the list and its marks in step.
        m_value.clear();
        m_itemSet.assign(elementsToMake(count, in), false);
        std::size_t index = 0;
        readCountedInPlace(in, m_value, count, [this, &in, &index](T& element) {
            sharedSerializer<Ser>.read(in, element);
            if (in.failed())
                return;
            if (index < m_itemSet.size())
                m_itemSet[index] = true;
            else
                m_itemSet.push_back(true);
            ++index;
        });
    }

    std::uint64_t serializedSize(std::uint32_t version) const override
    {
        if (!isPresentFor(version))
            return 0;
        std::uint64_t size = 2;
        for (const T& element : m_value)
            size += fields::valueSize<Ser>(element, version);
        return size;
    }

    // "array[ n ]", then one line per element: "      [i] => " and its text.
    qal::base::CStringUtf8 dump(std::uint32_t version) const override
    {
        qal::base::CStringUtf8 text = fields::listDumpHeader(m_value.size());
        for (std::size_t i = 0; i < m_value.size(); ++i) {
            fields::appendListElementLabel(text, i);
            text += fields::valueDump<Ser>(m_value[i], version);
        }
        return text;
    }

    // An empty list counts as set; otherwise every element must be marked.
    bool isSet() const override
    {
        return std::all_of(m_itemSet.begin(), m_itemSet.end(), [](bool marked) { return marked; });
    }

    bool isDefault() const override { return m_value.empty(); }

    std::unique_ptr<CHolder> clone() const override
    {
        if constexpr (std::is_copy_constructible_v<T>) {
            return std::unique_ptr<CHolder>(new CVecHolder(*this));
        } else {
            // Elements that cannot be copied as values are copied through their
            // wire form at the full version.
            std::unique_ptr<CVecHolder> copy(new CVecHolder(version(), isBeforeVersion()));
            copy->m_value.resize(m_value.size());
            for (std::size_t i = 0; i < m_value.size(); ++i)
                copyThroughWireForm(m_value[i], copy->m_value[i]);
            copy->m_itemSet = m_itemSet;
            return copy;
        }
    }

protected:
    CVecHolder(const CVecHolder&) = default;

private:
    std::vector<T> m_value;
    std::vector<bool> m_itemSet;
};

} // namespace Vivor
