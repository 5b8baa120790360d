#include "scl/fonts/Font.h"

#include "config/common/QtText.h"
#include "core/notifications/FatalCheck.h"
#include "scl/fonts/FontFaceMatch.h"

#include <QFont>
#include <QFontDatabase>
#include <QSet>

#include <cmath>

namespace Vivor::scl {

namespace {

// The installed families, read once per process on the first font built:
// fonts an application registers must be registered before that.
const QSet<QString>& installedFamilies()
{
    static const QSet<QString> families = [] {
        const QStringList list = QFontDatabase().families(QFontDatabase::Any);
        return QSet<QString>(list.begin(), list.end());
    }();
    return families;
}

} // namespace

int pointsToPixels(double points)
{
    return static_cast<int>(std::trunc(points * 96.0 / 72.0));
}

double pixelsToPoints(int pixels)
{
    return pixels * 72.0 / 96.0;
}

CFont::CFont() = default;

CFont::CFont(const qal::base::CStringUtf8& face, bool bold, bool italic, bool underline, int quality, double size,
             std::uint32_t color, const CScaling& scaling, const CScaling& altScaling)
    : m_face(face)
    , m_baseFace(face)
    , m_size(size)
    , m_bold(bold)
    , m_italic(italic)
    , m_underline(underline)
    , m_quality(quality)
    , m_color(color)
    , m_scaling(scaling)
    , m_altScaling(altScaling)
    , m_designSize(size)
{
}

CFont::CFont(const CFont& other)
    : m_face(other.m_face)
    , m_baseFace(other.m_baseFace)
    , m_size(other.m_size)
    , m_bold(other.m_bold)
    , m_italic(other.m_italic)
    , m_underline(other.m_underline)
    , m_quality(other.m_quality)
    , m_color(other.m_color)
    , m_shadowBlurRadius(other.m_shadowBlurRadius)
    , m_shadowColor(other.m_shadowColor)
    , m_shadowOffset(other.m_shadowOffset)
    , m_scaling(other.m_scaling)
    , m_altScaling(other.m_altScaling)
    , m_designSize(other.m_designSize)
{
}

CFont& CFont::operator=(const CFont& other)
{
    if (this == &other)
        return *this;
    m_font.reset();
    m_resolvedFamily = qal::base::CStringUtf8();
    m_face = other.m_face;
    m_baseFace = other.m_baseFace;
    m_size = other.m_size;
    m_bold = other.m_bold;
    m_italic = other.m_italic;
    m_underline = other.m_underline;
    m_quality = other.m_quality;
    m_color = other.m_color;
    m_shadowBlurRadius = other.m_shadowBlurRadius;
    m_shadowColor = other.m_shadowColor;
    m_shadowOffset = other.m_shadowOffset;
    m_scaling = other.m_scaling;
    m_altScaling = other.m_altScaling;
    m_designSize = other.m_designSize;
    return *this;
}

CFont::~CFont() = default;

QFont* CFont::qFont() const
{
    if (!m_font)
        createQFont();
    return m_font.get();
}

const qal::base::CStringUtf8& CFont::resolvedFamily() const
{
    qFont();
    return m_resolvedFamily;
}

void CFont::createQFont() const
{
    if (m_font)
        cc::failAssertion("sclfont, createQFont", "m_font == NULL");

    const QSet<QString>& families = installedFamilies();
    const CFontFaceMatch match = matchFontFace(toQString(m_face), m_bold,
                                               [&families](const QString& name) { return families.contains(name); });
    m_resolvedFamily = fromQString(match.family);

    auto font = std::make_unique<QFont>(match.family, static_cast<int>(std::trunc(m_size)), match.weight, m_italic);
    font->setPixelSize(pointsToPixels(m_size));
    if (m_underline)
        font->setUnderline(true);
    font->setStyleStrategy(m_quality == fqNonAntialiased ? QFont::NoAntialias : QFont::PreferAntialias);
    m_font = std::move(font);
}

void CFont::resetQFont()
{
    m_font.reset();
}

void CFont::setFace(const qal::base::CStringUtf8& face)
{
    if (face == m_face)
        return;
    m_font.reset();
    m_face = face;
    m_baseFace = face;
}

void CFont::setSize(double size)
{
    if (size == m_size)
        return;
    m_font.reset();
    m_size = size;
}

void CFont::setBold(bool bold)
{
    if (bold == m_bold)
        return;
    m_font.reset();
    m_bold = bold;
}

void CFont::setItalic(bool italic)
{
    if (italic == m_italic)
        return;
    m_font.reset();
    m_italic = italic;
}

void CFont::setUnderline(bool underline)
{
    if (underline == m_underline)
        return;
    m_font.reset();
    m_underline = underline;
}

void CFont::setQuality(int quality)
{
    if (quality == m_quality)
        return;
    m_font.reset();
    m_quality = quality;
}

void CFont::setStyle(const qal::base::CStringUtf8& style)
{
    const QString lowerStyle = toQString(style).toLower();
    qal::base::CStringUtf8 face = m_baseFace;
    if (!style.empty() && !lowerStyle.contains(QLatin1String("normal")) &&
        !lowerStyle.contains(QLatin1String("regular"))) {
        face += " ";
        face += style;
    }
    if (face.empty() || face == m_face)
        return;
    m_font.reset();
    m_face = face;
}

void CFont::setScaling(const CScaling& scaling)
{
    m_scaling = scaling;
    m_altScaling = scaling;
}

void CFont::setQFont(const QFont& font)
{
    m_font = std::make_unique<QFont>(font);
    m_face = fromQString(font.family());
    m_baseFace = m_face;
    m_size = font.pixelSize() > 0 ? pixelsToPoints(font.pixelSize()) : font.pointSizeF() - 1.0;
    m_bold = font.weight() >= 58;
    m_italic = font.style() != QFont::StyleNormal;
    m_underline = font.underline();
    m_quality = fqClearType;
    m_color = 0xFF000000u;
    m_shadowBlurRadius = 0;
    m_shadowColor = 0;
    m_shadowOffset = CPoint();
    m_designSize = m_size;
}

} // namespace Vivor::scl
