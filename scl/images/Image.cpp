#include "scl/images/Image.h"

#include "base/format/FormatText.h"
#include "config/common/CommonHelpers.h"
#include "config/common/QtText.h"
#include "scl/images/ImageCaches.h"
#include "scl/images/ScreenDensity.h"

#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <QSvgRenderer>

#include <cstring>

using qal::base::CStringUtf8;

namespace Vivor::scl {

namespace {

QString upperSuffix(const CStringUtf8& fileName)
{
    return QFileInfo(toQString(fileName)).suffix().toUpper();
}

CSize viewBoxSize(const QSvgRenderer& renderer)
{
    const QRect box = renderer.viewBox();
    return CSize(box.width(), box.height());
}

CSize logicalSize(const QPixmap& pixmap)
{
    const double ratio = pixmap.devicePixelRatio();
    return CSize(static_cast<int>(pixmap.width() / ratio), static_cast<int>(pixmap.height() / ratio));
}

QRect deviceRect(const CPosition& rect, double ratio)
{
    const CPosition device = rect.scaled(ratio, false);
    return QRect(device.left(), device.top(), device.width, device.height);
}

} // namespace

CImage::CImage() = default;

CImage::CImage(int width, int height)
{
    const double ratio = screenPixelRatio();
    m_pixmap = QPixmap(static_cast<int>(width * ratio), static_cast<int>(height * ratio));
    m_pixmap.setDevicePixelRatio(ratio);
    m_pixmap.fill(Qt::transparent);
    m_naturalSize = m_size = CSize(width, height);
    m_sourceRect = CPosition(0, 0, width, height);
}

CImage::CImage(int width, int height, std::uint32_t color)
{
    m_pixmap = QPixmap(width, height);
    m_pixmap.fill(QColor(static_cast<int>(color & 0xFF), static_cast<int>((color >> 8) & 0xFF),
                         static_cast<int>((color >> 16) & 0xFF), static_cast<int>(color >> 24)));
    m_naturalSize = m_size = CSize(width, height);
    m_sourceRect = CPosition(0, 0, width, height);
}

CImage::CImage(const CImage& other) = default;

CImage& CImage::operator=(const CImage& other)
{
    if (this == &other)
        return *this;
    m_pixmap = other.m_animated ? QPixmap() : other.m_pixmap;
    m_svg = other.m_svg;
    m_animated = other.m_animated;
    m_fileName = other.m_fileName;
    m_scale = other.m_scale;
    m_sourceRect = other.m_sourceRect;
    m_naturalSize = other.m_naturalSize;
    m_size = other.m_size;
    m_layers = other.m_layers;
    m_brightness = other.m_brightness;
    m_opacity = other.m_opacity;
    m_unloaded = other.m_unloaded;
    m_keepRendered = other.m_keepRendered;
    return *this;
}

CImage::~CImage() = default;

void CImage::clear()
{
    const bool keep = m_keepRendered;
    *this = CImage();
    m_keepRendered = keep;
}

bool CImage::isNull() const
{
    return m_svg == nullptr && !m_animated && m_pixmap.isNull() && !m_unloaded;
}

bool CImage::hasContent() const
{
    return m_svg != nullptr || m_animated || !m_pixmap.isNull() || m_unloaded;
}

bool CImage::isScaled() const
{
    return m_size != m_sourceRect.size();
}

double CImage::scaleX() const
{
    if (m_sourceRect.width <= 0 || m_size.width == m_sourceRect.width)
        return 1.0;
    return static_cast<double>(m_size.width) / m_sourceRect.width;
}

double CImage::scaleY() const
{
    if (m_sourceRect.height <= 0 || m_size.height == m_sourceRect.height)
        return 1.0;
    return static_cast<double>(m_size.height) / m_sourceRect.height;
}

QPixmap& CImage::pixmap()
{
    return const_cast<QPixmap&>(static_cast<const CImage*>(this)->pixmap());
}

const QPixmap& CImage::pixmap() const
{
    if (m_pixmap.isNull() && !m_unloaded) {
        if (m_svg != nullptr) {
            renderSvgPixmap();
        } else if (m_animated) {
            CImage frame;
            if (loadPixmapFile(frame, resolvedFileName()))
                m_pixmap = frame.m_pixmap;
        }
    }
    return m_pixmap;
}

CStringUtf8 CImage::resolvedFileName() const
{
    return resolveFileName(m_fileName);
}

CStringUtf8 CImage::resolvedFileName()
{
    return resolveFileName(m_fileName);
}

CStringUtf8 CImage::resolveFileName(const CStringUtf8& fileName, int* scale)
{
    CStringUtf8 name = fileName;
    int density = 1;
    if (isHighDensityScreen()) {
        CStringUtf8 variant = fileName;
        const int found = findScaledVariant(variant, common::roundToInt(screenPixelRatio()));
        if (found >= 2) {
            name = variant;
            density = found;
        }
    }
    if (scale != nullptr)
        *scale = density;
    return name;
}

int CImage::findScaledVariant(CStringUtf8& fileName, int density)
{
    if (density < 2)
        return density;
    const QString name = toQString(fileName);
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    const QString stem = dot < 0 ? name : name.left(dot);
    const QString extension = dot < 0 ? QString() : name.mid(dot);
    for (int d = density; d >= 2; --d) {
        const QString candidate = stem + QLatin1Char('@') + QString::number(d) + QLatin1Char('x') + extension;
        if (QFile::exists(candidate)) {
            fileName = fromQString(candidate);
            return d;
        }
    }
    return 1;
}

bool CImage::isSvgFile(const CStringUtf8& fileName)
{
    const QString suffix = upperSuffix(fileName);
    return suffix == QLatin1String("SVG") || suffix == QLatin1String("SVGZ");
}

bool CImage::isAnimatedFile(const CStringUtf8& fileName)
{
    const QString suffix = upperSuffix(fileName);
    if (suffix != QLatin1String("GIF") && suffix != QLatin1String("WEBP"))
        return false;
    QImageReader reader(toQString(fileName));
    return reader.canRead() && reader.supportsAnimation() && reader.imageCount() >= 2;
}

bool CImage::load(const CStringUtf8& fileName, const CPosition& sourceRect)
{
    clear();
    CImageCaches& caches = CImageCaches::instance();
    if (caches.pixmaps.size() > CImageCaches::kPixmapLimit)
        caches.pixmaps.clear();

    const CStringUtf8 resolved = resolveFileName(fileName, &m_scale);
    const std::string key = CImageCaches::key(resolved);
    const bool wantsRect = sourceRect.width > 0 && sourceRect.height > 0;

    if (isSvgFile(resolved)) {
        const auto cached = caches.renderers.find(key);
        if (cached != caches.renderers.end()) {
            if (cached->second != nullptr && cached->second->isValid())
                m_svg = cached->second;
            else
                caches.renderers.erase(cached);
        }
        if (m_svg == nullptr) {
            auto renderer = std::make_shared<QSvgRenderer>();
            if (!renderer->load(toQString(resolved)) || !renderer->isValid()) {
                m_scale = 1;
                return false;
            }
            m_svg = renderer;
            caches.renderers[key] = renderer;
            caches.sizes[key] = viewBoxSize(*renderer);
        }
        m_naturalSize = viewBoxSize(*m_svg);
    } else if (isAnimatedFile(resolved)) {
        m_animated = true;
        const QSize size = QImageReader(toQString(resolved)).size();
        m_naturalSize = CSize(size.width(), size.height());
    } else {
        if (!loadPixmapFile(*this, resolved)) {
            m_scale = 1;
            return false;
        }
        if (isHighDensityScreen())
            m_pixmap.setDevicePixelRatio(m_scale);
        if (wantsRect)
            m_pixmap = m_pixmap.copy(deviceRect(sourceRect, m_pixmap.devicePixelRatio()));
        if (!isHighDensityScreen())
            m_pixmap.setDevicePixelRatio(1.0);
        m_naturalSize = logicalSize(m_pixmap);
    }

    if (wantsRect)
        m_sourceRect = sourceRect;
    else
        m_sourceRect = CPosition(0, 0, m_naturalSize.width, m_naturalSize.height);
    m_size = m_sourceRect.size();
    m_fileName = fileName;
    if (m_svg != nullptr && m_keepRendered)
        renderSvgPixmap();
    return true;
}

bool CImage::loadPixmapFile(CImage& image, const CStringUtf8& resolvedName)
{
    CImageCaches& caches = CImageCaches::instance();
    const std::string key = CImageCaches::key(resolvedName);
    const auto cached = caches.pixmaps.find(key);
    if (cached != caches.pixmaps.end()) {
        image.m_pixmap = cached->second;
        return true;
    }
    const QString name = toQString(resolvedName);
    QPixmap pixmap;
    if (!pixmap.load(name)) {
        if (!QFile::exists(name))
            return false;
        bool loaded = false;
        for (const char* format : {"JPG", "GIF", "BMP"}) {
            if (pixmap.load(name, format)) {
                loaded = true;
                break;
            }
        }
        if (!loaded)
            return false;
    }
    caches.pixmaps[key] = pixmap;
    caches.sizes[key] = CSize(pixmap.width(), pixmap.height());
    image.m_pixmap = pixmap;
    return true;
}

bool CImage::loadFromData(const std::uint8_t* data, std::size_t length)
{
    clear();
    if (data == nullptr)
        return false;
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<int>(length));
    if (bytes.startsWith("<?xml")) {
        auto renderer = std::make_shared<QSvgRenderer>();
        if (!renderer->load(bytes) || !renderer->isValid())
            return false;
        m_svg = renderer;
        m_naturalSize = viewBoxSize(*renderer);
    } else {
        QByteArray copy(bytes.constData(), bytes.size());
        QBuffer buffer(&copy);
        buffer.open(QIODevice::ReadOnly);
        QImageReader reader(&buffer);
        if (reader.canRead() && reader.supportsAnimation() && reader.imageCount() > 1) {
            m_animated = true;
            return true;
        }
        QPixmap pixmap;
        if (!pixmap.loadFromData(copy))
            return false;
        m_pixmap = pixmap;
        m_naturalSize = logicalSize(pixmap);
    }
    m_sourceRect = CPosition(0, 0, m_naturalSize.width, m_naturalSize.height);
    m_size = m_naturalSize;
    return true;
}

void CImage::setPixmap(const QPixmap& pixmap)
{
    m_pixmap = pixmap;
    m_fileName = CStringUtf8();
    m_scale = common::roundToInt(pixmap.devicePixelRatio());
    m_svg.reset();
    m_animated = false;
    m_layers.clear();
    if (pixmap.isNull()) {
        m_sourceRect = CPosition();
        m_naturalSize = m_size = CSize();
    } else {
        m_naturalSize = logicalSize(pixmap);
        m_sourceRect = CPosition(0, 0, m_naturalSize.width, m_naturalSize.height);
        m_size = m_naturalSize;
    }
    m_brightness = m_opacity = 255;
    m_unloaded = false;
}

void CImage::setSourceRect(const CPosition& rect)
{
    if (rect == m_sourceRect || rect.isNull() || m_fileName.empty())
        return;
    m_sourceRect = rect;
    m_size = rect.size();
    if (isNull() || m_unloaded)
        return;
    if (!m_layers.empty()) {
        unload();
        reload();
    } else if (m_svg != nullptr) {
        if (!m_pixmap.isNull()) {
            m_pixmap = QPixmap();
            renderSvgPixmap();
        }
    } else if (m_animated) {
        m_pixmap = QPixmap();
    } else {
        m_pixmap = m_pixmap.copy(deviceRect(rect, m_pixmap.devicePixelRatio()));
    }
}

void CImage::unload()
{
    if (m_svg != nullptr || m_animated) {
        m_pixmap = QPixmap();
    } else if (!m_fileName.empty()) {
        m_pixmap = QPixmap();
        m_unloaded = true;
    }
    for (CImageLayer& layer : m_layers)
        layer.image.unload();
}

void CImage::reload()
{
    if (!m_unloaded) {
        for (CImageLayer& layer : m_layers) {
            if (layer.image.m_svg == nullptr && layer.image.m_unloaded)
                layer.image.reload();
        }
        return;
    }
    if (m_fileName.empty())
        return;
    CImage fresh;
    if (!fresh.load(m_fileName))
        return;
    if (fresh.m_sourceRect != m_sourceRect) {
        CImage cut;
        fresh.copyRectTo(m_sourceRect, cut, CPoint(-1, -1));
        fresh = cut;
    }
    if (m_sourceRect.size() != m_size) {
        CImage sized;
        fresh.scaled(m_size.width, m_size.height, sized);
        fresh = sized;
    }
    if (m_brightness != 255) {
        CImage adjusted;
        fresh.copyTo(fresh.rect(), 0, 0, adjusted, m_brightness, true);
        fresh = adjusted;
    }
    if (m_opacity != 255) {
        CImage adjusted;
        fresh.copyTo(fresh.rect(), 0, 0, adjusted, m_opacity, false);
        fresh = adjusted;
    }
    m_pixmap = fresh.pixmap();
    m_unloaded = false;
    drawLayers();
}

void CImage::setKeepRendered(bool keep)
{
    if (keep == m_keepRendered)
        return;
    m_keepRendered = keep;
    if (m_svg == nullptr)
        return;
    if (keep) {
        if (m_pixmap.isNull())
            renderSvgPixmap();
    } else {
        m_pixmap = QPixmap();
    }
}

CStringUtf8 CImage::renderCacheKey() const
{
    const qal::base::CFormatArg args[] = {m_sourceRect.left(), m_sourceRect.top(), m_sourceRect.width,
                                          m_sourceRect.height, m_size.width,         m_size.height,
                                          m_scale};
    CStringUtf8 key = m_fileName;
    key += qal::base::formatTextArgs(" (%1,%2 %3x%4) (%5x%6) %7", args, 7);
    return key;
}

void CImage::renderSvgPixmap() const
{
    CImageCaches& caches = CImageCaches::instance();
    const bool plain = m_layers.empty() && m_brightness == 255 && m_opacity == 255;
    const std::string key = plain ? CImageCaches::key(renderCacheKey()) : std::string();
    if (plain) {
        const auto cached = caches.pixmaps.find(key);
        if (cached != caches.pixmaps.end()) {
            m_pixmap = cached->second;
            return;
        }
    }
    CImage canvas(m_size.width, m_size.height);
    {
        QPainter painter(&canvas.m_pixmap);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
        renderSvg(&painter, CPoint(0, 0), *this, m_size);
    }
    m_pixmap = canvas.m_pixmap;
    const_cast<CImage*>(this)->drawLayers();
    if (plain)
        caches.pixmaps[key] = m_pixmap;
}

CSize CImage::imageFileSize(const CStringUtf8& fileName)
{
    CImageCaches& caches = CImageCaches::instance();
    const std::string key = CImageCaches::key(fileName);
    const auto cached = caches.sizes.find(key);
    if (cached != caches.sizes.end())
        return cached->second;
    if (!QFile::exists(toQString(fileName)))
        return CSize();
    CSize size;
    if (isSvgFile(fileName)) {
        size = readImageSize(fileName, "SVG", false);
    } else if (isAnimatedFile(fileName)) {
        size = readImageSize(fileName, "", true);
    } else {
        for (const char* format : {"PNG", "JPG", "GIF", "WEBP", "BMP"}) {
            size = readImageSize(fileName, format, false);
            if (size.width > 0 && size.height > 0)
                break;
        }
    }
    if (size.width <= 0 || size.height <= 0)
        return CSize();
    caches.sizes[key] = size;
    return size;
}

CSize CImage::readImageSize(const CStringUtf8& fileName, const char* format, bool detect)
{
    const QString name = toQString(fileName);
    QImageReader reader(name, QByteArray(format));
    reader.setAutoDetectImageFormat(detect);
    if (reader.canRead()) {
        const QSize size = reader.size();
        if (size.width() > 0 && size.height() > 0)
            return CSize(size.width(), size.height());
    }
    if (!isSvgFile(fileName))
        return CSize();
    auto renderer = std::make_shared<QSvgRenderer>();
    if (!renderer->load(name) || !renderer->isValid())
        return CSize();
    CImageCaches& caches = CImageCaches::instance();
    const std::string key = CImageCaches::key(fileName);
    const CSize size = viewBoxSize(*renderer);
    caches.renderers[key] = renderer;
    caches.sizes[key] = size;
    return size;
}

void CImage::clearImageCaches()
{
    CImageCaches::instance().clear();
}

void CImage::removeCachedImages(const CStringUtf8& prefix)
{
    CImageCaches::instance().removeStartingWith(prefix);
}

} // namespace Vivor::scl
