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

// char

void CSerializer<char>::write(CBinaryOutStream& out, const char& value) const
{
    out.write(&value, 1);
}

void CSerializer<char>::read(CBinaryInStream& in, char& value) const
{
    in.read(&value, 1);
}

std::uint64_t CSerializer<char>::size(const char& /*value*/) const
{
    return 1;
}

CStringUtf8 CSerializer<char>::dump(const char& value) const
{
    return qal::base::formatText("%1", value);
}

void CSerializer<char>::writeSince(CBinaryOutStream& out, char value, std::uint32_t sinceVersion) const
{
    if (out.version() >= sinceVersion)
        write(out, value);
}

void CSerializer<char>::readSince(CBinaryInStream& in, char& value, char defaultValue,
                                  std::uint32_t sinceVersion) const
{
    if (in.version() >= sinceVersion)
        read(in, value);
    else
        value = defaultValue;
}

// bool

void CSerializer<bool>::write(CBinaryOutStream& out, const bool& value) const
{
    out.write(static_cast<std::uint8_t>(value ? 1 : 0));
}

void CSerializer<bool>::read(CBinaryInStream& in, bool& value) const
{
    std::uint8_t byte = value ? 1 : 0;
    in.read(byte);
    value = byte != 0;
}

std::uint64_t CSerializer<bool>::size(const bool& /*value*/) const
{
    return 1;
}

CStringUtf8 CSerializer<bool>::dump(const bool& value) const
{
    return CStringUtf8(value ? "true" : "false");
}

void CSerializer<bool>::writeSince(CBinaryOutStream& out, bool value, std::uint32_t sinceVersion) const
{
    if (out.version() >= sinceVersion)
        write(out, value);
}

void CSerializer<bool>::readSince(CBinaryInStream& in, bool& value, bool defaultValue,
                                  std::uint32_t sinceVersion) const
{
    if (in.version() >= sinceVersion)
        read(in, value);
    else
        value = defaultValue;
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
