#pragma once

// The contract of every protocol record, message and field holder: the wire
// form for a protocol version, its exact size, and a log text.

#include "base/strings/StringUtf8.h"
#include "protocol/streams/BinaryStream.h"

#include <cstdint>

namespace Vivor {

class ISerializable
{
public:
    virtual void write(CBinaryOutStream& out) const = 0;
    // Replaces the object's state with what the stream holds.
    virtual void read(CBinaryInStream& in) = 0;
    // Reads as steered by an option text; by default the options are ignored.
    virtual void readWithOptions(CBinaryInStream& in, const qal::base::CStringUtf8& options);
    // Exactly the number of bytes write appends to a stream of this version.
    virtual std::uint64_t serializedSize(std::uint32_t version) const = 0;
    virtual qal::base::CStringUtf8 dump(std::uint32_t version) const = 0;
    virtual ~ISerializable();

protected:
    ISerializable() = default;
    ISerializable(const ISerializable&) = default;
    ISerializable& operator=(const ISerializable&) = default;
};

// Gives target the value of source through the wire form at the full version,
// for objects whose exact type the caller does not know.
void copyThroughWireForm(const ISerializable& source, ISerializable& target);

} // namespace Vivor
