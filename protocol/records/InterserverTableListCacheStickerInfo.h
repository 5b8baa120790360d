#pragma once

// The sticker record under the name the table-list messages give it; the
// same wire form and log text.

#include "protocol/records/StickerInfo.h"

namespace Vivor {

class CInterserverTableListCacheStickerInfo : public CStickerInfo
{
public:
    CInterserverTableListCacheStickerInfo() = default;
    CInterserverTableListCacheStickerInfo(const CInterserverTableListCacheStickerInfo&) = default;
    CInterserverTableListCacheStickerInfo& operator=(const CInterserverTableListCacheStickerInfo&) = default;
    ~CInterserverTableListCacheStickerInfo() override;
};

} // namespace Vivor
