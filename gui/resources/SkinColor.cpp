#include "gui/resources/SkinColor.h"

namespace Vivor::gui {

namespace {

int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

} // namespace

std::uint32_t colorFromText(const qal::base::CStringUtf8& text)
{
    const std::size_t size = text.size();
    if ((size != 7 && size != 9) || text.c_str()[0] != '#')
        return 0;
    std::uint32_t argb = 0;
    for (std::size_t i = 1; i < size; ++i) {
        const int digit = hexDigit(text.c_str()[i]);
        if (digit < 0)
            return 0;
        argb = argb * 16 + static_cast<std::uint32_t>(digit);
    }
    const std::uint32_t alpha = size == 7 ? 0xFFu : (argb >> 24) & 0xFFu;
    const std::uint32_t red = (argb >> 16) & 0xFFu;
    const std::uint32_t green = (argb >> 8) & 0xFFu;
    const std::uint32_t blue = argb & 0xFFu;
    return (alpha << 24) | (blue << 16) | (green << 8) | red;
}

std::uint32_t parseColor(const qal::base::CStringUtf8& text)
{
    const qal::base::CStringUtf8 trimmed = text.trim();
    if (trimmed.empty())
        return 0xFF000000u;
    return colorFromText(trimmed);
}

} // namespace Vivor::gui
