#pragma once

// The wire forms of the lists in the game states' field lists (see
// protocol/records/FieldTransfer.h): a count in a count serializer's form,
// then each element in an element form. The element form also says how a
// read fills the list.

#include "protocol/records/FieldTransfer.h"
#include "protocol/serialization/CountedList.h"

#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace Vivor::wire::kinds {

// The value type a count serializer carries.
template <typename TCount>
TCount countValueOf(const CValueSerializer<TCount>&);

// A list behind a count in the form kCount() gives (a shared serializer).
// The list has no log form of its own: its field gives one.
template <typename TList, auto kCount, typename TElements>
struct TCountedList
{
    using Value = TList;
    using DefaultForm = fields::SNoDefaultForm;
    using TCount = decltype(countValueOf(kCount()));

    // A count of 32 bits holds the list's size clamped to it (see listCount).
    static TCount countOf(const TList& list) noexcept
    {
        if constexpr (sizeof(TCount) >= sizeof(std::size_t))
            return static_cast<TCount>(list.size());
        else
            return static_cast<TCount>(listCount(list.size()));
    }

    static void write(CBinaryOutStream& out, const TList& list)
    {
        kCount().writeCount(out, countOf(list), 0);
        for (const auto& element : list)
            TElements::write(out, element);
    }
    static void read(CBinaryInStream& in, TList& list)
    {
        TCount count = 0;
        kCount().readCount(in, count, 0, 0);
        TElements::readInto(in, list, static_cast<std::size_t>(count));
    }
    static std::uint64_t size(const TList& list, std::uint32_t version)
    {
        std::uint64_t size = kCount().size(countOf(list));
        for (const auto& element : list)
            size += TElements::size(element, version);
        return size;
    }
};

// New elements of a resized list are the element type's default.
struct SDefaultElement
{
};

// Elements in TKind's form (a kind of FieldKinds.h or TFieldsOf). A read
// resizes the list to the count, new elements default or copies of what the
// function object TFresh gives, and reads every element in place.
template <typename TKind, typename TFresh = SDefaultElement>
struct TResizedElements
{
    template <typename TElement>
    static void write(CBinaryOutStream& out, const TElement& element)
    {
        TKind::write(out, element);
    }
    template <typename TList>
    static void readInto(CBinaryInStream& in, TList& list, std::size_t count)
    {
        using TElement = typename TList::value_type;
        const auto readOne = [&in](TElement& element) { TKind::read(in, element); };
        if constexpr (std::is_same_v<TFresh, SDefaultElement>)
            readCountedInPlace(in, list, count, readOne);
        else
            readCountedInPlace(in, list, count, readOne, TFresh{}());
    }
    template <typename TElement>
    static std::uint64_t size(const TElement& element, std::uint32_t version)
    {
        return TKind::size(element, version);
    }
};

// Elements in TKind's form. A read empties the list, then reads each element
// into a default one and appends it (a set keeps one of equal elements).
template <typename TKind>
struct TAppendedElements
{
    template <typename TElement>
    static void write(CBinaryOutStream& out, const TElement& element)
    {
        TKind::write(out, element);
    }
    template <typename TList>
    static void readInto(CBinaryInStream& in, TList& list, std::size_t count)
    {
        list.clear();
        for (std::size_t i = 0; i < count; ++i) {
            typename TList::value_type element{};
            TKind::read(in, element);
            list.insert(list.end(), element);
        }
    }
    template <typename TElement>
    static std::uint64_t size(const TElement& element, std::uint32_t version)
    {
        return TKind::size(element, version);
    }
};

// A small struct in the form of its own field list TFields (a function
// object over the struct and a transfer).
template <typename TValue, typename TFields>
struct TFieldsOf
{
    using Value = TValue;
    using DefaultForm = fields::SNoDefaultForm;

    static void write(CBinaryOutStream& out, const TValue& value) { writeFields(value, out, TFields{}); }
    static void read(CBinaryInStream& in, TValue& value) { readFields(value, in, TFields{}); }
    static std::uint64_t size(const TValue& value, std::uint32_t version)
    {
        return fieldsSize(value, version, TFields{});
    }
};

} // namespace Vivor::wire::kinds
