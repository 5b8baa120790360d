#pragma once

// Builds the one-line log text of a record: a literal label before each value,
// numbers in decimal, flags in the form the record chooses, one-character
// codes as the character itself and enumeration codes as their converter keys.

#include "base/strings/StringUtf8.h"

#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace Vivor {

class CRecordText
{
public:
    // Starts the text with the opening (for example "CTableEvent( ").
    explicit CRecordText(const char* opening = "");

    // Appends a literal piece without a value.
    CRecordText& raw(const char* piece);
    CRecordText& raw(const qal::base::CStringUtf8& piece);
    CRecordText& raw(const char* begin, const char* end);

    // Integers in decimal, signed types with a leading '-' when negative.
    template <typename T>
    CRecordText& number(const char* label, T value)
    {
        static_assert(std::is_integral_v<T> && !std::is_same_v<T, bool>, "numbers only");
        if constexpr (std::is_signed_v<T>)
            return signedNumber(label, static_cast<long long>(value));
        else
            return unsignedNumber(label, static_cast<unsigned long long>(value));
    }

    CRecordText& text(const char* label, const qal::base::CStringUtf8& value);
    // "true" or "false".
    CRecordText& trueFalse(const char* label, bool value);
    // "yes" or "no".
    CRecordText& yesNo(const char* label, bool value);
    // The digit "1" or "0".
    CRecordText& digit(const char* label, bool value);
    // The character itself; "\0" for the code 0 (see appendCharCode).
    CRecordText& charCode(const char* label, std::int32_t code);
    // The key the named value-text converter holds for the code.
    CRecordText& valueKey(const char* label, const char* converterName, std::int32_t code);
    // The C form "%0.13g".
    CRecordText& real(const char* label, double value);
    // The money text of an amount in a money type (-1: none) as log texts show
    // it: formatted, with a leading zero, without a zero fraction, unconverted.
    CRecordText& funds(const char* label, long long amount, std::int32_t moneyType);

    const qal::base::CStringUtf8& str() const noexcept { return m_text; }
    qal::base::CStringUtf8 take() noexcept;

private:
    CRecordText& signedNumber(const char* label, long long value);
    CRecordText& unsignedNumber(const char* label, unsigned long long value);

    qal::base::CStringUtf8 m_text;
};

} // namespace Vivor
