#include "protocol/messages/Message.h"

#include "base/errors/Exception.h"
#include "protocol/messages/MessageHolder.h"
#include "protocol/serialization/SharedSerializers.h"

namespace Vivor {

using qal::base::CStringUtf8;

CMessage::CMessage(const CMessageFactory& factory, const CMessageDefinition& definition,
                   std::shared_ptr<IMessageSource> source, std::uint32_t messageId)
    : m_factory(&factory), m_definition(&definition), m_source(std::move(source)), m_messageId(messageId)
{
    definition.createHolders(factory, m_holders);
}

CMessage::CMessage(const CMessage& source, std::vector<std::unique_ptr<CHolder>> holders)
    : m_factory(source.m_factory),
      m_definition(source.m_definition),
      m_source(source.m_source),
      m_messageId(source.m_messageId),
      m_holders(std::move(holders))
{
}

CMessage::~CMessage() = default;

void CMessage::throwWrongHolderType(const char* fieldName)
{
    CStringUtf8 text("Wrong holder type:");
    text += fieldName;
    throw qal::base::ELogicError(text);
}

void CMessage::requireWritable(std::uint32_t version) const
{
    if (!m_definition->carriesMessages())
        return;
    for (const auto& holder : m_holders) {
        if (const auto* nested = dynamic_cast<const CMessageHolder*>(holder.get()))
            nested->requireWritable(version);
    }
}

void CMessage::write(CBinaryOutStream& out) const
{
    // Checked before the first byte, so that a refused message leaves the
    // stream as it was.
    requireWritable(out.version());
    const auto wireTypeId = static_cast<unsigned short>(m_definition->typeId());
    sharedSerializer<CSerializer<unsigned short>>.write(out, wireTypeId);
    sharedSerializer<CSerializer<unsigned int>>.write(out, m_messageId);
    for (const auto& holder : m_holders)
        holder->write(out);
}

void CMessage::read(CBinaryInStream& in)
{
    sharedSerializer<CSerializer<unsigned int>>.read(in, m_messageId);
    for (const auto& holder : m_holders)
        holder->read(in);
}

std::uint64_t CMessage::serializedSize(std::uint32_t version) const
{
    std::uint64_t size = 6;
    for (const auto& holder : m_holders)
        size += holder->serializedSize(version);
    return size;
}

CStringUtf8 CMessage::dump(std::uint32_t version) const
{
    CStringUtf8 text("MESSAGE ");
    text += m_definition->name();
    text += "[id=";
    text += CStringUtf8::fromUInt32(m_messageId);
    if (m_source) {
        text += " sid=";
        text += CStringUtf8::fromUInt32(m_source->sessionId());
        if (const std::uint32_t secondaryId = m_source->secondaryId()) {
            text += " srid=";
            text += CStringUtf8::fromUInt32(secondaryId);
        }
    }
    text += " size=";
    text += sizeDump(version);
    text += "]";
    // Retired fields are left out whatever the version; fields that the
    // version does not carry yet are listed with their current values.
    for (std::size_t i = 0; i < m_holders.size(); ++i) {
        if (m_holders[i]->isBeforeVersion())
            continue;
        text += "\n  ";
        text += m_definition->field(i).name();
        text += "=";
        text += m_holders[i]->dump(version);
    }
    return text;
}

CStringUtf8 CMessage::sizeDump(std::uint32_t version) const
{
    // A dump goes to the log when something has already failed; it must not
    // fail in turn over a message that cannot be measured.
    try {
        requireWritable(version);
    } catch (const qal::base::ELogicError&) {
        return CStringUtf8(kUnwritableSizeDump);
    }
    return CStringUtf8::fromUInt64(serializedSize(version));
}

CStringUtf8 CMessage::dumpShort(std::uint32_t version) const
{
    CStringUtf8 text("MSG[t=");
    text += CStringUtf8::fromInt32(m_definition->typeId());
    text += ";id=";
    text += CStringUtf8::fromUInt32(m_messageId);
    text += ";size=";
    text += sizeDump(version);
    if (m_source) {
        text += ";sid=";
        text += CStringUtf8::fromUInt32(m_source->sessionId());
    }
    text += "]";
    return text;
}

std::shared_ptr<CMessage> CMessage::clone() const
{
    std::vector<std::unique_ptr<CHolder>> holders;
    holders.reserve(m_holders.size());
    for (const auto& holder : m_holders)
        holders.push_back(holder->clone());
    return std::shared_ptr<CMessage>(new CMessage(*this, std::move(holders)));
}

} // namespace Vivor
