#include "protocol/records/ChineseHandResults.h"

#include "protocol/records/FieldDumper.h"
#include "protocol/records/RecordText.h"
#include "protocol/serialization/CountedList.h"

#include <algorithm>

namespace Vivor {

using qal::base::CStringUtf8;

namespace {

using namespace fields;

using TPlayerPoints = CChineseHandResults::TPlayerPoints;

// The pairs: a one-byte count, then each player id as u32 and the points as
// i16. A read resizes the list to the count (new pairs 0, 0) and stops at the
// first pair the input cuts short.
struct SPlayerPointsList
{
    using Value = std::vector<TPlayerPoints>;
    using DefaultForm = SNoDefaultForm;

    static void write(CBinaryOutStream& out, const std::vector<TPlayerPoints>& pairs)
    {
        wire::u8Count().writeCount(out, wire::listCount(pairs.size()), 0);
        for (const TPlayerPoints& pair : pairs) {
            wire::u32().write(out, pair.first);
            wire::i32AsI16().write(out, pair.second);
        }
    }
    static void read(CBinaryInStream& in, std::vector<TPlayerPoints>& pairs)
    {
        unsigned int count = 0;
        wire::u8Count().readCount(in, count, 0, 0);
        readCountedInPlace(
            in, pairs, count,
            [&in](TPlayerPoints& pair) {
                wire::u32().read(in, pair.first);
                wire::i32AsI16().read(in, pair.second);
            },
            TPlayerPoints(0, 0));
    }
    static std::uint64_t size(const std::vector<TPlayerPoints>& pairs, std::uint32_t) { return 1 + 6 * pairs.size(); }
};

// One line per pair: "    0. 7: -3".
void appendPairLines(CRecordText& text, const std::vector<TPlayerPoints>& pairs)
{
    for (std::size_t i = 0; i < pairs.size(); ++i)
        text.number("    ", i).number(". ", pairs[i].first).number(": ", pairs[i].second).raw("\n");
}

constexpr auto kFields = [](auto& r, auto& t) {
    t.i32AsU8("handNumber", r.handNumber);
    t.dumpText(" )\n");
    t.field("playerPoints", r.playerPoints, SPlayerPointsList{}, dumpedRaw(appendPairLines));
};

constexpr wire::SDumpStyle kDump = wire::dumpStyle("CChineseHandResults( ").closedBy("");

} // namespace

void CChineseHandResults::write(CBinaryOutStream& out) const
{
    wire::writeFields(*this, out, kFields);
}

void CChineseHandResults::read(CBinaryInStream& in)
{
    wire::readFields(*this, in, kFields);
}

std::uint64_t CChineseHandResults::serializedSize(std::uint32_t version) const
{
    return wire::fieldsSize(*this, version, kFields);
}

CStringUtf8 CChineseHandResults::dump(std::uint32_t version) const
{
    return wire::dumpFields(*this, version, kDump, kFields);
}

bool CChineseHandResults::operator==(const CChineseHandResults& o) const
{
    return handNumber == o.handNumber && playerPoints == o.playerPoints;
}

CChineseHandResults::TPlayerPoints* CChineseHandResults::findPlayer(std::uint32_t playerId) noexcept
{
    auto found = std::find_if(playerPoints.begin(), playerPoints.end(),
                              [playerId](const TPlayerPoints& pair) { return pair.first == playerId; });
    return found == playerPoints.end() ? nullptr : &*found;
}

std::int32_t CChineseHandResults::pointsOf(std::uint32_t playerId) const noexcept
{
    for (const TPlayerPoints& pair : playerPoints) {
        if (pair.first == playerId)
            return pair.second;
    }
    return 0;
}

void CChineseHandResults::setPoints(std::uint32_t playerId, std::int32_t points)
{
    if (TPlayerPoints* pair = findPlayer(playerId))
        pair->second = points;
    else
        playerPoints.emplace_back(playerId, points);
}

void CChineseHandResults::addResults(const CChineseHandResults& other)
{
    // A copy first: adding a record to itself must not grow the list it walks.
    const std::vector<TPlayerPoints> added = other.playerPoints;
    for (const TPlayerPoints& pair : added) {
        if (TPlayerPoints* own = findPlayer(pair.first))
            own->second += pair.second;
        else
            playerPoints.push_back(pair);
    }
}

} // namespace Vivor
