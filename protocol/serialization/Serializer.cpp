#include "protocol/serialization/Serializer.h"

#include "base/format/FormatText.h"

namespace Vivor {

using qal::base::CStringUtf8;

namespace {

CStringUtf8 typeCodePrefix(char typeCode)
{
    const char prefix[] = {'[', typeCode, ']', ' ', '\0'};
    return CStringUtf8(prefix);
}

} // namespace

CStringUtf8 dumpTypedValue(char typeCode, long long value)
{
    return qal::base::concat(typeCodePrefix(typeCode), CStringUtf8::fromInt64(value));
}

CStringUtf8 dumpTypedValue(char typeCode, unsigned long long value)
{
    return qal::base::concat(typeCodePrefix(typeCode), CStringUtf8::fromUInt64(value));
}

CStringUtf8 dumpTypedValue(char typeCode, double value)
{
    return qal::base::concat(typeCodePrefix(typeCode), CStringUtf8::fromDouble(value));
}

CStringUtf8 CSerializer<char>::dump(const char& value) const
{
    return qal::base::formatText("%1", value);
}

CStringUtf8 CSerializer<bool>::dump(const bool& value) const
{
    return CStringUtf8(value ? "true" : "false");
}

// records

void CSerializer<ISerializable>::write(CBinaryOutStream& out, const ISerializable& record) const
{
    record.write(out);
}

void CSerializer<ISerializable>::read(CBinaryInStream& in, ISerializable& record) const
{
    record.read(in);
}

void CSerializer<ISerializable>::readWithOptions(CBinaryInStream& in, ISerializable& record,
                                                 const CStringUtf8& options) const
{
    record.readWithOptions(in, options);
}

void CSerializer<ISerializable>::writeSince(CBinaryOutStream& out, const ISerializable& record,
                                            std::uint32_t sinceVersion) const
{
    if (out.version() >= sinceVersion)
        record.write(out);
}

void CSerializer<ISerializable>::readSince(CBinaryInStream& in, ISerializable& record,
                                           std::uint32_t sinceVersion) const
{
    if (in.version() >= sinceVersion)
        record.read(in);
}

void CSerializer<ISerializable>::readSince(CBinaryInStream& in, ISerializable& record,
                                           const ISerializable& defaultRecord, std::uint32_t sinceVersion) const
{
    if (in.version() >= sinceVersion)
        record.read(in);
    else
        copyThroughWireForm(defaultRecord, record);
}

std::uint64_t CSerializer<ISerializable>::size(const ISerializable& record, std::uint32_t version) const
{
    return record.serializedSize(version);
}

CStringUtf8 CSerializer<ISerializable>::dump(const ISerializable& record, std::uint32_t version) const
{
    return record.dump(version);
}

} // namespace Vivor
