#pragma once

// Characters drawn from images: a text renders as its characters' images
// side by side, top-aligned, without spacing.

#include "base/strings/StringUtf8.h"
#include "scl/images/Image.h"

#include <map>
#include <string>

namespace Vivor::scl {

class CImageFont
{
public:
    CImageFont();

    // One character per key; a later image replaces an earlier one.
    void setCharImage(const qal::base::CStringUtf8& key, const CImage& image);
    void clear();
    // Characters without an image are skipped and take no room.
    CImage render(const qal::base::CStringUtf8& text) const;

private:
    std::map<std::string, CImage> m_chars;
};

} // namespace Vivor::scl
