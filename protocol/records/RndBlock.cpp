#include "protocol/records/RndBlock.h"

#include "base/errors/Exception.h"
#include "base/format/FormatText.h"
#include "protocol/records/FieldDumper.h"

#include <cstdio>
#include <cstring>

namespace Vivor {

using qal::base::CStringUtf8;

namespace {

constexpr std::size_t kValueSize = sizeof(std::uint32_t);

// Four bytes as eight upper-case hexadecimal digits, in memory order.
void appendHexBytes(CStringUtf8& text, const std::uint8_t* bytes)
{
    char digits[2 * kValueSize + 1];
    std::snprintf(digits, sizeof digits, "%02X%02X%02X%02X", bytes[0], bytes[1], bytes[2], bytes[3]);
    text.append(digits);
}

} // namespace

CRndBlock::CRndBlock(const TData& data) : m_data(data), m_position(0) {}

// The block as it is, 256 bytes; the text shows its first and last values
// while any is left.
struct CRndBlock::SFields
{
    struct SBlock
    {
        using Value = TData;
        using DefaultForm = fields::SNotDumped;

        static void write(CBinaryOutStream& out, const TData& data) { out.write(data.data(), data.size()); }
        static void read(CBinaryInStream& in, TData& data) { in.read(data.data(), data.size()); }
        static std::uint64_t size(const TData&, std::uint32_t) { return kBlockSize; }
    };

    static void appendValues(CRecordText& text, const CRndBlock& block)
    {
        if (block.remainingValues() == 0) {
            text.raw("empty");
            return;
        }
        CStringUtf8 values;
        appendHexBytes(values, block.m_data.data());
        values.append("...");
        appendHexBytes(values, block.m_data.data() + kBlockSize - kValueSize);
        text.raw(values);
    }

    template <typename TRecord, typename TTransfer>
    void operator()(TRecord& r, TTransfer& t) const
    {
        t.field("data", r.m_data, SBlock{});
        t.dumpPiece([&r](CRecordText& text) { appendValues(text, r); });
    }
};

namespace {

constexpr wire::SDumpStyle kDump = wire::dumpStyle("CRndBlock( ");

} // namespace

void CRndBlock::write(CBinaryOutStream& out) const
{
    wire::writeFields(*this, out, SFields{});
}

// A block read is unused.
void CRndBlock::read(CBinaryInStream& in)
{
    wire::readFields(*this, in, SFields{});
    m_position = 0;
}

std::uint64_t CRndBlock::serializedSize(std::uint32_t version) const
{
    return wire::fieldsSize(*this, version, SFields{});
}

CStringUtf8 CRndBlock::dump(std::uint32_t version) const
{
    return wire::dumpFields(*this, version, kDump, SFields{});
}

std::uint32_t CRndBlock::nextValue()
{
    // A position past the last whole value counts as used up too.
    if (m_position + kValueSize > kBlockSize)
        throw qal::base::ELogicError(qal::base::formatText("CRndBlock::nextValue invalid pos: pos=%1, max=%2",
                                                           m_position, kBlockSize));
    std::uint32_t value = 0;
    std::memcpy(&value, m_data.data() + m_position, kValueSize);
    m_position += kValueSize;
    return value;
}

std::uint64_t CRndBlock::remainingValues() const noexcept
{
    return m_position >= kBlockSize ? 0 : (kBlockSize - m_position) / kValueSize;
}

} // namespace Vivor
