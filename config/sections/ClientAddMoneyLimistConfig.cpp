#include "config/sections/ClientAddMoneyLimistConfig.h"

#include "base/errors/Exception.h"
#include "base/logging/Logger.h"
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

qal::base::logging::CLogger s_logger("Vivor.CClientAddMoneyLimistConfig");

} // namespace

CClientAddMoneyLimistConfig::CClientAddMoneyLimistConfig()
{
    reset();
}

void CClientAddMoneyLimistConfig::reset()
{
    m_items.assign(1, LimitInfo{'P', 50000, 200000, 200000, false});
}

void CClientAddMoneyLimistConfig::configure(const CXmlElem& element)
{
    std::vector<LimitInfo> read;
    for (const CXmlElem& child : element.children("item")) {
        const CStringUtf8 moneyTypeKey = requiredText(child, "money-type");
        LimitInfo item;
        item.moneyType = enumValue(converter_names::kMoneyType, moneyTypeKey);
        if (item.moneyType == 0) {
            QAL_LOG_WARN(s_logger, concatenate("Unknown money type ", moneyTypeKey));
            continue;
        }
        item.amountFrom = requiredInt64(child, "amount-from");
        item.amountLimit = requiredInt64(child, "amount-limit");
        item.amountStep = requiredInt64(child, "amount-step");
        item.useTimeLimitation = requiredBool(child, "use-time-limitation");
        read.push_back(item);
    }
    m_items = std::move(read);
}

void CClientAddMoneyLimistConfig::save(CXmlWriter& writer)
{
    for (const LimitInfo& item : m_items) {
        writer.writeStartElement("item");
        writer.writeAttribute("money-type", enumKey(converter_names::kMoneyType, item.moneyType));
        writer.writeAttribute("amount-from", CStringUtf8::fromInt64(item.amountFrom));
        writer.writeAttribute("amount-limit", CStringUtf8::fromInt64(item.amountLimit));
        writer.writeAttribute("amount-step", CStringUtf8::fromInt64(item.amountStep));
        writer.writeAttribute("use-time-limitation", boolText(item.useTimeLimitation));
        writer.writeEndElement();
    }
}

bool CClientAddMoneyLimistConfig::hasItem(std::int32_t moneyType) const
{
    for (const LimitInfo& item : m_items) {
        if (item.moneyType == moneyType)
            return true;
    }
    return false;
}

const CClientAddMoneyLimistConfig::LimitInfo& CClientAddMoneyLimistConfig::item(std::int32_t moneyType) const
{
    for (const LimitInfo& item : m_items) {
        if (item.moneyType == moneyType)
            return item;
    }
    throw qal::base::ELogicError("deposit item not found");
}

void CClientAddMoneyLimistConfig::forEachItem(const std::function<void(const LimitInfo&)>& function) const
{
    for (const LimitInfo& item : m_items)
        function(item);
}

CStringUtf8 CClientAddMoneyLimistConfig::toXml()
{
    CXmlWriter writer = sectionWriter("client-add-money-limits");
    save(writer);
    return closeAndTakeText(writer);
}

} // namespace Vivor
