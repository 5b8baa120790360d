#pragma once

// One referral link between two players: who referred whom, and who created
// the link.

#include "base/strings/StringUtf8.h"
#include "protocol/serialization/Serializable.h"

#include <cstdint>

namespace Vivor {

class CReferalInfo : public ISerializable
{
public:
    // rrplr, rlplr and iplr as u32, then the names rrplrn and rlplnr as texts;
    // the same at every version.
    void write(CBinaryOutStream& out) const override;
    void read(CBinaryInStream& in) override;
    std::uint64_t serializedSize(std::uint32_t version) const override;
    // "CReferalInfo( " + dumpCompact() + " )".
    qal::base::CStringUtf8 dump(std::uint32_t version) const override;
    // "rrplr=.., rlplr=.., rrplrn=.., rlplnr=.., iplr=..".
    virtual qal::base::CStringUtf8 dumpCompact() const;

    // The referrer.
    std::uint32_t rrplr = 0;
    // The referred player.
    std::uint32_t rlplr = 0;
    // The player who initiated the link.
    std::uint32_t iplr = 0;
    qal::base::CStringUtf8 rrplrn;
    qal::base::CStringUtf8 rlplnr;
};

} // namespace Vivor
