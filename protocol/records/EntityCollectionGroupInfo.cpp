#include "protocol/records/EntityCollectionGroupInfo.h"

#include "protocol/records/FieldDumper.h"
#include "protocol/records/RecordText.h"
#include "protocol/records/RecordWire.h"
#include "protocol/serialization/ElementCount.h"

#include <utility>

namespace Vivor {

using qal::base::CStringUtf8;

namespace {

constexpr std::uint64_t kItemSize = 4;

using namespace fields;

// The items: the count as a varuint32, then each item as u32. A read replaces
// the list; a count beyond what the input still holds throws before anything
// is reserved, and the items stop at the first one the input cuts short.
struct SItems
{
    using Value = std::vector<std::uint32_t>;
    using DefaultForm = SNoDefaultForm;

    static void write(CBinaryOutStream& out, const std::vector<std::uint32_t>& items)
    {
        wire::varU32().write(out, static_cast<unsigned int>(items.size()));
        for (std::uint32_t item : items)
            wire::u32().write(out, item);
    }
    static void read(CBinaryInStream& in, std::vector<std::uint32_t>& items)
    {
        unsigned int count = 0;
        wire::varU32().read(in, count);
        items.clear();
        if (in.failed())
            return;
        // The count is the peer's word alone; never let it reserve or loop beyond
        // what the message can actually hold.
        const std::uint64_t limit = in.bytesLeft() / kItemSize;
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
    static std::uint64_t size(const std::vector<std::uint32_t>& items, std::uint32_t)
    {
        return wire::varU32().size(static_cast<unsigned int>(items.size())) + kItemSize * items.size();
    }
};

// "items[n]={a,b}".
void appendItems(CRecordText& text, const std::vector<std::uint32_t>& items)
{
    text.number(", items[", items.size()).raw("]={");
    for (std::size_t i = 0; i < items.size(); ++i)
        text.number(i == 0 ? "" : ",", items[i]);
    text.raw("}");
}

constexpr auto kFields = [](auto& r, auto& t) {
    t.u32("id", r.id);
    t.varU32("type", r.type);
    t.text("name", r.name);
    t.flag("system", r.system);
    t.field("items", r.items, SItems{}, dumpedRaw(appendItems));
};

constexpr wire::SDumpStyle kDump = wire::dumpStyle("CEntityCollectionGroupInfo( ").closedBy(")");

} // namespace

CEntityCollectionGroupInfo::CEntityCollectionGroupInfo(std::uint32_t groupId, std::uint32_t groupType,
                                                       const CStringUtf8& groupName, bool isSystem,
                                                       std::vector<std::uint32_t> groupItems)
    : id(groupId), type(groupType), name(groupName), system(isSystem), items(std::move(groupItems))
{
}

void CEntityCollectionGroupInfo::write(CBinaryOutStream& out) const
{
    wire::writeFields(*this, out, kFields);
}

void CEntityCollectionGroupInfo::read(CBinaryInStream& in)
{
    wire::readFields(*this, in, kFields);
}

std::uint64_t CEntityCollectionGroupInfo::serializedSize(std::uint32_t version) const
{
    return wire::fieldsSize(*this, version, kFields);
}

CStringUtf8 CEntityCollectionGroupInfo::dump(std::uint32_t version) const
{
    return wire::dumpFields(*this, version, kDump, kFields);
}

} // namespace Vivor
