#include "protocol/records/ChatMessageInfo.h"

#include "base/xml/XmlText.h"
#include "protocol/records/FieldDumper.h"

namespace Vivor {

using qal::base::CStringUtf8;

namespace {

using namespace fields;

constexpr const char* kDumpOrder[] = {"level", "creationTime", "authorId", "author", "messageType"};

constexpr auto kFields = [](auto& r, auto& t) {
    t.i32("level", r.level);
    t.text("creationTime", r.creationTime);
    t.u32("authorId", r.authorId);
    t.text("author", r.author);
    t.text("message", r.message);
    t.i8("messageType", r.messageType);
    t.text("m-color", r.mColor);
    t.u32("avatarId", r.avatarId, since(kChatAvatarSinceVersion));
};

constexpr wire::SDumpStyle kDump =
    wire::dumpStyle("CChatMessageInfo( ").closedBy(")").showingAbsentFields().ordered(kDumpOrder);

} // namespace

void CChatMessageInfo::write(CBinaryOutStream& out) const
{
    wire::writeFields(*this, out, kFields);
}

void CChatMessageInfo::read(CBinaryInStream& in)
{
    wire::readFields(*this, in, kFields);
}

std::uint64_t CChatMessageInfo::serializedSize(std::uint32_t version) const
{
    return wire::fieldsSize(*this, version, kFields);
}

CStringUtf8 CChatMessageInfo::dump(std::uint32_t version) const
{
    return wire::dumpFields(*this, version, kDump, kFields);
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
