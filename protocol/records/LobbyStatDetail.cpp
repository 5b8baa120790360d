#include "protocol/records/LobbyStatDetail.h"

namespace Vivor {

void CLobbyStatDetail::write(CBinaryOutStream& /*out*/) const {}

void CLobbyStatDetail::read(CBinaryInStream& /*in*/) {}

std::uint64_t CLobbyStatDetail::serializedSize(std::uint32_t /*version*/) const
{
    return 0;
}

qal::base::CStringUtf8 CLobbyStatDetail::dump(std::uint32_t /*version*/) const
{
    return qal::base::CStringUtf8();
}

} // namespace Vivor
