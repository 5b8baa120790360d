#pragma once

// One protocol message: its type, its message id, the connection it belongs
// to and one holder per field of the type, in field order. On the wire: the
// 16-bit type id, the 32-bit message id, then every field present at the
// stream's protocol version, without names, tags or lengths.

#include "base/strings/StringUtf8.h"
#include "protocol/fields/Holder.h"
#include "protocol/messages/MessageDefinition.h"
#include "protocol/messages/MessageSource.h"
#include "protocol/serialization/Serializable.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace Vivor {

class CMessageFactory;

class CMessage : public ISerializable
{
public:
    // A message of the definition's type with fresh holders; messageId 0 means
    // no id. The factory and the definition must outlive the message.
    CMessage(const CMessageFactory& factory, const CMessageDefinition& definition,
             std::shared_ptr<IMessageSource> source, std::uint32_t messageId = 0);
    ~CMessage() override;

    CMessage(const CMessage&) = delete;
    CMessage& operator=(const CMessage&) = delete;

    const CMessageDefinition& definition() const noexcept { return *m_definition; }
    int typeId() const noexcept { return m_definition->typeId(); }
    const qal::base::CStringUtf8& name() const noexcept { return m_definition->name(); }

    std::uint32_t messageId() const noexcept { return m_messageId; }
    void setMessageId(std::uint32_t messageId) noexcept { m_messageId = messageId; }

    const std::shared_ptr<IMessageSource>& source() const noexcept { return m_source; }
    void setSource(std::shared_ptr<IMessageSource> source) noexcept { m_source = std::move(source); }

    bool hasField(const char* fieldName) const noexcept { return m_definition->hasField(fieldName); }

    // The holder at a field position (CMessageDefinition::fieldIndex), unchecked
    // in its kind: the caller uses the holder class of the field's kind.
    std::size_t holderCount() const noexcept { return m_holders.size(); }
    CHolder& holderAt(std::size_t index) { return *m_holders.at(index); }
    const CHolder& holderAt(std::size_t index) const { return *m_holders.at(index); }

    // The holder of the named field as H. An unknown field throws the text of
    // CMessageDefinition::fieldIndex; a holder that is not an H (nor derived
    // from it) throws qal::base::ELogicError "Wrong holder type:<field name>".
    template <typename H>
    H* getHolder(const char* fieldName)
    {
        auto* holder = dynamic_cast<H*>(m_holders[m_definition->fieldIndex(fieldName)].get());
        if (!holder)
            throwWrongHolderType(fieldName);
        return holder;
    }

    template <typename H>
    const H* getHolder(const char* fieldName) const
    {
        return const_cast<CMessage*>(this)->getHolder<H>(fieldName);
    }

    // A message with a present message field that holds no message, here or
    // in a nested message, throws qal::base::ELogicError and writes nothing.
    void write(CBinaryOutStream& out) const override;
    // Throws qal::base::ELogicError when the message cannot be written at the
    // version (see write).
    void requireWritable(std::uint32_t version) const;
    // Reads the message id and the fields; the type id has been read by whoever
    // chose the type.
    void read(CBinaryInStream& in) override;
    std::uint64_t serializedSize(std::uint32_t version) const override;
    // "MESSAGE <name>[id=<id>[ sid=<session>[ srid=<second id>]] size=<size>]"
    // and one line "  <field>=<value>" per field that is not retired. A message
    // that cannot be written shows kUnwritableSizeDump as its size.
    qal::base::CStringUtf8 dump(std::uint32_t version) const override;
    // "MSG[t=<type>;id=<id>;size=<size>[;sid=<session>]]": the trace form.
    qal::base::CStringUtf8 dumpShort(std::uint32_t version) const;

    // The size in a dump of a message that has no wire form (an empty payload).
    static constexpr const char* kUnwritableSizeDump = "<not writable>";

    // A message of the same type, id and source whose every field holds a
    // copy of this message's value and set state, retired fields included.
    std::shared_ptr<CMessage> clone() const;

private:
    // A message like source that takes the given holders.
    CMessage(const CMessage& source, std::vector<std::unique_ptr<CHolder>> holders);

    [[noreturn]] static void throwWrongHolderType(const char* fieldName);
    qal::base::CStringUtf8 sizeDump(std::uint32_t version) const;

    const CMessageFactory* m_factory;
    const CMessageDefinition* m_definition;
    std::shared_ptr<IMessageSource> m_source;
    std::uint32_t m_messageId;
    std::vector<std::unique_ptr<CHolder>> m_holders;
};

} // namespace Vivor
