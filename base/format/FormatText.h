#pragma once

// Fills the numbered placeholders "%1".."%5" of a text template with arguments.

#include "base/strings/StringUtf8.h"

#include <cstdint>

namespace qal::base {

// One argument of formatText; its text is made only when its placeholder is met.
class CFormatArg
{
public:
    CFormatArg(const CStringUtf8& value) : m_kind(Kind::String), m_string(&value) {}
    CFormatArg(const char* value) : m_kind(Kind::CString), m_cString(value) {}
    CFormatArg(char value) : m_kind(Kind::Char), m_signed(value) {}
    CFormatArg(int value) : m_kind(Kind::Signed), m_signed(value) {}
    CFormatArg(long value) : m_kind(Kind::Signed), m_signed(value) {}
    CFormatArg(long long value) : m_kind(Kind::Signed), m_signed(value) {}
    CFormatArg(unsigned int value) : m_kind(Kind::Unsigned), m_unsigned(value) {}
    CFormatArg(unsigned long value) : m_kind(Kind::Unsigned), m_unsigned(value) {}
    CFormatArg(unsigned long long value) : m_kind(Kind::Unsigned), m_unsigned(value) {}

    void appendTo(CStringUtf8& out) const;

private:
    enum class Kind { String, CString, Char, Signed, Unsigned };
    Kind m_kind;
    union {
        const CStringUtf8* m_string;
        const char* m_cString;
        std::int64_t m_signed;
        std::uint64_t m_unsigned;
    };
};

CStringUtf8 formatTextArgs(const CStringUtf8& textTemplate, const CFormatArg* args, int count);

template <typename... Args>
CStringUtf8 formatText(const CStringUtf8& textTemplate, const Args&... args)
{
    static_assert(sizeof...(Args) >= 1 && sizeof...(Args) <= 5, "formatText takes one to five arguments");
    const CFormatArg list[] = {CFormatArg(args)...};
    return formatTextArgs(textTemplate, list, static_cast<int>(sizeof...(Args)));
}

} // namespace qal::base
