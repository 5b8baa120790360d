#include "protocol/records/AttributeInfo.h"

#include "protocol/records/FieldDumper.h"

namespace Vivor {

using qal::base::CStringUtf8;

namespace {

using namespace fields;

// The type first, in brackets, and only when it is not 0.
void appendType(CRecordText& text, std::uint32_t type)
{
    if (type != 0)
        text.number("[", type).raw("] ");
}

constexpr const char* kDumpOrder[] = {"type"};

constexpr wire::SDumpStyle kDump = wire::SDumpStyle().closedBy("'").ordered(kDumpOrder);

} // namespace

struct CAttributeInfo::SFields
{
    template <typename TRecord, typename TTransfer>
    void operator()(TRecord& r, TTransfer& t) const
    {
        t.text("name", r.m_name, label("'"));
        t.text("value", r.m_value, label("':'"));
        t.varU32("type", r.m_type, since(kAttributeTypeSinceVersion).dumpedAlways(), dumpedRaw(appendType));
    }
};

CAttributeInfo::CAttributeInfo(std::uint32_t type, const CStringUtf8& name, const CStringUtf8& value)
    : m_type(type), m_name(name), m_value(value)
{
}

void CAttributeInfo::write(CBinaryOutStream& out) const
{
    wire::writeFields(*this, out, SFields{});
}

void CAttributeInfo::read(CBinaryInStream& in)
{
    wire::readFields(*this, in, SFields{});
}

std::uint64_t CAttributeInfo::serializedSize(std::uint32_t version) const
{
    return wire::fieldsSize(*this, version, SFields{});
}

CStringUtf8 CAttributeInfo::dump(std::uint32_t version) const
{
    return wire::dumpFields(*this, version, kDump, SFields{});
}

bool CAttributeInfo::operator==(const CAttributeInfo& other) const
{
    return m_type == other.m_type && m_name == other.m_name && m_value == other.m_value;
}

} // namespace Vivor
