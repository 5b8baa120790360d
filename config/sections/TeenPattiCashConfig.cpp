#include "config/sections/TeenPattiCashConfig.h"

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

namespace {

void writeEntry(CXmlWriter& writer, const CTeenPattiCashConfig::CashEntry& entry)
{
    writer.writeStartElement("cash-entry");
    writer.writeAttribute("pot-type", enumKey(converter_names::kPotType, entry.rates.potType));
    writer.writeAttribute("boot-from", CStringUtf8::fromInt64(entry.bootFrom));
    writer.writeAttribute("boot-to", CStringUtf8::fromInt64(entry.bootTo));
    writer.writeAttribute("min-rate", realText(entry.rates.minRate));
    writer.writeAttribute("max-rate", realText(entry.rates.maxRate));
    writer.writeAttribute("max-blinds", CStringUtf8::fromUInt32(entry.rates.maxBlinds));
    writer.writeAttribute("max-chaal-rate", CStringUtf8::fromUInt32(entry.rates.maxChaalRate));
    writer.writeAttribute("max-pot-rate", CStringUtf8::fromUInt32(entry.rates.maxPotRate));
    writer.writeEndElement();
}

} // namespace

CTeenPattiCashConfig::CTeenPattiCashConfig()
{
    reset();
}

void CTeenPattiCashConfig::reset()
{
    m_defaults = Rates{10.0, 100.0, 4, 100, 1000, 0};
    m_entries.clear();
    m_name = "Default";
}

void CTeenPattiCashConfig::configure(const CXmlElem& element)
{
    if (element.isNull())
        throw qal::base::xml::EXmlNullNode();
    CTeenPattiCashConfig read;
    read.m_name = optionalText(element, "name").value_or("Default");
    read.m_defaults.minRate = requiredReal(element, "default-min-rate");
    read.m_defaults.maxRate = requiredReal(element, "default-max-rate");
    read.m_defaults.maxBlinds = requiredUInt(element, "default-max-blinds");
    read.m_defaults.maxChaalRate = requiredUInt(element, "default-max-chaal-rate");
    read.m_defaults.maxPotRate = requiredUInt(element, "default-max-pot-rate");
    for (const CXmlElem& child : element.children("cash-entry")) {
        CashEntry entry;
        const CStringUtf8 potTypeText = requiredText(child, "pot-type");
        entry.rates.potType = enumValue(converter_names::kPotType, potTypeText);
        if (entry.rates.potType != 'P' && entry.rates.potType != 'U')
            throw qal::base::ELogicError(concatenate("TeenPattiCashConfig. Unsupported pot type ", potTypeText));
        entry.bootFrom = requiredInt64(child, "boot-from");
        entry.bootTo = requiredInt64(child, "boot-to");
        entry.rates.minRate = requiredReal(child, "min-rate");
        entry.rates.maxRate = requiredReal(child, "max-rate");
        entry.rates.maxBlinds = requiredUInt(child, "max-blinds");
        entry.rates.maxChaalRate = requiredUInt(child, "max-chaal-rate");
        entry.rates.maxPotRate = requiredUInt(child, "max-pot-rate");
        read.m_entries.push_back(entry);
    }
    *this = read;
}

void CTeenPattiCashConfig::save(CXmlWriter& writer)
{
    writer.writeAttribute("name", m_name);
    writer.writeAttribute("default-min-rate", realText(m_defaults.minRate));
    writer.writeAttribute("default-max-rate", realText(m_defaults.maxRate));
    writer.writeAttribute("default-max-blinds", CStringUtf8::fromUInt32(m_defaults.maxBlinds));
    writer.writeAttribute("default-max-chaal-rate", CStringUtf8::fromUInt32(m_defaults.maxChaalRate));
    writer.writeAttribute("default-max-pot-rate", CStringUtf8::fromUInt32(m_defaults.maxPotRate));
    if (m_entries.empty()) {
        CashEntry example;
        example.rates = Rates{0.0, -1.0, 0, 0, 0, 'P'};
        example.bootFrom = 0;
        example.bootTo = 500;
        CXmlWriter exampleWriter;
        writeEntry(exampleWriter, example);
        writer.writeComment(exampleWriter.text());
        return;
    }
    for (const CashEntry& entry : m_entries)
        writeEntry(writer, entry);
}

CTeenPattiCashConfig::Rates CTeenPattiCashConfig::findRates(int potType, std::int64_t boot) const
{
    for (const CashEntry& entry : m_entries) {
        if (entry.rates.potType == potType && entry.bootFrom <= boot && boot <= entry.bootTo)
            return entry.rates;
    }
    return m_defaults;
}

} // namespace Vivor
