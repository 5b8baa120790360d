#include "protocol/records/ChatMessageInfo.h"

#include "base/xml/XmlText.h"
#include "protocol/records/RecordText.h"
#include "protocol/records/RecordWire.h"

namespace Vivor {

void CChatMessageInfo::write(CBinaryOutStream& out) const
{
    wire::i32().write(out, level);
    wire::text().write(out, creationTime);
    wire::u32().write(out, authorId);
    wire::text().write(out, author);
    wire::text().write(out, message);
    wire::i32AsI8().write(out, messageType);
    wire::text().write(out, mColor);
    wire::u32().writeSince(out, avatarId, kChatAvatarSinceVersion);
}

void CChatMessageInfo::read(CBinaryInStream& in)
{
    wire::i32().read(in, level);
    wire::text().read(in, creationTime);
    wire::u32().read(in, authorId);
    wire::text().read(in, author);
    wire::text().read(in, message);
    int type = messageType;
    wire::i32AsI8().read(in, type);
    messageType = static_cast<std::int8_t>(type);
    wire::text().read(in, mColor);
    wire::u32().readSince(in, avatarId, 0, kChatAvatarSinceVersion);
}

std::uint64_t CChatMessageInfo::serializedSize(std::uint32_t version) const
{
    std::uint64_t size = 4 + wire::text().size(creationTime) + 4 + wire::text().size(author) +
        wire::text().size(message) + 1 + wire::text().size(mColor);
    if (version >= kChatAvatarSinceVersion)
        size += 4;
    return size;
}

qal::base::CStringUtf8 CChatMessageInfo::dump(std::uint32_t /*version*/) const
{
    return CRecordText("CChatMessageInfo( ")
        .number("level=", level)
        .text(", creationTime=", creationTime)
        .number(", authorId=", authorId)
        .text(", author=", author)
        .number(", messageType=", messageType)
        .text(", message=", message)
        .text(", m-color=", mColor)
        .number(", avatarId=", avatarId)
        .raw(")")
        .take();
}

void CChatMessageInfo::escapeMessage()
{
    message = qal::base::xml::xmlEscaped(message);
}

bool CChatMessageInfo::operator==(const CChatMessageInfo& other) const
{
    return level == other.level && authorId == other.authorId && author == other.author &&
        creationTime == other.creationTime && message == other.message && mColor == other.mColor &&
        messageType == other.messageType && avatarId == other.avatarId;
}

} // namespace Vivor
