#include "config/sections/InsuranceOdds.h"

#include "base/errors/Exception.h"
#include "base/xml/XmlElem.h"
#include "base/xml/XmlWriter.h"
#include "config/sections/SectionValues.h"
#include "game/text/ValueTextConverters.h"

namespace Vivor {

using namespace section_values;
using qal::base::CStringUtf8;
using qal::base::xml::CXmlElem;
using qal::base::xml::CXmlWriter;

CInsuranceOdds::CInsuranceOdds() = default;

void CInsuranceOdds::reset()
{
    m_odds.clear();
}

void CInsuranceOdds::configure(const CXmlElem& element)
{
    TOdds read;
    for (const CXmlElem& child : element.children("odds")) {
        const CStringUtf8 gameTypeKey = requiredText(child, "game-type");
        OddsKey key;
        key.gameType = enumValue(converter_names::kGameType, gameTypeKey);
        if (key.gameType == 0)
            throw qal::base::ELogicError(concat(concatenate("Unknown game type '", gameTypeKey), "' in odds"));
        const auto allinOrFold = optionalText(child, "allin-or-fold");
        key.allinOrFold = allinOrFold && *allinOrFold == "true";
        TOddsTable table;
        for (const CXmlElem& item : child.children("item")) {
            const std::uint32_t outs = requiredUInt(item, "outs");
            table[outs] = static_cast<float>(requiredReal(item, "odds"));
        }
        read[key] = std::move(table);
    }
    m_odds = std::move(read);
}

void CInsuranceOdds::save(CXmlWriter& writer)
{
    for (const auto& entry : m_odds) {
        writer.writeStartElement("odds");
        writer.writeAttribute("game-type", enumKey(converter_names::kGameType, entry.first.gameType));
        if (entry.first.allinOrFold)
            writer.writeAttribute("allin-or-fold", "true");
        for (const auto& item : entry.second) {
            writer.writeStartElement("item");
            writer.writeAttribute("outs", CStringUtf8::fromUInt32(item.first));
            writer.writeAttribute("odds", CStringUtf8::fromDouble(item.second, -1));
            writer.writeEndElement();
        }
        writer.writeEndElement();
    }
}

void CInsuranceOdds::writeElement(CXmlWriter& writer)
{
    writer.writeStartElement("insurance-odds");
    save(writer);
    writer.writeEndElement();
}

bool CInsuranceOdds::hasOdds(std::int32_t gameType, bool allinOrFold) const
{
    return m_odds.count(OddsKey{gameType, allinOrFold}) != 0;
}

double CInsuranceOdds::odds(std::int32_t gameType, std::uint32_t outs, bool allinOrFold) const
{
    const auto table = m_odds.find(OddsKey{gameType, allinOrFold});
    if (table == m_odds.end() || outs == 0)
        return -1.0;
    // The greatest number of outs from 1 up to the given one.
    auto it = table->second.upper_bound(outs);
    if (it == table->second.begin())
        return -1.0;
    --it;
    return it->first >= 1 ? it->second : -1.0;
}

void CInsuranceOdds::setOdds(std::int32_t gameType, bool allinOrFold, const TOddsTable& table)
{
    m_odds[OddsKey{gameType, allinOrFold}] = table;
}

} // namespace Vivor
