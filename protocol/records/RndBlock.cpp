#include "protocol/records/RndBlock.h"

#include "base/errors/Exception.h"
#include "base/format/FormatText.h"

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

void CRndBlock::write(CBinaryOutStream& out) const
{
    out.write(m_data.data(), m_data.size());
}

void CRndBlock::read(CBinaryInStream& in)
{
    in.read(m_data.data(), m_data.size());
    m_position = 0;
}

std::uint64_t CRndBlock::serializedSize(std::uint32_t /*version*/) const
{
    return kBlockSize;
}

CStringUtf8 CRndBlock::dump(std::uint32_t /*version*/) const
{
    if (remainingValues() == 0)
        return CStringUtf8("CRndBlock( empty )");
    CStringUtf8 text("CRndBlock( ");
    appendHexBytes(text, m_data.data());
    text.append("...");
    appendHexBytes(text, m_data.data() + kBlockSize - kValueSize);
    text.append(" )");
    return text;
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
