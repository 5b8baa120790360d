#pragma once

// How the control library describes text appearance: a face name as a skin
// writes it, a size in points, bold, italic and underline, a rendering
// quality, the text colour and shadow, and how the size follows the form's
// scaling. The Qt font it stands for is built when first asked for and kept
// until an input of it changes. Sizes are points at 96 dots per inch. Copied
// and assigned as a value; GUI thread only.

#include "base/strings/StringUtf8.h"
#include "scl/geometry/Point.h"
#include "scl/scaling/Scaling.h"

#include <cstdint>
#include <memory>

class QFont;

namespace Vivor::scl {

enum FontQuality : int {
    fqDefault = 0,
    fqDraft = 1,
    fqProof = 2,
    fqNonAntialiased = 3,
    fqAntialiased = 4,
    fqClearType = 5,
};

// trunc(points x 96 / 72), held to int's range; not a number gives 0.
int pointsToPixels(double points);
// pixels x 72 / 96
double pixelsToPoints(int pixels);

class CFont
{
public:
    CFont();
    CFont(const qal::base::CStringUtf8& face, bool bold, bool italic, bool underline, int quality, double size,
          std::uint32_t color, const CScaling& scaling, const CScaling& altScaling);
    // A copy starts without a Qt font and without a resolved family.
    CFont(const CFont& other);
    CFont& operator=(const CFont& other);
    ~CFont();

    // The cached Qt font, built on the first call after a change. Owned by the
    // description; valid until its next change or its end.
    QFont* qFont() const;
    // The installed family the face name was matched to.
    const qal::base::CStringUtf8& resolvedFamily() const;
    // Builds the Qt font; there must be none cached yet.
    void createQFont() const;
    void resetQFont();

    const qal::base::CStringUtf8& face() const { return m_face; }
    const qal::base::CStringUtf8& baseFace() const { return m_baseFace; }
    double size() const { return m_size; }
    double designSize() const { return m_designSize; }
    bool isBold() const { return m_bold; }
    bool isItalic() const { return m_italic; }
    bool isUnderline() const { return m_underline; }
    int quality() const { return m_quality; }
    std::uint32_t color() const { return m_color; }
    int shadowBlurRadius() const { return m_shadowBlurRadius; }
    std::uint32_t shadowColor() const { return m_shadowColor; }
    const CPoint& shadowOffset() const { return m_shadowOffset; }
    const CScaling& scaling() const { return m_scaling; }
    const CScaling& altScaling() const { return m_altScaling; }

    // Each drops the cached Qt font when the value changes.
    void setFace(const qal::base::CStringUtf8& face);
    void setSize(double size);
    // The size as the skin gave it, before any scaling.
    void setDesignSize(double size) { m_designSize = size; }
    void setBold(bool bold);
    void setItalic(bool italic);
    void setUnderline(bool underline);
    void setQuality(int quality);
    // The base face followed by the style word; "Normal", "Regular" or an
    // empty style give the base face back.
    void setStyle(const qal::base::CStringUtf8& style);

    // Read by whoever draws the text; the Qt font does not depend on them.
    void setColor(std::uint32_t color) { m_color = color; }
    void setShadowColor(std::uint32_t color) { m_shadowColor = color; }
    void setShadowBlurRadius(int radius) { m_shadowBlurRadius = radius; }
    void setShadowOffset(const CPoint& offset) { m_shadowOffset = offset; }
    // Sets the normal and the alternative rule.
    void setScaling(const CScaling& scaling);
    void setAltScaling(const CScaling& scaling) { m_altScaling = scaling; }

    // Takes the Qt font as it is and describes it: face, size, bold, italic
    // and underline from it, everything else back to its default.
    void setQFont(const QFont& font);

private:
    mutable std::unique_ptr<QFont> m_font;
    qal::base::CStringUtf8 m_face{"Arial"};
    qal::base::CStringUtf8 m_baseFace{"Arial"};
    mutable qal::base::CStringUtf8 m_resolvedFamily;
    double m_size = 10.0;
    bool m_bold = false;
    bool m_italic = false;
    bool m_underline = false;
    int m_quality = fqClearType;
    std::uint32_t m_color = 0xFF000000u;
    int m_shadowBlurRadius = 0;
    std::uint32_t m_shadowColor = 0;
    CPoint m_shadowOffset;
    CScaling m_scaling;
    CScaling m_altScaling;
    double m_designSize = 10.0;
};

} // namespace Vivor::scl
