#pragma once

// One permission of a subject on an item of an entity collection: the subject
// (of kind subjectType, id subjectId) is allowed or denied the permission on
// the item itemId of kind type.

#include "base/strings/StringUtf8.h"
#include "protocol/serialization/Serializable.h"

#include <cstdint>

namespace Vivor {

class CEntityCollectionPermissionInfo : public ISerializable
{
public:
    CEntityCollectionPermissionInfo() = default;
    CEntityCollectionPermissionInfo(std::uint32_t subjectKind, std::uint32_t subject, std::uint32_t itemKind,
                                    std::uint32_t item, std::uint32_t permissionId, bool isAllowed)
        : subjectType(subjectKind),
          subjectId(subject),
          type(itemKind),
          itemId(item),
          permission(permissionId),
          allow(isAllowed)
    {
    }

    // subjectType varint, subjectId u32, type varint, itemId u32, permission
    // varint, allow flag.
    void write(CBinaryOutStream& out) const override;
    void read(CBinaryInStream& in) override;
    std::uint64_t serializedSize(std::uint32_t version) const override;
    qal::base::CStringUtf8 dump(std::uint32_t version) const override;

    std::uint32_t subjectType = 0;
    std::uint32_t subjectId = 0;
    std::uint32_t type = 0;
    std::uint32_t itemId = 0;
    std::uint32_t permission = 0;
    bool allow = false;
};

} // namespace Vivor
