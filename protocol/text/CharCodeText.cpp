#include "protocol/text/CharCodeText.h"

namespace Vivor {

using qal::base::CStringUtf8;

void appendCharCode(CStringUtf8& text, std::int32_t code)
{
    const auto byte = static_cast<std::uint8_t>(code);
    if (byte == 0)
        text.append("\\0");
    else if (byte < 0x80)
        text.appendAnsiChar(static_cast<char>(byte));
    else
        text.append(CStringUtf8::fromUInt32(byte));
}

CStringUtf8 charCodeText(std::int32_t code)
{
    CStringUtf8 text;
    appendCharCode(text, code);
    return text;
}

} // namespace Vivor
