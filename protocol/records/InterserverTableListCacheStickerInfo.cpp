#include "protocol/records/InterserverTableListCacheStickerInfo.h"

namespace Vivor {

CInterserverTableListCacheStickerInfo::~CInterserverTableListCacheStickerInfo() = default;

} // namespace Vivor
