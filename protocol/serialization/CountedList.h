#pragma once

// Reading a list whose element count came from the peer. The count is the
// peer's word alone: no more elements are made up front than the bytes left
// could hold (every element takes at least one byte), and reading stops at
// the first element the input cannot complete.

#include "protocol/streams/BinaryStream.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace Vivor {

// How many of count elements may be made before any of them is read.
inline std::size_t elementsToMake(std::uint64_t count, const CBinaryInStream& in)
{
    return static_cast<std::size_t>(std::min<std::uint64_t>(count, in.bytesLeft()));
}

namespace detail {
// resizeTo(n) sizes the list up front; makeNew() gives an element past those,
// which joins the list only once read whole.
template <typename TList, typename TReadOne, typename TResize, typename TMakeNew>
std::size_t readCountedInPlace(CBinaryInStream& in, TList& items, std::size_t count, TReadOne& readOne,
                               const TResize& resizeTo, const TMakeNew& makeNew)
{
    const std::size_t room = elementsToMake(count, in);
    resizeTo(room);
    std::size_t done = 0;
    for (; done < count && !in.failed(); ++done) {
        if (done < room) {
            readOne(items[done]);
            if (in.failed())
                break;
            continue;
        }
        typename TList::value_type element = makeNew();
        readOne(element);
        if (in.failed())
            break;
        items.push_back(std::move(element));
    }
    return done;
}
} // namespace detail

// Resizes items (a vector or deque) to count and reads every element in place
// with readOne(element): elements already there are kept and read over, new
// ones start default, surplus ones are destroyed from the end. Returns how
// many elements were read whole; after a failed read the list may be shorter
// than count.
template <typename TList, typename TReadOne>
std::size_t readCountedInPlace(CBinaryInStream& in, TList& items, std::size_t count, TReadOne&& readOne)
{
    return detail::readCountedInPlace(
        in, items, count, readOne, [&items](std::size_t size) { items.resize(size); },
        [] { return typename TList::value_type(); });
}

// As above, new elements starting as copies of fresh.
template <typename TList, typename TReadOne>
std::size_t readCountedInPlace(CBinaryInStream& in, TList& items, std::size_t count, TReadOne&& readOne,
                               const typename TList::value_type& fresh)
{
    return detail::readCountedInPlace(
        in, items, count, readOne, [&items, &fresh](std::size_t size) { items.resize(size, fresh); },
        [&fresh] { return fresh; });
}

} // namespace Vivor
