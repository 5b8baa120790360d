#pragma once

// The registry of message types and the factory of messages. The program's
// one factory holds the catalog; once filled it is only read, from any thread
// and without a lock, except for the atomic message-id counter.

#include "base/strings/StringUtf8.h"
#include "protocol/messages/MessageDefinition.h"
#include "protocol/streams/BinaryStream.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace Vivor {

class CMessage;
class IMessageSource;

class CMessageFactory
{
public:
    // An empty registry. lastMessageId is the id handed out before the first
    // one this factory gives (0: ids start at 1).
    explicit CMessageFactory(std::uint32_t lastMessageId = 0);
    ~CMessageFactory();

    CMessageFactory(const CMessageFactory&) = delete;
    CMessageFactory& operator=(const CMessageFactory&) = delete;

    // The program's factory with the whole catalog, built on first use.
    static const CMessageFactory& instance();

    // Takes the definition. A type id that is already registered throws
    // qal::base::ELogicError "ERROR: Message type already exists!!!" and
    // enters nothing; a name that is already registered is taken over by the
    // new definition, while the older one stays known by its id.
    void registerType(std::unique_ptr<CMessageDefinition> definition);

    // A new message of the type with a fresh message id. An unknown id throws
    // "CMessageFactory::createInstance. Trying create message of unknown type <id>":
    // as qal::base::ELogicError above 2000, else as qal::base::EInvalidMessageType.
    std::shared_ptr<CMessage> createInstance(int typeId,
                                             const std::shared_ptr<IMessageSource>& source = nullptr) const;
    // The same by the exact type name; an unknown name throws
    // qal::base::EInvalidMessageType "CMessageFactory::createInstance. Unknown message type name '<name>'".
    std::shared_ptr<CMessage> createInstance(const qal::base::CStringUtf8& typeName,
                                             const std::shared_ptr<IMessageSource>& source = nullptr) const;

    // The type id registered under the name; an unknown name throws
    // qal::base::ELogicError with the text of the by-name createInstance.
    int typeId(const qal::base::CStringUtf8& typeName) const;
    // The type's name; the empty text for an unknown id.
    qal::base::CStringUtf8 typeName(int typeId) const;
    // The definition of the type; null for an unknown id.
    const CMessageDefinition* findDefinition(int typeId) const noexcept;
    // Every registered definition, in order of type id.
    std::vector<const CMessageDefinition*> definitions() const;

    // The next message id: 1, 2, ..., 4294967295, 1, ...; never 0, which marks
    // a message without an id.
    std::uint32_t nextMessageId() const noexcept;

    // Reads a message from a stream positioned at its 16-bit type id: the type
    // is created as createInstance does, the message reads its id and fields,
    // and the source is recorded. Stream failures are left in the stream.
    std::shared_ptr<CMessage> readMessage(CBinaryInStream& in,
                                          const std::shared_ptr<IMessageSource>& source = nullptr) const;
    // The same, with a fresh message id in place of the one read.
    std::shared_ptr<CMessage> readMessageWithNewId(CBinaryInStream& in,
                                                   const std::shared_ptr<IMessageSource>& source = nullptr) const;

private:
    std::shared_ptr<CMessage> createMessage(const CMessageDefinition& definition,
                                            const std::shared_ptr<IMessageSource>& source) const;

    std::unordered_map<int, std::unique_ptr<CMessageDefinition>> m_byId;
    std::unordered_map<qal::base::CStringUtf8, const CMessageDefinition*, qal::base::CStringUtf8Hash> m_byName;
    mutable std::atomic<std::uint32_t> m_messageIdCounter;
};

} // namespace Vivor
