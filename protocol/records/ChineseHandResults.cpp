#include "protocol/records/ChineseHandResults.h"

#include "protocol/records/RecordFieldTransfer.h"
#include "protocol/records/RecordText.h"

#include <algorithm>

namespace Vivor {

using qal::base::CStringUtf8;

void CChineseHandResults::write(CBinaryOutStream& out) const
{
    wire::u8().write(out, static_cast<unsigned char>(handNumber));
    wire::u8Count().writeCount(out, wire::listCount(playerPoints.size()), 0);
    for (const TPlayerPoints& pair : playerPoints) {
        wire::u32().write(out, pair.first);
        wire::i32AsI16().write(out, pair.second);
    }
}

void CChineseHandResults::read(CBinaryInStream& in)
{
    unsigned char number = static_cast<unsigned char>(handNumber);
    wire::u8().read(in, number);
    handNumber = number;
    unsigned int count = 0;
    wire::u8Count().readCount(in, count, 0, 0);
    playerPoints.resize(count, TPlayerPoints(0, 0));
    for (TPlayerPoints& pair : playerPoints) {
        wire::u32().read(in, pair.first);
        wire::i32AsI16().read(in, pair.second);
        if (in.failed())
            break;
    }
}

std::uint64_t CChineseHandResults::serializedSize(std::uint32_t /*version*/) const
{
    return 1 + 1 + 6 * playerPoints.size();
}

CStringUtf8 CChineseHandResults::dump(std::uint32_t /*version*/) const
{
    CRecordText text("CChineseHandResults( ");
    text.number("handNumber=", handNumber).raw(" )\n");
    for (std::size_t i = 0; i < playerPoints.size(); ++i)
        text.number("    ", i).number(". ", playerPoints[i].first).number(": ", playerPoints[i].second).raw("\n");
    return text.take();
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
