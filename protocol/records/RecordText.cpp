#include "protocol/records/RecordText.h"

#include "protocol/money/FundsText.h"
#include "protocol/money/MoneyTypes.h"
#include "protocol/text/CharCodeText.h"
#include "protocol/text/ValueKeys.h"

#include <utility>

namespace Vivor {

using qal::base::CStringUtf8;

namespace {

// Log texts reserve room for a typical line up front.
constexpr std::size_t kTypicalTextCapacity = 256;

} // namespace

CRecordText::CRecordText(const char* opening) : m_text(kTypicalTextCapacity)
{
    m_text.append(opening);
}

CRecordText& CRecordText::raw(const char* piece)
{
    m_text.append(piece);
    return *this;
}

CRecordText& CRecordText::raw(const CStringUtf8& piece)
{
    m_text.append(piece);
    return *this;
}

CRecordText& CRecordText::raw(const char* begin, const char* end)
{
    m_text.append(begin, end);
    return *this;
}

CRecordText& CRecordText::signedNumber(const char* label, long long value)
{
    m_text.append(label);
    m_text.append(CStringUtf8::fromInt64(value));
    return *this;
}

CRecordText& CRecordText::unsignedNumber(const char* label, unsigned long long value)
{
    m_text.append(label);
    m_text.append(CStringUtf8::fromUInt64(value));
    return *this;
}

CRecordText& CRecordText::text(const char* label, const CStringUtf8& value)
{
    m_text.append(label);
    m_text.append(value);
    return *this;
}

CRecordText& CRecordText::trueFalse(const char* label, bool value)
{
    m_text.append(label);
    m_text.append(value ? "true" : "false");
    return *this;
}

CRecordText& CRecordText::yesNo(const char* label, bool value)
{
    m_text.append(label);
    m_text.append(value ? "yes" : "no");
    return *this;
}

CRecordText& CRecordText::digit(const char* label, bool value)
{
    m_text.append(label);
    m_text.append(value ? "1" : "0");
    return *this;
}

CRecordText& CRecordText::charCode(const char* label, std::int32_t code)
{
    m_text.append(label);
    appendCharCode(m_text, code);
    return *this;
}

CRecordText& CRecordText::valueKey(const char* label, const char* converterName, std::int32_t code)
{
    m_text.append(label);
    m_text.append(Vivor::valueKey(converterName, code));
    return *this;
}

CRecordText& CRecordText::real(const char* label, double value)
{
    m_text.append(label);
    m_text.append(CStringUtf8::fromDouble(value));
    return *this;
}

CRecordText& CRecordText::funds(const char* label, long long amount, std::int32_t moneyType)
{
    m_text.append(label);
    m_text.append(formatFunds(amount, moneyType, true, true, false, kNoMoneyType));
    return *this;
}

CStringUtf8 CRecordText::take() noexcept
{
    return std::move(m_text);
}

} // namespace Vivor
