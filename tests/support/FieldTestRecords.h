#pragma once

// Small protocol records for the tests of the field framework and of messages:
// a point whose second coordinate travels from protocol version 300 on, and a
// record that cannot be copied as a value.

#include "base/strings/StringUtf8.h"
#include "protocol/fields/FieldTypeNames.h"
#include "protocol/serialization/SharedSerializers.h"

#include <cstdint>
#include <memory>

namespace testsupport {

class CPointRecord : public Vivor::ISerializable
{
public:
    static constexpr std::uint32_t kYSince = 300;

    CPointRecord() = default;
    CPointRecord(int x, int y) : m_x(x), m_y(y) {}

    int x() const { return m_x; }
    int y() const { return m_y; }

    void write(Vivor::CBinaryOutStream& out) const override
    {
        ints().write(out, m_x);
        ints().writeSince(out, m_y, kYSince);
    }

    void read(Vivor::CBinaryInStream& in) override
    {
        ints().read(in, m_x);
        ints().readSince(in, m_y, 0, kYSince);
    }

    std::uint64_t serializedSize(std::uint32_t version) const override { return version >= kYSince ? 8 : 4; }

    qal::base::CStringUtf8 dump(std::uint32_t version) const override
    {
        qal::base::CStringUtf8 text("Point(x=");
        text += qal::base::CStringUtf8::fromInt32(m_x);
        if (version >= kYSince) {
            text += ";y=";
            text += qal::base::CStringUtf8::fromInt32(m_y);
        }
        text += ")";
        return text;
    }

private:
    static const Vivor::CSerializer<int>& ints() { return Vivor::sharedSerializer<Vivor::CSerializer<int>>; }

    int m_x = 0;
    int m_y = 0;
};

// Holds its value behind a unique pointer, so it has no value copy.
class CBoxedRecord : public Vivor::ISerializable
{
public:
    CBoxedRecord() : m_value(std::make_unique<unsigned int>(0)) {}
    explicit CBoxedRecord(unsigned int value) : m_value(std::make_unique<unsigned int>(value)) {}

    unsigned int value() const { return *m_value; }

    void write(Vivor::CBinaryOutStream& out) const override { uints().write(out, *m_value); }
    void read(Vivor::CBinaryInStream& in) override { uints().read(in, *m_value); }
    std::uint64_t serializedSize(std::uint32_t /*version*/) const override { return 4; }
    qal::base::CStringUtf8 dump(std::uint32_t /*version*/) const override
    {
        return qal::base::CStringUtf8::fromUInt32(*m_value);
    }

private:
    static const Vivor::CSerializer<unsigned int>& uints()
    {
        return Vivor::sharedSerializer<Vivor::CSerializer<unsigned int>>;
    }

    std::unique_ptr<unsigned int> m_value;
};

} // namespace testsupport

namespace Vivor {
template <>
inline constexpr const char* kListTypeName<testsupport::CPointRecord> = "PointList";
template <>
inline constexpr const char* kRecordTypeName<testsupport::CPointRecord> = "Point";
template <>
inline constexpr const char* kListTypeName<testsupport::CBoxedRecord> = "BoxedList";
template <>
inline constexpr const char* kRecordTypeName<testsupport::CBoxedRecord> = "Boxed";
} // namespace Vivor
