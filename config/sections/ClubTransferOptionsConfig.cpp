#include "config/sections/ClubTransferOptionsConfig.h"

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

CClubTransferOptionsConfig::CClubTransferOptionsConfig() = default;

void CClubTransferOptionsConfig::reset()
{
    m_options.clear();
}

void CClubTransferOptionsConfig::configure(const CXmlElem& element)
{
    std::vector<OptionInfo> read;
    std::set<char> transfers;
    std::set<char> claimBacks;
    for (const CXmlElem& child : element.children("option-entry")) {
        OptionInfo option;
        option.optionType = static_cast<char>(requiredEnum(child, "option-type", converter_names::kClubTransferOption));
        option.direction = static_cast<char>(requiredEnum(child, "direction", converter_names::kClubTransferDirection));
        if (option.direction == 'A' && !transfers.insert(option.optionType).second)
            throw qal::base::ELogicError("club transfer options can not repeated");
        if (option.direction == 'C' && !claimBacks.insert(option.optionType).second)
            throw qal::base::ELogicError("club claim back options can not repeated");
        read.push_back(option);
    }
    m_options = std::move(read);
}

void CClubTransferOptionsConfig::save(CXmlWriter& writer)
{
    for (const OptionInfo& option : m_options) {
        writer.writeStartElement("option-entry");
        writer.writeAttribute("option-type", enumKey(converter_names::kClubTransferOption, option.optionType));
        writer.writeAttribute("direction", enumKey(converter_names::kClubTransferDirection, option.direction));
        writer.writeEndElement();
    }
}

CStringUtf8 CClubTransferOptionsConfig::toXml()
{
    CXmlWriter writer = sectionWriter("club-transfer-options");
    save(writer);
    return closeAndTakeText(writer);
}

} // namespace Vivor
