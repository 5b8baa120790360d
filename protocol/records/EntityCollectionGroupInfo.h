#pragma once

// A named group of entity ids kept by the server (entity collections).

#include "base/strings/StringUtf8.h"
#include "protocol/serialization/Serializable.h"

#include <cstdint>
#include <vector>

namespace Vivor {

class CEntityCollectionGroupInfo : public ISerializable
{
public:
    CEntityCollectionGroupInfo() = default;
    CEntityCollectionGroupInfo(std::uint32_t groupId, std::uint32_t groupType, const qal::base::CStringUtf8& groupName,
                               bool isSystem, std::vector<std::uint32_t> groupItems);

    // id u32, type varint, name text, system flag, then the item count as a
    // varint and every item as u32. Groups of the server may be large: the
    // count is not limited here.
    void write(CBinaryOutStream& out) const override;
    // Replaces the members with the received ones. A count that the bytes left
    // in the stream cannot hold (4 bytes an item) throws
    // qal::base::EVectorMaxSizeExceed before any item is read, so a stream
    // that cannot tell what it holds accepts no items; the items stop at the
    // first read that fails.
    void read(CBinaryInStream& in) override;
    std::uint64_t serializedSize(std::uint32_t version) const override;
    // "CEntityCollectionGroupInfo( id=.., type=.., name=.., system=..,
    // items[n]={a,b})".
    qal::base::CStringUtf8 dump(std::uint32_t version) const override;

    std::uint32_t id = 0;
    std::uint32_t type = 0;
    qal::base::CStringUtf8 name;
    // Marks a group the system keeps.
    bool system = false;
    // The entity ids in the group.
    std::vector<std::uint32_t> items;
};

} // namespace Vivor
