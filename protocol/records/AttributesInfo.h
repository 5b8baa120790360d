#pragma once

// A record that is nothing but an attribute bag, the type of message fields
// that carry one.

#include "protocol/records/AttributesMixin.h"
#include "protocol/serialization/Serializable.h"

namespace Vivor {

class CAttributesInfo : public ISerializable, public CAttributesMixin
{
public:
    void write(CBinaryOutStream& out) const override;
    void read(CBinaryInStream& in) override;
    std::uint64_t serializedSize(std::uint32_t version) const override;
    qal::base::CStringUtf8 dump(std::uint32_t version) const override;
};

} // namespace Vivor
