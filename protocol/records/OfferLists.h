#pragma once

// The two lists that the insurance and run-it-twice offers carry alike, as
// field kinds of their field lists: the outs (a one-byte count, then each card
// code as a signed byte) and the seats' chances (a one-byte count, then per
// seat its index as one byte, its chance to win as a double and its number of
// outs as one byte). A list longer than a count byte can carry back is refused
// before any of it is written.

#include "base/strings/StringUtf8.h"
#include "protocol/records/FieldKinds.h"
#include "protocol/records/FieldOptions.h"
#include "protocol/records/RecordText.h"
#include "protocol/serialization/CountedList.h"
#include "protocol/streams/BinaryStream.h"

#include <cstdint>
#include <vector>

namespace Vivor::offerlists {

// One seat entry; the chance travels widened to double.
void writeSeatChance(CBinaryOutStream& out, std::uint64_t idx, float win, std::uint64_t outs);
// The double narrowed back to float (out of range: an infinity of its sign).
void readSeatChance(CBinaryInStream& in, std::uint64_t& idx, float& win, std::uint64_t& outs);

constexpr std::uint64_t kSeatChanceSize = 1 + 8 + 1;

// "( idx=1, win=0.5, outs=3) ".
void appendSeatChance(CRecordText& text, std::uint64_t idx, float win, std::uint64_t outs);

// The card texts joined by ";".
struct SAsCards : fields::SForm
{
    void append(CRecordText& text, const std::vector<std::int32_t>& outs, std::uint32_t) const;
};

// "[", the entries, "]".
struct SAsSeats : fields::SForm
{
    template <typename TSeat>
    void append(CRecordText& text, const std::vector<TSeat>& seats, std::uint32_t) const
    {
        text.raw("[");
        for (const TSeat& seat : seats)
            appendSeatChance(text, seat.idx, seat.win, seat.outs);
        text.raw("]");
    }
};

// The outs. A read resizes the list to the count (new entries 0) and fills it
// in order, sign-extended.
struct SOuts
{
    using Value = std::vector<std::int32_t>;
    using DefaultForm = SAsCards;

    static void write(CBinaryOutStream& out, const std::vector<std::int32_t>& outs);
    static void read(CBinaryInStream& in, std::vector<std::int32_t>& outs);
    static std::uint64_t size(const std::vector<std::int32_t>& outs, std::uint32_t) { return 1 + outs.size(); }
};

// The seats. A read resizes the list to the count (new entries default) and
// fills it in order.
template <typename TSeat>
struct TSeats
{
    using Value = std::vector<TSeat>;
    using DefaultForm = SAsSeats;

    static void write(CBinaryOutStream& out, const std::vector<TSeat>& seats)
    {
        wire::u8Count().writeCount(out, wire::listCount(seats.size()), 0);
        for (const TSeat& seat : seats)
            writeSeatChance(out, seat.idx, seat.win, seat.outs);
    }
    static void read(CBinaryInStream& in, std::vector<TSeat>& seats)
    {
        unsigned int count = 0;
        wire::u8Count().readCount(in, count, 0, 0);
        readCountedInPlace(in, seats, count,
                           [&in](TSeat& seat) { readSeatChance(in, seat.idx, seat.win, seat.outs); });
    }
    static std::uint64_t size(const std::vector<TSeat>& seats, std::uint32_t)
    {
        return 1 + kSeatChanceSize * seats.size();
    }
};

} // namespace Vivor::offerlists
