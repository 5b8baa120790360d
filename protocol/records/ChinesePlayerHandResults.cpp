#include "protocol/records/ChinesePlayerHandResults.h"

#include "protocol/records/FieldDumper.h"
#include "protocol/records/RecordText.h"

namespace Vivor {

using qal::base::CStringUtf8;

namespace {

using namespace fields;

// One line per hand: "    0. " and the hand's own text.
void appendHandLines(CRecordText& text, const std::vector<CChinesePlayerHandResult>& hands, std::uint32_t version)
{
    for (std::size_t i = 0; i < hands.size(); ++i)
        text.number("    ", i).raw(". ").raw(hands[i].dump(version)).raw("\n");
}

constexpr auto kFields = [](auto& r, auto& t) {
    t.u32("playerId", r.playerId);
    t.i32AsI16("extraPoints", r.extraPoints);
    t.dumpText(" )\n");
    t.listResized("handResults", r.handResults, wire::u8Count(), dumpedRaw(appendHandLines));
};

constexpr wire::SDumpStyle kDump = wire::dumpStyle("CChinesePlayerHandResults( ").closedBy("");

} // namespace

CChinesePlayerHandResults::CChinesePlayerHandResults(std::uint32_t playerId)
    : playerId(playerId),
      handResults{CChinesePlayerHandResult(CChinesePlayerHandResult::kFront),
                  CChinesePlayerHandResult(CChinesePlayerHandResult::kMiddle),
                  CChinesePlayerHandResult(CChinesePlayerHandResult::kBack)}
{
}

void CChinesePlayerHandResults::write(CBinaryOutStream& out) const
{
    wire::writeFields(*this, out, kFields);
}

void CChinesePlayerHandResults::read(CBinaryInStream& in)
{
    wire::readFields(*this, in, kFields);
}

std::uint64_t CChinesePlayerHandResults::serializedSize(std::uint32_t version) const
{
    return wire::fieldsSize(*this, version, kFields);
}

CStringUtf8 CChinesePlayerHandResults::dump(std::uint32_t version) const
{
    return wire::dumpFields(*this, version, kDump, kFields);
}

bool CChinesePlayerHandResults::operator==(const CChinesePlayerHandResults& o) const
{
    return playerId == o.playerId && extraPoints == o.extraPoints && handResults == o.handResults;
}

} // namespace Vivor
