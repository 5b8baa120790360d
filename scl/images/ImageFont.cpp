#include "scl/images/ImageFont.h"

#include <algorithm>

namespace Vivor::scl {

CImageFont::CImageFont() = default;

void CImageFont::setCharImage(const qal::base::CStringUtf8& key, const CImage& image)
{
    m_chars[std::string(key.c_str(), key.size())] = image;
}

void CImageFont::clear()
{
    m_chars.clear();
}

CImage CImageFont::render(const qal::base::CStringUtf8& text) const
{
    CImage result;
    const char* p = text.begin();
    while (p != nullptr && p < text.end()) {
        const char* next = qal::base::CStringUtf8::nextChar(p);
        if (next == nullptr || next > text.end())
            next = text.end();
        const auto found = m_chars.find(std::string(p, static_cast<std::size_t>(next - p)));
        p = next;
        if (found == m_chars.end())
            continue;
        const CImage& glyph = found->second;
        const int width = result.width();
        const int height = result.height();
        CImage canvas;
        result.extended(0, width + glyph.width(), 0, std::max(height, glyph.height()), canvas);
        glyph.copyRectTo(glyph.rect(), canvas, CPoint(width, 0));
        result = canvas;
    }
    return result;
}

} // namespace Vivor::scl
