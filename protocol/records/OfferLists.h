#pragma once

// The two lists that the insurance and run-it-twice offers carry alike: the
// outs (a one-byte count, then each card code as a signed byte) and the seats'
// chances (a one-byte count, then per seat its index as one byte, its chance
// to win as a double and its number of outs as one byte). A list longer than a
// count byte can carry back is refused before any of it is written.

#include "base/strings/StringUtf8.h"
#include "protocol/records/RecordFieldTransfer.h"
#include "protocol/streams/BinaryStream.h"

#include <cstdint>
#include <vector>

namespace Vivor::offerlists {

void writeOuts(CBinaryOutStream& out, const std::vector<std::int32_t>& outs);
// Resized to the count (new entries 0), then filled in order, sign-extended.
void readOuts(CBinaryInStream& in, std::vector<std::int32_t>& outs);
std::uint64_t outsSize(const std::vector<std::int32_t>& outs) noexcept;

// One seat entry; the chance travels widened to double.
void writeSeatChance(CBinaryOutStream& out, std::uint64_t idx, float win, std::uint64_t outs);
// The double narrowed back to float (out of range: an infinity of its sign).
void readSeatChance(CBinaryInStream& in, std::uint64_t& idx, float& win, std::uint64_t& outs);
constexpr std::uint64_t kSeatChanceSize = 1 + 8 + 1;

// ", outs=" and the card texts joined by ";".
void appendOuts(qal::base::CStringUtf8& text, const std::vector<std::int32_t>& outs);
// "( idx=1, win=0.5, outs=3) ".
void appendSeatChance(qal::base::CStringUtf8& text, std::uint64_t idx, float win, std::uint64_t outs);

template <typename TSeat>
void writeSeats(CBinaryOutStream& out, const std::vector<TSeat>& seats)
{
    wire::u8Count().writeCount(out, wire::listCount(seats.size()), 0);
    for (const TSeat& seat : seats)
        writeSeatChance(out, seat.idx, seat.win, seat.outs);
}

// Resized to the count (new entries default), then filled in order.
template <typename TSeat>
void readSeats(CBinaryInStream& in, std::vector<TSeat>& seats)
{
    unsigned int count = 0;
    wire::u8Count().readCount(in, count, 0, 0);
    seats.resize(count);
    for (TSeat& seat : seats)
        readSeatChance(in, seat.idx, seat.win, seat.outs);
}

template <typename TSeat>
std::uint64_t seatsSize(const std::vector<TSeat>& seats) noexcept
{
    return 1 + kSeatChanceSize * seats.size();
}

// The outs, then ", seats=[", the entries and "]".
template <typename TSeat>
void appendOutsAndSeats(qal::base::CStringUtf8& text, const std::vector<std::int32_t>& outs,
                        const std::vector<TSeat>& seats)
{
    appendOuts(text, outs);
    text.append(", seats=[");
    for (const TSeat& seat : seats)
        appendSeatChance(text, seat.idx, seat.win, seat.outs);
    text.append("]");
}

} // namespace Vivor::offerlists
