#include "config/sections/ClubMoneyTableConfig.h"

#include "base/errors/Exception.h"
#include "base/xml/XmlElem.h"
#include "base/xml/XmlWriter.h"
#include "config/sections/SectionValues.h"
#include "game/text/ValueTextConverters.h"

#include <set>

namespace Vivor {

using namespace section_values;
using qal::base::CStringUtf8;
using qal::base::xml::CXmlElem;
using qal::base::xml::CXmlWriter;

CClubMoneyTableConfig::CClubMoneyTableConfig()
{
    reset();
}

void CClubMoneyTableConfig::addEntry(const EntryInfo& entry)
{
    m_entries.push_back(entry);
    m_moneyTypeByClubMoneyType[entry.clubMoneyType] = entry.moneyType;
    m_clubMoneyTypeByMoneyType[entry.moneyType] = entry.clubMoneyType;
}

void CClubMoneyTableConfig::reset()
{
    m_entries.clear();
    addEntry({'P', 'D', true, 6400, true, 6450});
    addEntry({'A', 'C', true, 8400, true, 8450});
    addEntry({'B', 'X', false, 0, false, 0});
    addEntry({'C', 'A', false, 0, false, 0});
}

void CClubMoneyTableConfig::configure(const CXmlElem& element)
{
    // Read into a copy, so that a failure leaves the section as it was; the
    // copy keeps the mappings, which entries only overwrite.
    CClubMoneyTableConfig read(*this);
    read.m_entries.clear();
    std::set<std::int32_t> moneyTypes;
    std::set<std::int32_t> clubMoneyTypes;
    for (const CXmlElem& child : element.children("club-money-entry")) {
        EntryInfo entry;
        entry.moneyType = requiredEnum(child, "money-type", converter_names::kMoneyType);
        if (!moneyTypes.insert(entry.moneyType).second)
            throw qal::base::ELogicError("money types can not repeated");
        entry.clubMoneyType = requiredEnum(child, "club-money-type", converter_names::kClubMoneyType);
        if (!clubMoneyTypes.insert(entry.clubMoneyType).second)
            throw qal::base::ELogicError("club money types can not repeated");
        entry.clubCreation = requiredBool(child, "club-creation");
        entry.clubCreationAmount = requiredUInt(child, "club-creation-amount");
        entry.unionCreation = requiredBool(child, "union-creation");
        entry.unionCreationAmount = requiredUInt(child, "union-creation-amount");
        read.addEntry(entry);
    }
    *this = read;
}

void CClubMoneyTableConfig::save(CXmlWriter& writer)
{
    for (const EntryInfo& entry : m_entries) {
        writer.writeStartElement("club-money-entry");
        writer.writeAttribute("money-type", enumKey(converter_names::kMoneyType, entry.moneyType));
        writer.writeAttribute("club-money-type", enumKey(converter_names::kClubMoneyType, entry.clubMoneyType));
        writer.writeAttribute("club-creation", boolText(entry.clubCreation));
        writer.writeAttribute("club-creation-amount", CStringUtf8::fromInt64(entry.clubCreationAmount));
        writer.writeAttribute("union-creation", boolText(entry.unionCreation));
        writer.writeAttribute("union-creation-amount", CStringUtf8::fromInt64(entry.unionCreationAmount));
        writer.writeEndElement();
    }
}

std::int32_t CClubMoneyTableConfig::moneyTypeForClubMoneyType(std::int32_t clubMoneyType) const
{
    const auto it = m_moneyTypeByClubMoneyType.find(clubMoneyType);
    return it != m_moneyTypeByClubMoneyType.end() ? it->second : '_';
}

std::int32_t CClubMoneyTableConfig::clubMoneyTypeForMoneyType(std::int32_t moneyType) const
{
    const auto it = m_clubMoneyTypeByMoneyType.find(moneyType);
    return it != m_clubMoneyTypeByMoneyType.end() ? it->second : '_';
}

const CClubMoneyTableConfig::EntryInfo& CClubMoneyTableConfig::entry(std::int32_t moneyType) const
{
    for (const EntryInfo& candidate : m_entries) {
        if (candidate.moneyType == moneyType)
            return candidate;
    }
    return m_emptyEntry;
}

CStringUtf8 CClubMoneyTableConfig::toXml()
{
    CXmlWriter writer = sectionWriter("club-money-table");
    save(writer);
    return closeAndTakeText(writer);
}

} // namespace Vivor
