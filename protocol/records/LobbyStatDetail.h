#pragma once

// A lobby statistics entry without members: its wire form is empty, so a list
// of them travels as its element count alone.

#include "protocol/serialization/Serializable.h"

namespace Vivor {

class CLobbyStatDetail : public ISerializable
{
public:
    void write(CBinaryOutStream& out) const override;
    void read(CBinaryInStream& in) override;
    std::uint64_t serializedSize(std::uint32_t version) const override;
    qal::base::CStringUtf8 dump(std::uint32_t version) const override;
};

} // namespace Vivor
