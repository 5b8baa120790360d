#include "protocol/records/EntityCollectionGroupInfo.h"

#include "protocol/records/RecordText.h"
#include "protocol/records/RecordWire.h"
#include "protocol/serialization/ElementCount.h"

#include <utility>

namespace Vivor {

using qal::base::CStringUtf8;

namespace {

constexpr std::uint64_t kItemSize = 4;

// The bytes the input still holds.
std::uint64_t bytesLeft(CBinaryInStream& in)
{
    return in.bytesLeft();
}

} // namespace

CEntityCollectionGroupInfo::CEntityCollectionGroupInfo(std::uint32_t groupId, std::uint32_t groupType,
                                                       const CStringUtf8& groupName, bool isSystem,
                                                       std::vector<std::uint32_t> groupItems)
    : id(groupId), type(groupType), name(groupName), system(isSystem), items(std::move(groupItems))
{
}

void CEntityCollectionGroupInfo::write(CBinaryOutStream& out) const
{
    wire::u32().write(out, id);
    wire::varU32().write(out, type);
    wire::text().write(out, name);
    wire::flag().write(out, system);
    wire::varU32().write(out, static_cast<unsigned int>(items.size()));
    for (std::uint32_t item : items)
        wire::u32().write(out, item);
}

void CEntityCollectionGroupInfo::read(CBinaryInStream& in)
{
    wire::u32().read(in, id);
    wire::varU32().read(in, type);
    wire::text().read(in, name);
    wire::flag().read(in, system);
    unsigned int count = 0;
    wire::varU32().read(in, count);
    items.clear();
    if (in.failed())
        return;
    // The count is the peer's word alone; never let it reserve or loop beyond
    // what the message can actually hold.
    const std::uint64_t limit = bytesLeft(in) / kItemSize;
    if (count > limit)
        throwCountTooLongOnRead(countText(count), limit);
    items.reserve(count);
    for (unsigned int i = 0; i < count; ++i) {
        std::uint32_t item = 0;
        wire::u32().read(in, item);
        if (in.failed())
            break;
        items.push_back(item);
    }
}

std::uint64_t CEntityCollectionGroupInfo::serializedSize(std::uint32_t /*version*/) const
{
    return 4 + wire::varU32().size(type) + wire::text().size(name) + 1 +
        wire::varU32().size(static_cast<unsigned int>(items.size())) + kItemSize * items.size();
}

CStringUtf8 CEntityCollectionGroupInfo::dump(std::uint32_t /*version*/) const
{
    CRecordText text("CEntityCollectionGroupInfo");
    text.number("( id=", id)
        .number(", type=", type)
        .text(", name=", name)
        .digit(", system=", system)
        .number(", items[", items.size())
        .raw("]={");
    for (std::size_t i = 0; i < items.size(); ++i)
        text.number(i == 0 ? "" : ",", items[i]);
    text.raw("})");
    return text.take();
}

} // namespace Vivor
