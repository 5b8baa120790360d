#include "protocol/messages/MessageHolder.h"

#include "base/errors/Exception.h"
#include "protocol/messages/Message.h"
#include "protocol/messages/MessageFactory.h"
#include "protocol/serialization/SharedSerializers.h"

namespace Vivor {

using qal::base::CStringUtf8;

CMessageHolder::CMessageHolder(std::uint32_t version, bool beforeVersion, const CMessageFactory& factory,
                               std::shared_ptr<CMessage> initialValue)
    : CHolder(version, beforeVersion), m_factory(&factory), m_value(std::move(initialValue))
{
}

CMessageHolder::~CMessageHolder() = default;

void CMessageHolder::setValue(std::shared_ptr<CMessage> message)
{
    m_value = std::move(message);
    markSet();
}

void CMessageHolder::write(CBinaryOutStream& out) const
{
    if (!isPresentFor(out.version()))
        return;
    if (!m_value)
        throw qal::base::ELogicError("CMessageHolder::write: no nested message to write");
    m_value->write(out);
}

void CMessageHolder::read(CBinaryInStream& in)
{
    if (isPresentFor(in.version())) {
        short typeId = 0;
        sharedSerializer<CSerializer<short>>.read(in, typeId);
        std::shared_ptr<CMessage> message = m_factory->createInstance(typeId);
        message->read(in);
        m_value = std::move(message);
    }
    markSet();
}

std::uint64_t CMessageHolder::serializedSize(std::uint32_t version) const
{
    return isPresentFor(version) && m_value ? m_value->serializedSize(version) : 0;
}

CStringUtf8 CMessageHolder::dump(std::uint32_t version) const
{
    return m_value ? m_value->dump(version) : CStringUtf8();
}

std::unique_ptr<CHolder> CMessageHolder::clone() const
{
    std::unique_ptr<CMessageHolder> copy(new CMessageHolder(*this));
    if (m_value)
        copy->m_value = m_value->clone();
    return copy;
}

} // namespace Vivor
