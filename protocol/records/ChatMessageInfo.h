#pragma once

// One chat line of a table or of a chat history.

#include "base/strings/StringUtf8.h"
#include "protocol/serialization/Serializable.h"

#include <cstdint>

namespace Vivor {

// The protocol version from which a chat line carries the author's avatar.
constexpr std::uint32_t kChatAvatarSinceVersion = 283;

class CChatMessageInfo : public ISerializable
{
public:
    // level i32, creationTime, authorId u32, author, message, messageType as
    // one signed byte, mColor, then avatarId u32 from version 283.
    void write(CBinaryOutStream& out) const override;
    void read(CBinaryInStream& in) override;
    std::uint64_t serializedSize(std::uint32_t version) const override;
    // The same text at every version.
    qal::base::CStringUtf8 dump(std::uint32_t version) const override;

    // Replaces the message by its markup-escaped form (line breaks, quotes,
    // "&", "<" and ">" as character references), for showing it in markup.
    void escapeMessage();

    bool operator==(const CChatMessageInfo& other) const;
    bool operator!=(const CChatMessageInfo& other) const { return !(*this == other); }

    std::int32_t level = 0;
    qal::base::CStringUtf8 creationTime;
    std::uint32_t authorId = 0;
    qal::base::CStringUtf8 author;
    qal::base::CStringUtf8 message;
    std::int8_t messageType = 1;
    // Colour of the message, as text.
    qal::base::CStringUtf8 mColor;
    std::uint32_t avatarId = 0;
};

} // namespace Vivor
