#include "config/sections/AllinOrFoldTableCashConfig.h"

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

CAllinOrFoldTableCashConfig::CAllinOrFoldTableCashConfig() = default;

void CAllinOrFoldTableCashConfig::reset()
{
    m_defaultRate = 10.0;
    m_entries.clear();
}

void CAllinOrFoldTableCashConfig::configure(const CXmlElem& element)
{
    if (element.isNull())
        throw qal::base::xml::EXmlNullNode();
    CAllinOrFoldTableCashConfig read;
    read.m_defaultRate = requiredReal(element, "default-rate");
    for (const CXmlElem& child : element.children("cash-entry")) {
        CashEntry entry;
        entry.potType = requiredEnum(child, "pot-type", converter_names::kPotType);
        entry.bbFrom = requiredInt64(child, "bb-from");
        entry.bbTo = requiredInt64(child, "bb-to");
        entry.rate = requiredReal(child, "rate");
        read.m_entries.push_back(entry);
    }
    *this = read;
}

void CAllinOrFoldTableCashConfig::save(CXmlWriter& writer)
{
    writer.writeAttribute("default-rate", realText(m_defaultRate));
    for (const CashEntry& entry : m_entries) {
        writer.writeStartElement("cash-entry");
        writer.writeAttribute("pot-type", enumKey(converter_names::kPotType, entry.potType));
        writer.writeAttribute("bb-from", CStringUtf8::fromInt64(entry.bbFrom));
        writer.writeAttribute("bb-to", CStringUtf8::fromInt64(entry.bbTo));
        writer.writeAttribute("rate", realText(entry.rate));
        writer.writeEndElement();
    }
}

double CAllinOrFoldTableCashConfig::findRate(int potType, std::int64_t bigBlind) const
{
    const CashEntry* found = nullptr;
    for (const CashEntry& entry : m_entries) {
        if (entry.potType != potType || bigBlind < entry.bbFrom || bigBlind > entry.bbTo)
            continue;
        if (found == nullptr)
            found = &entry;
        else
            logSecondCashEntry("More than one all-in or fold TableCash entry can be applied to params: ", potType,
                               " BB=", bigBlind);
    }
    return found != nullptr ? found->rate : m_defaultRate;
}

} // namespace Vivor
