#include "config/sections/ClubTableAutoResumeConfig.h"

#include "base/errors/Exception.h"
#include "base/xml/XmlElem.h"
#include "base/xml/XmlWriter.h"
#include "config/sections/SectionValues.h"

namespace Vivor {

using namespace section_values;
using qal::base::CStringUtf8;
using qal::base::xml::CXmlElem;
using qal::base::xml::CXmlWriter;

CClubTableAutoResumeConfig::CClubTableAutoResumeConfig()
{
    reset();
}

void CClubTableAutoResumeConfig::reset()
{
    m_resumeValues[{2, 2}] = {2};
    m_resumeValues[{3, 3}] = {2, 3};
    m_resumeValues[{4, 6}] = {2, 3, 4, 5};
    m_resumeValues[{7, 10}] = {2, 3, 4, 5, 6};
}

void CClubTableAutoResumeConfig::configure(const CXmlElem& element)
{
    TResumeValues read;
    for (const CXmlElem& players : element.children("players")) {
        const RangeKey key{requiredUInt(players, "from"), requiredUInt(players, "to")};
        if (key.from < 2)
            throw qal::base::ELogicError("From value must be greater or equal than 2");
        if (key.to < key.from)
            throw qal::base::ELogicError("From value must be less or equal than to value");
        std::vector<std::uint64_t> values;
        for (const CXmlElem& resume : players.children("resume"))
            values.push_back(requiredUInt(resume, "value"));
        read[key] = std::move(values);
    }
    m_resumeValues = std::move(read);
}

void CClubTableAutoResumeConfig::save(CXmlWriter& writer)
{
    for (const auto& range : m_resumeValues) {
        writer.writeStartElement("players");
        writer.writeAttribute("from", CStringUtf8::fromUInt32(static_cast<std::uint32_t>(range.first.from)));
        writer.writeAttribute("to", CStringUtf8::fromUInt32(static_cast<std::uint32_t>(range.first.to)));
        for (std::uint64_t value : range.second) {
            writer.writeStartElement("resume");
            writer.writeAttribute("value", CStringUtf8::fromUInt32(static_cast<std::uint32_t>(value)));
            writer.writeEndElement();
        }
        writer.writeEndElement();
    }
}

void CClubTableAutoResumeConfig::writeElement(CXmlWriter& writer)
{
    writer.writeStartElement("club-table-auto-resume-num-players");
    save(writer);
    writer.writeEndElement();
}

} // namespace Vivor
