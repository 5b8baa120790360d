#include "config/sections/FixedRakeConfig.h"

#include "base/xml/XmlElem.h"
#include "base/xml/XmlWriter.h"
#include "config/sections/SectionValues.h"

#include <algorithm>

namespace Vivor {

using namespace section_values;
using qal::base::CStringUtf8;
using qal::base::xml::CXmlElem;
using qal::base::xml::CXmlWriter;

CFixedRakeConfig::CFixedRakeConfig()
{
    reset();
}

void CFixedRakeConfig::reset()
{
    m_defaultRakePart = 0.01;
    m_defaultCapPart = 1.0;
    m_rakeEntries.clear();
    m_capEntries.clear();
}

void CFixedRakeConfig::configure(const CXmlElem& element)
{
    CFixedRakeConfig read;
    read.m_defaultRakePart = requiredReal(element, "default-rake-part");
    read.m_defaultCapPart = requiredReal(element, "default-cap-part");
    for (CXmlElem child = element.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        const CStringUtf8 name = child.name();
        if (name == "rake-entry") {
            read.m_rakeEntries.push_back({requiredUInt(child, "players-min"), requiredUInt(child, "players-max"),
                                          requiredReal(child, "rake-part")});
        } else if (name == "cap-entry") {
            read.m_capEntries.push_back({requiredInt64(child, "low-bet-min"), requiredInt64(child, "low-bet-max"),
                                         requiredReal(child, "cap-part")});
        }
    }
    *this = read;
}

void CFixedRakeConfig::save(CXmlWriter& writer)
{
    writer.writeAttribute("default-rake-part", realText(m_defaultRakePart));
    writer.writeAttribute("default-cap-part", realText(m_defaultCapPart));
    for (const RakeInfo& entry : m_rakeEntries) {
        writer.writeStartElement("rake-entry");
        writer.writeAttribute("players-min", CStringUtf8::fromUInt32(entry.playersMin));
        writer.writeAttribute("players-max", CStringUtf8::fromUInt32(entry.playersMax));
        writer.writeAttribute("rake-part", realText(entry.rakePart));
        writer.writeEndElement();
    }
    for (const CapInfo& entry : m_capEntries) {
        writer.writeStartElement("cap-entry");
        writer.writeAttribute("low-bet-min", CStringUtf8::fromInt64(entry.lowBetMin));
        writer.writeAttribute("low-bet-max", CStringUtf8::fromInt64(entry.lowBetMax));
        writer.writeAttribute("cap-part", realText(entry.capPart));
        writer.writeEndElement();
    }
}

void CFixedRakeConfig::writeElement(CXmlWriter& writer)
{
    writer.writeStartElement("fixed-rake");
    save(writer);
    writer.writeEndElement();
}

std::vector<double> CFixedRakeConfig::rakePartsFor(std::uint32_t players) const
{
    std::vector<double> parts;
    for (const RakeInfo& entry : m_rakeEntries) {
        if (entry.playersMin <= players && players <= entry.playersMax)
            parts.push_back(entry.rakePart);
    }
    if (parts.empty())
        return {m_defaultRakePart};
    std::sort(parts.begin(), parts.end());
    return parts;
}

std::vector<double> CFixedRakeConfig::capPartsFor(std::int64_t lowBet) const
{
    std::vector<double> parts;
    for (const CapInfo& entry : m_capEntries) {
        if (entry.lowBetMin <= lowBet && lowBet <= entry.lowBetMax)
            parts.push_back(entry.capPart);
    }
    if (parts.empty())
        return {m_defaultCapPart};
    std::sort(parts.begin(), parts.end());
    return parts;
}

} // namespace Vivor
