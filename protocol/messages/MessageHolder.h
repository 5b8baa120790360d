#pragma once

// The holder of a field that carries a whole message: the nested message is
// written with its own type id and message id and no length in front, and a
// read creates a new message of the type it finds.

#include "protocol/fields/Holder.h"

#include <cstdint>
#include <memory>

namespace Vivor {

class CMessage;
class CMessageFactory;

class CMessageHolder : public CHolder
{
public:
    // The deepest nesting a read accepts: a message inside the payloads of
    // this many enclosing messages. Input from a peer cannot drive the reader's
    // recursion deeper than that.
    static constexpr unsigned kMaxNestingDepth = 8;

    // The dump of a present field that holds no message.
    static constexpr const char* kEmptyPayloadDump = "<empty payload>";

    // factory creates the messages that read finds in the stream.
    CMessageHolder(std::uint32_t version, bool beforeVersion, const CMessageFactory& factory,
                   std::shared_ptr<CMessage> initialValue);
    ~CMessageHolder() override;

    std::shared_ptr<CMessage> value() const { return m_value; }
    // Fills the field for sending.
    void setValue(std::shared_ptr<CMessage> message);

    // Throws qal::base::ELogicError when the field is present at the version
    // and holds no message, here or in any message nested in it: such a
    // message has no wire form the peer could read.
    void requireWritable(std::uint32_t version) const;

    // A present field without a message cannot be written: it throws
    // qal::base::ELogicError and writes nothing.
    void write(CBinaryOutStream& out) const override;
    // Reads a 16-bit type id and the message of that type; an unknown type
    // throws as the factory does and keeps the previous message. A message
    // nested deeper than kMaxNestingDepth throws qal::base::ELogicError.
    void read(CBinaryInStream& in) override;
    // 0 when absent; a present field without a message throws
    // qal::base::ELogicError, as write does.
    std::uint64_t serializedSize(std::uint32_t version) const override;
    // The nested message's log text; kEmptyPayloadDump when there is none.
    qal::base::CStringUtf8 dump(std::uint32_t version) const override;
    bool isDefault() const override { return false; }

    // The copy holds a copy of the nested message.
    std::unique_ptr<CHolder> clone() const override;

private:
    CMessageHolder(const CMessageHolder&) = default;

    [[noreturn]] static void throwEmptyPayload(const char* operation);

    const CMessageFactory* m_factory;
    std::shared_ptr<CMessage> m_value;
};

} // namespace Vivor
