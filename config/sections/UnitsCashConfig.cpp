#include "config/sections/UnitsCashConfig.h"

#include "base/errors/Exception.h"
#include "base/xml/XmlElem.h"
#include "base/xml/XmlWriter.h"
#include "config/sections/CashEntryLog.h"
#include "config/sections/SectionValues.h"

namespace Vivor {

using namespace section_values;
using qal::base::CStringUtf8;
using qal::base::xml::CXmlElem;
using qal::base::xml::CXmlWriter;

CUnitsCashConfig::CUnitsCashConfig(double builtInMinUnits, const char* secondEntryMessage)
    : m_builtInMinUnits(builtInMinUnits), m_secondEntryMessage(secondEntryMessage)
{
    reset();
}

void CUnitsCashConfig::reset()
{
    m_defaultMinUnits = m_builtInMinUnits;
    m_defaultMaxUnits = -1.0;
    m_entries.clear();
    m_name = "Default";
}

void CUnitsCashConfig::configure(const CXmlElem& element)
{
    if (element.isNull())
        throw qal::base::xml::EXmlNullNode();
    CUnitsCashConfig read(*this);
    read.reset();
    read.m_name = optionalText(element, "name").value_or("Default");
    read.m_defaultMinUnits = requiredReal(element, "default-min-units");
    read.m_defaultMaxUnits = requiredReal(element, "default-max-units");
    for (const CXmlElem& child : element.children("cash-entry")) {
        CashEntry entry;
        entry.unitCostFrom = requiredInt64(child, "unit-cost-from");
        entry.unitCostTo = requiredInt64(child, "unit-cost-to");
        entry.minUnits = requiredReal(child, "min-units");
        entry.maxUnits = requiredReal(child, "max-units");
        read.m_entries.push_back(entry);
    }
    *this = read;
}

void CUnitsCashConfig::save(CXmlWriter& writer)
{
    writer.writeAttribute("name", m_name);
    writer.writeAttribute("default-min-units", realText(m_defaultMinUnits));
    writer.writeAttribute("default-max-units", realText(m_defaultMaxUnits));
    for (const CashEntry& entry : m_entries) {
        writer.writeStartElement("cash-entry");
        writer.writeAttribute("unit-cost-from", CStringUtf8::fromInt64(entry.unitCostFrom));
        writer.writeAttribute("unit-cost-to", CStringUtf8::fromInt64(entry.unitCostTo));
        writer.writeAttribute("min-units", realText(entry.minUnits));
        writer.writeAttribute("max-units", realText(entry.maxUnits));
        writer.writeEndElement();
    }
}

std::pair<double, double> CUnitsCashConfig::findUnits(std::int64_t unitCost) const
{
    const CashEntry* found = nullptr;
    for (const CashEntry& entry : m_entries) {
        if (unitCost < entry.unitCostFrom || unitCost > entry.unitCostTo)
            continue;
        if (found == nullptr)
            found = &entry;
        else
            logSecondCashEntry(m_secondEntryMessage, std::nullopt, " UnitCost=", unitCost);
    }
    if (found == nullptr)
        return {m_defaultMinUnits, m_defaultMaxUnits};
    return {found->minUnits, found->maxUnits};
}

CChineseTableCashConfig::CChineseTableCashConfig()
    : CUnitsCashConfig(100.0, "More than one chinese TableCash entry can be applied to params: ")
{
}

CRummyTableCashConfig::CRummyTableCashConfig()
    : CUnitsCashConfig(80.0, "More than one rummy TableCash entry can be applied to params: ")
{
}

} // namespace Vivor
