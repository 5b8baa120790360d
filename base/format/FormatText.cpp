#include "base/format/FormatText.h"

#include "base/errors/Exception.h"

namespace qal::base {

void CFormatArg::appendTo(CStringUtf8& out) const
{
    switch (m_kind) {
    case Kind::String:
        out.append(*m_string);
        break;
    case Kind::CString:
        if (m_cString != nullptr)
            out.append(m_cString);
        break;
    case Kind::Char:
        if (m_signed == 0)
            out.append("\\0");
        else
            out.appendAnsiChar(static_cast<char>(m_signed));
        break;
    case Kind::Signed:
        out.append(CStringUtf8::fromInt64(m_signed));
        break;
    case Kind::Unsigned:
        out.append(CStringUtf8::fromUInt64(m_unsigned));
        break;
    }
}

CStringUtf8 formatTextArgs(const CStringUtf8& textTemplate, const CFormatArg* args, int count)
{
    CStringUtf8 out(256);
    const char* p = textTemplate.begin();
    const char* const end = textTemplate.end();
    while (p != nullptr && p < end) {
        if (*p != '%') {
            out.appendChar(p);
            p = CStringUtf8::nextChar(p);
            continue;
        }
        ++p; // the "%" itself is never written
        if (p >= end)
            break;
        const int index = *p - '1';
        if (index >= 0 && index < count)
            args[index].appendTo(out);
        else
            out.appendChar(p);
        p = CStringUtf8::nextChar(p);
    }
    return CStringUtf8(out);
}

} // namespace qal::base
