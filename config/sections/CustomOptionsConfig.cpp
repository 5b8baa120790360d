#include "config/sections/CustomOptionsConfig.h"

#include "base/errors/Exception.h"
#include "base/logging/Logger.h"
#include "base/xml/XmlAttr.h"
#include "base/xml/XmlElem.h"
#include "base/xml/XmlWriter.h"

namespace Vivor {

using qal::base::CStringUtf8;
using qal::base::xml::CXmlAttr;
using qal::base::xml::CXmlElem;
using qal::base::xml::CXmlWriter;

namespace {

qal::base::logging::CLogger s_logger("Vivor.CustomOptionsConfig");

bool sameName(const CStringUtf8& a, const CStringUtf8& b)
{
    return a.toLower() == b.toLower();
}

// The full form writes "use-in-client" after the further attributes; the
// client form leaves it out.
void writeOptions(CXmlWriter& writer, const std::vector<CCustomOptionsConfig::Option>& options, bool fullForm)
{
    for (const CCustomOptionsConfig::Option& option : options) {
        if (!fullForm && !option.m_useInClient)
            continue;
        writer.writeStartElement("option");
        writer.writeAttribute("name", option.m_name);
        writer.writeAttribute("value", option.m_value);
        for (const auto& attribute : option.m_attributes)
            writer.writeAttribute(attribute.first, attribute.second);
        if (fullForm)
            writer.writeAttribute("use-in-client", option.m_useInClient ? "true" : "false");
        writer.writeEndElement();
    }
}

} // namespace

CCustomOptionsConfig::CCustomOptionsConfig() = default;

CCustomOptionsConfig::CCustomOptionsConfig(bool isSkin) : m_isSkin(isSkin) {}

CCustomOptionsConfig::CCustomOptionsConfig(const CCustomOptionsConfig& other) = default;

CCustomOptionsConfig& CCustomOptionsConfig::operator=(const CCustomOptionsConfig& other) = default;

CCustomOptionsConfig::~CCustomOptionsConfig() = default;

void CCustomOptionsConfig::configure(const CXmlElem& element)
{
    if (element.isNull())
        throw qal::base::xml::EXmlNullNode();
    CCustomOptionsConfig read(m_isSkin);
    for (CXmlElem child = element.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        const CStringUtf8 name = child.name();
        if (name == "option") {
            read.readOption(child);
        } else if (name == "skin" && !m_isSkin) {
            read.readSkin(child);
        } else {
            QAL_LOG_WARN(s_logger, concatenate("CCustomOptionsConfig::configure.Unknown node:", name));
        }
    }
    if (!m_isSkin)
        read.mergeGeneralOptionsIntoSkins();
    *this = read;
}

void CCustomOptionsConfig::readOption(const CXmlElem& element)
{
    Option option;
    for (CXmlAttr attribute = element.firstAttribute(); !attribute.isNull(); attribute = attribute.next()) {
        const CStringUtf8 name = attribute.name();
        const CStringUtf8 value = attribute.asString();
        if (name == "name")
            option.m_name = value;
        else if (name == "value")
            option.m_value = value;
        else if (name == "use-in-client")
            option.m_useInClient = attribute.asBool();
        else if (!name.empty() && !value.empty())
            option.m_attributes.emplace_back(name, value);
    }
    if (!option.m_name.empty() && !option.m_value.empty())
        m_options.push_back(std::move(option));
}

void CCustomOptionsConfig::readSkin(const CXmlElem& element)
{
    const CXmlAttr nameAttribute = element.findAttribute("name");
    const CStringUtf8 name = nameAttribute.isNull() ? CStringUtf8() : nameAttribute.asString().toLower();
    if (name.trim().empty())
        return;
    auto skin = std::make_shared<CCustomOptionsConfig>(true);
    skin->configure(element);
    m_skinList.emplace_back(name, *skin);
    m_skins.emplace(name, std::move(skin));
}

void CCustomOptionsConfig::mergeGeneralOptionsIntoSkins()
{
    for (const Option& option : m_options) {
        for (auto& entry : m_skins) {
            CCustomOptionsConfig& skin = *entry.second;
            if (skin.findOption(option.m_name) == nullptr)
                skin.m_options.push_back(option);
        }
    }
}

void CCustomOptionsConfig::reset()
{
    m_options.clear();
}

void CCustomOptionsConfig::save(CXmlWriter& writer)
{
    writeOptions(writer, m_options, true);
    for (const auto& skin : m_skinList) {
        writer.writeStartElement("skin");
        writer.writeAttribute("name", skin.first);
        writeOptions(writer, skin.second.m_options, true);
        writer.writeEndElement();
    }
}

void CCustomOptionsConfig::saveClientOptions(CXmlWriter& writer, const CStringUtf8& skinName) const
{
    writer.writeStartElement("custom-options");
    const CStringUtf8 key = skinName.toLower().trim();
    const std::vector<Option>* options = &m_options;
    if (!key.empty() && key != "default") {
        const auto skin = m_skins.find(key);
        if (skin != m_skins.end())
            options = &skin->second->m_options;
    }
    writeOptions(writer, *options, false);
    writer.writeEndElement();
}

const CCustomOptionsConfig::Option* CCustomOptionsConfig::findOption(const CStringUtf8& name) const
{
    const CStringUtf8 lower = name.toLower();
    for (const Option& option : m_options) {
        if (option.m_name.toLower() == lower)
            return &option;
    }
    return nullptr;
}

CStringUtf8 CCustomOptionsConfig::optionValue(const CStringUtf8& name) const
{
    const Option* option = findOption(name);
    return option != nullptr ? option->m_value : CStringUtf8();
}

CStringUtf8 CCustomOptionsConfig::optionAttribute(const CStringUtf8& optionName, const CStringUtf8& attributeName) const
{
    const Option* option = findOption(optionName);
    if (option == nullptr)
        return CStringUtf8();
    for (const auto& attribute : option->m_attributes) {
        if (sameName(attribute.first, attributeName))
            return attribute.second;
    }
    return CStringUtf8();
}

int CCustomOptionsConfig::intOptionValue(const CStringUtf8& name, int defaultValue) const
{
    const CStringUtf8 value = optionValue(name);
    return value.empty() ? defaultValue : value.toInt32();
}

int CCustomOptionsConfig::intOptionAttribute(const CStringUtf8& optionName, const CStringUtf8& attributeName,
                                             int defaultValue) const
{
    const CStringUtf8 value = optionAttribute(optionName, attributeName);
    return value.empty() ? defaultValue : value.toInt32();
}

void CCustomOptionsConfig::collectSkinNames(std::set<CStringUtf8>& names) const
{
    for (const auto& skin : m_skins)
        names.insert(skin.first);
}

} // namespace Vivor
