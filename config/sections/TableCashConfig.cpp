#include "config/sections/TableCashConfig.h"

#include "base/errors/Exception.h"
#include "base/xml/XmlElem.h"
#include "base/xml/XmlWriter.h"
#include "config/sections/CashEntryLog.h"
#include "config/sections/SectionValues.h"
#include "game/text/ValueTextConverters.h"

namespace Vivor {

using namespace section_values;
using qal::base::CStringUtf8;
using qal::base::xml::CXmlElem;
using qal::base::xml::CXmlWriter;

CTableCashConfig::CTableCashConfig()
{
    reset();
}

void CTableCashConfig::reset()
{
    m_defaultMinRate = 10.0;
    m_defaultMaxRate = -1.0;
    m_defaultSuggestRate = 10.0;
    m_entries.clear();
    m_name = "Default";
}

void CTableCashConfig::configure(const CXmlElem& element)
{
    if (element.isNull())
        throw qal::base::xml::EXmlNullNode();
    CTableCashConfig read;
    read.m_name = optionalText(element, "name").value_or("Default");
    read.m_defaultMinRate = requiredReal(element, "default-min-rate");
    read.m_defaultMaxRate = requiredReal(element, "default-max-rate");
    const auto suggest = optionalText(element, "default-suggest-rate");
    read.m_defaultSuggestRate = suggest ? suggest->toFloat() : read.m_defaultMinRate;
    for (const CXmlElem& child : element.children("cash-entry")) {
        CashEntry entry;
        entry.potType = requiredEnum(child, "pot-type", converter_names::kPotType);
        entry.bbFrom = requiredInt64(child, "bb-from");
        entry.bbTo = requiredInt64(child, "bb-to");
        entry.minRate = requiredReal(child, "min-rate");
        entry.maxRate = requiredReal(child, "max-rate");
        const auto entrySuggest = optionalText(child, "suggest-rate");
        entry.suggestRate = entrySuggest ? entrySuggest->toFloat() : entry.minRate;
        read.m_entries.push_back(entry);
    }
    *this = read;
}

void CTableCashConfig::save(CXmlWriter& writer)
{
    writer.writeAttribute("name", m_name);
    writer.writeAttribute("default-min-rate", realText(m_defaultMinRate));
    writer.writeAttribute("default-max-rate", realText(m_defaultMaxRate));
    writer.writeAttribute("default-suggest-rate", realText(m_defaultSuggestRate));
    for (const CashEntry& entry : m_entries) {
        writer.writeStartElement("cash-entry");
        writer.writeAttribute("pot-type", enumKey(converter_names::kPotType, entry.potType));
        writer.writeAttribute("bb-from", CStringUtf8::fromInt64(entry.bbFrom));
        writer.writeAttribute("bb-to", CStringUtf8::fromInt64(entry.bbTo));
        writer.writeAttribute("min-rate", realText(entry.minRate));
        writer.writeAttribute("max-rate", realText(entry.maxRate));
        writer.writeAttribute("suggest-rate", realText(entry.suggestRate));
        writer.writeEndElement();
    }
}

const CTableCashConfig::CashEntry* CTableCashConfig::findEntry(int potType, std::int64_t bigBlind) const
{
    const CashEntry* found = nullptr;
    for (const CashEntry& entry : m_entries) {
        if (entry.potType != potType || bigBlind < entry.bbFrom || bigBlind > entry.bbTo)
            continue;
        if (found == nullptr)
            found = &entry;
        else
            logSecondCashEntry("More than one TableCash entry can be applied to params: ", potType, " BB=", bigBlind);
    }
    return found;
}

std::pair<double, double> CTableCashConfig::findRates(int potType, std::int64_t bigBlind) const
{
    if (m_entries.empty())
        return {m_defaultMinRate, m_defaultMaxRate};
    const CashEntry* entry = findEntry(potType, bigBlind);
    return entry != nullptr ? std::make_pair(entry->minRate, entry->maxRate)
                            : std::make_pair(m_defaultMinRate, m_defaultMaxRate);
}

double CTableCashConfig::findSuggestRate(int potType, std::int64_t bigBlind) const
{
    if (m_entries.empty())
        return m_defaultSuggestRate;
    const CashEntry* entry = findEntry(potType, bigBlind);
    return entry != nullptr ? entry->suggestRate : m_defaultSuggestRate;
}

} // namespace Vivor
