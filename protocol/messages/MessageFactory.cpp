#include "protocol/messages/MessageFactory.h"

#include "base/errors/Exception.h"
#include "base/format/FormatText.h"
#include "protocol/messages/Message.h"
#include "protocol/serialization/SharedSerializers.h"

#include <algorithm>

namespace Vivor {

using qal::base::CStringUtf8;

namespace {

// Ids above this are no type of the protocol at all, rather than a type this
// client does not know: the reader does not skip such a message.
constexpr int kHighestSkippableTypeId = 2000;

CStringUtf8 unknownTypeNameText(const CStringUtf8& typeName)
{
    return qal::base::formatText("CMessageFactory::createInstance. Unknown message type name '%1'", typeName);
}

} // namespace

CMessageFactory::CMessageFactory(std::uint32_t lastMessageId) : m_messageIdCounter(lastMessageId)
{
    m_byId.max_load_factor(1.0f);
    m_byName.max_load_factor(1.0f);
}

CMessageFactory::~CMessageFactory()
{
    // The name map only points at the definitions that the id map owns.
    m_byName.clear();
}

void CMessageFactory::registerType(std::unique_ptr<CMessageDefinition> definition)
{
    const int typeId = definition->typeId();
    if (m_byId.count(typeId) != 0)
        throw qal::base::ELogicError("ERROR: Message type already exists!!!");
    const CMessageDefinition* entered = definition.get();
    m_byId.emplace(typeId, std::move(definition));
    m_byName[entered->name()] = entered;
}

std::shared_ptr<CMessage> CMessageFactory::createMessage(const CMessageDefinition& definition,
                                                         const std::shared_ptr<IMessageSource>& source) const
{
    return std::make_shared<CMessage>(*this, definition, source, nextMessageId());
}

std::shared_ptr<CMessage> CMessageFactory::createInstance(int typeId,
                                                          const std::shared_ptr<IMessageSource>& source) const
{
    if (const CMessageDefinition* definition = findDefinition(typeId))
        return createMessage(*definition, source);
    const CStringUtf8 text =
        qal::base::formatText("CMessageFactory::createInstance. Trying create message of unknown type %1", typeId);
    if (typeId > kHighestSkippableTypeId)
        throw qal::base::ELogicError(text);
    throw qal::base::EInvalidMessageType(text);
}

std::shared_ptr<CMessage> CMessageFactory::createInstance(const CStringUtf8& typeName,
                                                          const std::shared_ptr<IMessageSource>& source) const
{
    const auto found = m_byName.find(typeName);
    if (found == m_byName.end())
        throw qal::base::EInvalidMessageType(unknownTypeNameText(typeName));
    return createMessage(*found->second, source);
}

int CMessageFactory::typeId(const CStringUtf8& typeName) const
{
    const auto found = m_byName.find(typeName);
    if (found == m_byName.end())
        throw qal::base::ELogicError(unknownTypeNameText(typeName));
    return found->second->typeId();
}

CStringUtf8 CMessageFactory::typeName(int typeId) const
{
    const CMessageDefinition* definition = findDefinition(typeId);
    return definition ? definition->name() : CStringUtf8();
}

const CMessageDefinition* CMessageFactory::findDefinition(int typeId) const noexcept
{
    const auto found = m_byId.find(typeId);
    return found == m_byId.end() ? nullptr : found->second.get();
}

std::vector<const CMessageDefinition*> CMessageFactory::definitions() const
{
    std::vector<const CMessageDefinition*> all;
    all.reserve(m_byId.size());
    for (const auto& entry : m_byId)
        all.push_back(entry.second.get());
    std::sort(all.begin(), all.end(),
              [](const CMessageDefinition* a, const CMessageDefinition* b) { return a->typeId() < b->typeId(); });
    return all;
}

std::uint32_t CMessageFactory::nextMessageId() const noexcept
{
    std::uint32_t id = m_messageIdCounter.fetch_add(1, std::memory_order_relaxed) + 1;
    // The counter wrapped: 0 means "no id", so the caller takes the next one.
    if (id == 0)
        id = m_messageIdCounter.fetch_add(1, std::memory_order_relaxed) + 1;
    return id;
}

std::shared_ptr<CMessage> CMessageFactory::readMessage(CBinaryInStream& in,
                                                       const std::shared_ptr<IMessageSource>& source) const
{
    short typeId = 0;
    sharedSerializer<CSerializer<short>>.read(in, typeId);
    std::shared_ptr<CMessage> message = createInstance(typeId);
    message->read(in);
    message->setSource(source);
    return message;
}

std::shared_ptr<CMessage> CMessageFactory::readMessageWithNewId(CBinaryInStream& in,
                                                                const std::shared_ptr<IMessageSource>& source) const
{
    std::shared_ptr<CMessage> message = readMessage(in, source);
    message->setMessageId(nextMessageId());
    return message;
}

} // namespace Vivor
