#include "config/sections/InsurancePlayersConfig.h"

#include "base/errors/Exception.h"
#include "base/xml/XmlAttr.h"
#include "base/xml/XmlElem.h"
#include "base/xml/XmlWriter.h"
#include "config/sections/SectionValues.h"

namespace Vivor {

using namespace section_values;
using qal::base::CStringUtf8;
using qal::base::xml::CXmlElem;
using qal::base::xml::CXmlWriter;

namespace {

constexpr std::uint32_t kFallbackOuts = 14;
constexpr std::uint32_t kFallbackPots = 1;

std::uint32_t propertyValue(const CXmlElem& players, const char* name)
{
    return players.childWithAttribute("property-uint", "name", name).attribute("value").asUInt();
}

void writeProperty(CXmlWriter& writer, const char* name, std::uint32_t value)
{
    writer.writeStartElement("property-uint");
    writer.writeAttribute("name", name);
    writer.writeAttribute("value", CStringUtf8::fromUInt32(value));
    writer.writeEndElement();
}

} // namespace

CInsurancePlayersConfig::CInsurancePlayersConfig()
{
    reset();
}

void CInsurancePlayersConfig::reset()
{
    m_players = {{2, kFallbackOuts, kFallbackPots}, {3, kFallbackOuts, kFallbackPots}};
}

void CInsurancePlayersConfig::configure(const CXmlElem& element)
{
    std::vector<PlayersInfo> read;
    for (const CXmlElem& child : element.children("players")) {
        PlayersInfo info;
        info.num = requiredUInt(child, "num");
        bool outsRead = false;
        try {
            info.maxUsedOuts = propertyValue(child, "MaxUsedOuts");
            outsRead = true;
            info.maxAllowedPots = propertyValue(child, "MaxAllowedPots");
        } catch (const qal::base::EException&) {
            // Either value missing or bad: the pots fall back, and so do the
            // outs unless they were read.
            info.maxAllowedPots = kFallbackPots;
            if (!outsRead)
                info.maxUsedOuts = kFallbackOuts;
        }
        read.push_back(info);
    }
    m_players = std::move(read);
}

void CInsurancePlayersConfig::save(CXmlWriter& writer)
{
    for (const PlayersInfo& info : m_players) {
        writer.writeStartElement("players");
        writer.writeAttribute("num", CStringUtf8::fromUInt32(info.num));
        writeProperty(writer, "MaxUsedOuts", info.maxUsedOuts);
        writeProperty(writer, "MaxAllowedPots", info.maxAllowedPots);
        writer.writeEndElement();
    }
}

void CInsurancePlayersConfig::writeElement(CXmlWriter& writer)
{
    writer.writeStartElement("insurance-players");
    save(writer);
    writer.writeEndElement();
}

CInsurancePlayersConfig::PlayersInfo* CInsurancePlayersConfig::find(std::uint32_t players)
{
    for (PlayersInfo& info : m_players) {
        if (info.num == players)
            return &info;
    }
    return nullptr;
}

const CInsurancePlayersConfig::PlayersInfo* CInsurancePlayersConfig::find(std::uint32_t players) const
{
    return const_cast<CInsurancePlayersConfig*>(this)->find(players);
}

std::uint32_t CInsurancePlayersConfig::maxUsedOuts(std::uint32_t players) const
{
    const PlayersInfo* info = find(players);
    return info != nullptr ? info->maxUsedOuts : 0;
}

std::uint32_t CInsurancePlayersConfig::maxAllowedPots(std::uint32_t players) const
{
    const PlayersInfo* info = find(players);
    return info != nullptr ? info->maxAllowedPots : 0;
}

void CInsurancePlayersConfig::setMaxUsedOuts(std::uint32_t value, std::uint32_t players)
{
    if (PlayersInfo* info = find(players))
        info->maxUsedOuts = value;
    else
        m_players.push_back({players, value, kFallbackPots});
}

void CInsurancePlayersConfig::setMaxAllowedPots(std::uint32_t value, std::uint32_t players)
{
    if (PlayersInfo* info = find(players))
        info->maxAllowedPots = value;
    else
        m_players.push_back({players, kFallbackOuts, value});
}

} // namespace Vivor
