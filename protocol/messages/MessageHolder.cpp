#include "protocol/messages/MessageHolder.h"

#include "base/errors/Exception.h"
#include "base/format/FormatText.h"
#include "protocol/messages/Message.h"
#include "protocol/messages/MessageFactory.h"
#include "protocol/serialization/SharedSerializers.h"

namespace Vivor {

using qal::base::CStringUtf8;

namespace {

// How many message reads enclose the one running on this thread. A nested
// message is read inside its holder's read, on the same thread and the same
// stack, so the count is exactly the nesting depth of the read in progress.
thread_local unsigned t_readNestingDepth = 0;

class CNestedReadScope
{
public:
    CNestedReadScope() noexcept { ++t_readNestingDepth; }
    ~CNestedReadScope() { --t_readNestingDepth; }

    CNestedReadScope(const CNestedReadScope&) = delete;
    CNestedReadScope& operator=(const CNestedReadScope&) = delete;

    static unsigned depth() noexcept { return t_readNestingDepth; }
};

} // namespace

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

void CMessageHolder::throwEmptyPayload(const char* operation)
{
    CStringUtf8 text("CMessageHolder::");
    text += operation;
    text += ": no nested message in a present field";
    throw qal::base::ELogicError(text);
}

void CMessageHolder::requireWritable(std::uint32_t version) const
{
    if (!isPresentFor(version))
        return;
    if (!m_value)
        throwEmptyPayload("write");
    m_value->requireWritable(version);
}

void CMessageHolder::write(CBinaryOutStream& out) const
{
    if (!isPresentFor(out.version()))
        return;
    if (!m_value)
        throwEmptyPayload("write");
    m_value->write(out);
}

void CMessageHolder::read(CBinaryInStream& in)
{
    if (isPresentFor(in.version())) {
        // This holder's message is one level below the messages being read.
        const unsigned depth = CNestedReadScope::depth() + 1;
        if (depth > kMaxNestingDepth) {
            throw qal::base::ELogicError(qal::base::formatText(
                "CMessageHolder::read: nested message at depth %1 exceeds the limit of %2 levels", depth,
                kMaxNestingDepth));
        }
        CNestedReadScope scope;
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
    if (!isPresentFor(version))
        return 0;
    if (!m_value)
        throwEmptyPayload("serializedSize");
    return m_value->serializedSize(version);
}

CStringUtf8 CMessageHolder::dump(std::uint32_t version) const
{
    return m_value ? m_value->dump(version) : CStringUtf8(kEmptyPayloadDump);
}

std::unique_ptr<CHolder> CMessageHolder::clone() const
{
    std::unique_ptr<CMessageHolder> copy(new CMessageHolder(*this));
    if (m_value)
        copy->m_value = m_value->clone();
    return copy;
}

} // namespace Vivor
